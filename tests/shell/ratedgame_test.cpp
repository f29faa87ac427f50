// Rated games and the world tables in the running program: the main window against the real
// varko-server on loopback, played through the menu's buttons and the table as a person would.

#include "accountrecords.h"
#include "appcontext.h"
#include "clubfile.h"
#include "gamecontroller.h"
#include "onlinesession.h"
#include "onlinewiring.h"
#include "modalwatcher.h"
#include "playthrough.h"
#include "profileline.h"
#include "ratedgames.h"
#include "ratedwiring.h"
#include "serverkit.h"
#include "spinuntil.h"
#include "tfacc1.h"
#include "tformendgame.h"
#include "tformlink.h"
#include "tformserverwrite.h"
#include "tqelcardsbutton.h"
#include "tform1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace varko {
namespace {

// Each test runs a real server on a fresh SQLite database in a temporary folder, with the program
// folder games/Varko under it.
class RatedInTheProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = test::MakeDatabase(test::Backend::Sqlite, m_dir.path());
        m_server = std::make_unique<test::ServerProcess>(m_db.url, m_dir.path() + "/data");
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("games/Varko"));
        m_folder = m_dir.path() + "/games/Varko";
        // The address file points the program at the server's /directory on loopback at the port
        // the server took.
        ASSERT_TRUE(SaveServerAddressFile(
            m_folder, QUrl(QString("http://127.0.0.1:%1/directory").arg(m_server->port()))));
    }

    // The program with `club` as its club file, signed in as `nick` when one is given.
    void startProgram(const QByteArray& nick = {}, const QByteArray& club = {}) {
        // A club file is written only when one is given.
        if (!club.isEmpty()) {
            ASSERT_TRUE(WriteClubFile(m_folder + "/Varko.clb", club));
        }
        m_context.programFolder = m_folder;
        m_context.words = WordTable::builtIn();
        // A target of 150 points keeps the played game short.
        m_context.options.targetPoints = 150; // a short game
        m_context.options.soundOn = false;
        m_context.options.nick = "Tester";
        m_context.options.city = "Oslo";
        m_window = std::make_unique<TForm1>(m_context);
        m_window->show();
        // Leaves the intro for the menu before the online start.
        QTest::mouseClick(m_window.get(), Qt::LeftButton); // leaves the intro
        m_window->controller().queue().setPacing(false);
        // Retry pauses of 1 ms keep failed server calls from slowing the tests.
        m_window->ratedGames().rated().setRetryPauses(std::chrono::milliseconds(1),
                                                      std::chrono::milliseconds(1));
        bool started = false;
        QObject::connect(&session(), &OnlineSession::startUpDone, [&started] { started = true; });
        m_window->online().start(true);
        // The online start must report startUpDone before the account is created.
        ASSERT_TRUE(SpinUntil([&] { return started; }));
        if (nick.isEmpty())
            return;
        TQelUser user;
        user.Nick = nick;
        user.Pw = "secret";
        user.City = "Oslo";
        user.Country1 = "Norway";
        user.EMail = "a@b.no";
        int created = -1;
        // The account is created on the server and must report 0. It is then read back with the
        // same password and handed to the session as SignedIn.
        session().calls().createAccount(user, nullptr, [&](int r) { created = r; });
        ASSERT_TRUE(SpinUntil([&] { return created >= 0; }));
        ASSERT_EQ(created, 0);
        bool in = false;
        session().calls().readAccount(nick, "secret", nullptr,
                                      [&](const ServiceRead<TQelUser>& r) {
                                          ASSERT_TRUE(r.ok);
                                          session().takeSignedIn(r.value, AccountState::SignedIn);
                                          in = true;
                                      });
        ASSERT_TRUE(SpinUntil([&] { return in; }));
    }

    OnlineSession& session() { return m_window->online().session(); }

    // Reads the signed-in user's stats with the nick and password. A failed or timed-out read
    // records a failure and returns a default TQelGame.
    TQelGame onServer() {
        std::optional<ServiceRead<TQelGame>> read;
        const TQelUser& u = session().account().CurrentUser;
        session().calls().readGameStats(u.Nick, u.Pw, TQelGame{}, nullptr,
                                        [&](const ServiceRead<TQelGame>& r) { read = r; });
        EXPECT_TRUE(SpinUntil([&] { return read.has_value(); }));
        EXPECT_TRUE(read && read->ok);
        return read ? read->value : TQelGame{};
    }
    // The account's record as if it had played these games, the cycle's games (KonL) counted by
    // the server too.
    void putOnServer(const TQelGame& game) {
        // KonL is passed twice, so the server counts the cycle's games as well as the account
        // record.
        ASSERT_TRUE(test::SeedGameStats(
            m_db, session().account().CurrentUser.Nick,
            {game.Kon, game.Rating, game.Sessions, game.KonL, game.Score, game.Best, game.KonL}));
    }

    // The fifth profile button with "Play global rating" ticked in the account window.
    void startRatedGame() {
        // The handler waits until the account window has stopped waiting, ticks "GlobalRating",
        // which must be enabled, and accepts.
        m_modals.onModal([](QWidget* modal) {
            if (auto* account = qobject_cast<TFAcc1*>(modal)) {
                SpinUntil([account] { return !account->waiting(); });
                auto* box = account->findChild<QCheckBox*>("GlobalRating");
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->isEnabled());
                box->click();
                account->accept();
            }
        });
        QTest::mouseClick(m_window->findChild<QPushButton*>("Button5"), Qt::LeftButton);
    }

    QTemporaryDir m_dir;
    test::TestDatabase m_db;
    std::unique_ptr<test::ServerProcess> m_server;
    QString m_folder;
    AppContext m_context;
    std::unique_ptr<TForm1> m_window;
    test::ModalWatcher m_modals;
};

TEST_F(RatedInTheProgram, WholeGameChangesTheAccountAsTheFormulaSays) {
    startProgram("Rater");
    TQelGame before;
    before.Kon = 3;
    // The expected ratings in these tests follow sum / Kon + 0.05 × Kon; here that gives 40.15 =
    // 120 / 3 + 0.15.
    before.Rating = 40.15; // the results sum to 3 × (40.15 − 0.15) = 120
    before.KonL = 2;
    before.Score = 300;
    putOnServer(before);
    // The fifth button plays the account's game, with no fifth profile in the club.
    auto* fifth = m_window->findChild<QPushButton*>("Button5");
    EXPECT_TRUE(fifth->isEnabled());
    EXPECT_TRUE(fifth->text().startsWith(QStringLiteral("Rater"))) << fifth->text().toStdString();

    startRatedGame();
    const GameSession& s = m_context.session;
    ASSERT_TRUE(SpinUntil([&] { return m_window->screen() == TForm1::Screen::Table; }));
    EXPECT_EQ(s.Slot, GameSlot::OnlineAccount);
    // 4 is the three seeded games plus this one, counted as soon as it starts; StoredScore is the
    // seeded 300.
    EXPECT_EQ(s.Kon, 4);
    EXPECT_EQ(s.StoredScore, 300);
    EXPECT_EQ(QString::fromStdString(s.Name[kSeatUser]), QStringLiteral("Rater"));
    EXPECT_EQ(session().account().state, AccountState::Rated);
    EXPECT_TRUE(m_window->ratedGames().rated().inProgress());
    // Until it is finished the game counts as lost by 400.
    const TQelGame during = onServer();
    EXPECT_EQ(during.Kon, 4);
    // (120 − 400) / 4 + 0.2 = −69.8.
    EXPECT_NEAR(during.Rating, (120 - 400) / 4.0 + 0.2, 1e-6);

    test::PlayToTheMenu(*m_window, s);
    // After the rated game the account returns from Rated to SignedIn.
    ASSERT_TRUE(SpinUntil([&] { return session().account().state == AccountState::SignedIn; }));
    const qint64 result = s.Total[kSeatUser];
    const TQelGame after = onServer();
    EXPECT_EQ(after.Kon, 4);
    // The −400 placeholder is replaced by the real result, while Kon stays 4.
    EXPECT_NEAR(after.Rating, (120 + result) / 4.0 + 0.2, 1e-6);
    EXPECT_EQ(after.KonL, 3);
    EXPECT_EQ(after.Score, 300 + result);
    EXPECT_FALSE(m_window->ratedGames().rated().inProgress());
    // The account window was the only modal window noticed.
    EXPECT_EQ(m_modals.seen, QStringList{"varko::TFAcc1"});
}

TEST_F(RatedInTheProgram, GameLeftBeforeItsEndStaysLostBy400) {
    startProgram("Quitter");
    startRatedGame();
    ASSERT_TRUE(SpinUntil([&] { return m_window->screen() == TForm1::Screen::Table; }));
    // Confirm answers yes, so QuitClick leaves the unfinished game for the menu.
    m_window->confirm = [](const QString&) { return true; };
    m_window->QuitClick();
    ASSERT_EQ(m_window->screen(), TForm1::Screen::Menu);
    // A rated game lasts for one game: the next needs the account window again.
    EXPECT_EQ(session().account().state, AccountState::SignedIn);
    EXPECT_FALSE(m_window->ratedGames().rated().inProgress());
    // Gives the server time to take the game before it is read back.
    QTest::qWait(200);
    const TQelGame after = onServer();
    EXPECT_EQ(after.Kon, 1);
    // One game lost by 400: −400 / 1 + 0.05 = −399.95.
    EXPECT_NEAR(after.Rating, -399.95, 1e-6);
}

TEST_F(RatedInTheProgram, TwentiethGameClosesTheCycleWithTheServersBonus) {
    startProgram("Cycler");
    TQelGame before;
    before.Kon = 19;
    // 950 / 19 = 50, plus 19 × 0.05 = 0.95.
    before.Rating = 50.95; // sum 950
    before.KonL = 19;
    before.Score = 1800;
    before.Best = 100;
    before.Sessions = 2;
    putOnServer(before);

    startRatedGame();
    ASSERT_TRUE(SpinUntil([&] { return m_window->screen() == TForm1::Screen::Table; }));
    QStringList endLines;
    // The end-of-game handler is set only once the table is reached.
    m_modals.setHandler([&endLines](QWidget* modal) {
        if (auto* end = qobject_cast<TFormEndGame*>(modal)) {
            endLines = end->lines();
            end->accept();
        }
    });
    const GameSession& s = m_context.session;
    test::PlayToTheMenu(*m_window, s);
    ASSERT_TRUE(SpinUntil([&] { return !endLines.isEmpty(); }));
    // The cycle's score before it is reset: the seeded 1800 plus this game's total.
    const qint64 score = 1800 + s.Total[kSeatUser];
    const TQelGame after = onServer();
    EXPECT_EQ(after.Kon, 20);
    // The twentieth game adds 20 × 0.05 = 1 to sum / 20; KonL and Score then drop to 0 and
    // Sessions goes from 2 to 3.
    EXPECT_NEAR(after.Rating, (950 + s.Total[kSeatUser]) / 20.0 + 1, 1e-6);
    EXPECT_EQ(after.KonL, 0);
    EXPECT_EQ(after.Score, 0);
    EXPECT_EQ(after.Sessions, 3);
    EXPECT_EQ(after.Best, std::max<qint64>(100, score));
    // The only row of the account table takes the first place and earns 25 Qels.
    EXPECT_TRUE(endLines.contains(QStringLiteral("Result: %1").arg(score))) << endLines.join('|').toStdString();
    EXPECT_EQ(endLines.last(), QStringLiteral("Qels: +25"));
    EXPECT_EQ(session().account().CurrentUser.R04, 25);
    EXPECT_EQ(m_modals.seen, (QStringList{"varko::TFAcc1", "varko::TFormEndGame"}));
}

TEST_F(RatedInTheProgram, NoRatedGameWithoutTheServer) {
    startProgram("Offline");
    // The server stops after sign-in, so starting the rated game cannot reach it.
    m_server->terminate();
    startRatedGame();
    ASSERT_TRUE(SpinUntil([&] { return session().account().state == AccountState::SignedOut; }));
    EXPECT_EQ(m_window->screen(), TForm1::Screen::Menu);
    EXPECT_FALSE(m_window->ratedGames().rated().inProgress());
    // findChild returns the first TFormLink under the window, which must hold only the connection
    // message.
    TFormLink* message = m_window->findChild<TFormLink*>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->lines(), QStringList{"Could not connect to server!"});
}

TEST_F(RatedInTheProgram, TwentiethLocalGameOffersTheScoreToTheWorldTable) {
    std::array<TopTenEntry, 10> topTen{};
    // Top-ten scores run from 10 down to 1.
    for (int i = 0; i < 10; ++i)
        topTen[std::size_t(i)] = {QStringLiteral("Player %1").arg(i), 10 - i};
    const QByteArray ann =
        MakeProfileLine(QStringLiteral("Ann"), 0, 19, 500, EncodePassword(QStringLiteral("ab")));
    startProgram({}, InsertProfile(NewClubFile(topTen), ann, false).club);

    qint64 place = 0;
    // The welcome window gets the profile's password "ab", the end window is accepted, and the
    // send window posts, waits, and reads the place from the last card text.
    m_modals.onModal([&place](QWidget* modal) {
        if (auto* welcome = qobject_cast<TFormPassword*>(modal)) {
            welcome->passwordField()->setText(QStringLiteral("ab"));
            QTest::mouseClick(welcome->okButton(), Qt::LeftButton);
        } else if (auto* end = qobject_cast<TFormEndGame*>(modal)) {
            end->accept();
        } else if (auto* send = qobject_cast<TFormServerWrite*>(modal)) {
            send->sendButton()->click();
            SpinUntil([send] { return !send->waiting(); });
            place = send->cardTexts().last().toLongLong();
            send->accept();
        }
    });
    QTest::mouseClick(m_window->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    ASSERT_EQ(m_window->screen(), TForm1::Screen::Table);
    test::PlayToTheMenu(*m_window, m_context.session);
    ASSERT_TRUE(SpinUntil([&] { return place != 0; }));
    // First place is expected.
    EXPECT_EQ(place, 1);
    EXPECT_EQ(m_modals.seen, (QStringList{"varko::TFormPassword", "varko::TFormEndGame",
                                   "varko::TFormServerWrite"}));
    // The posted score stands in the Windows table of the server.
    const QByteArray rows = test::PostList(m_server->port(), "/wt", {{"gid", "803"}});
    EXPECT_TRUE(rows.contains("Tester")) << rows.constData();
}

} // namespace
} // namespace varko
