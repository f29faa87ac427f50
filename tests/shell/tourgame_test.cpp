// Two programs in one process play tournament games against each other through the real
// varko-server: each signs in, takes a seat in the tournament window, and its user's moves come
// from a seeded policy through the same handlers as clicks.

#include "appcontext.h"
#include "gamecontroller.h"
#include "gamestarter.h"
#include "historyfolder.h"
#include "lansession.h"
#include "onlinesession.h"
#include "onlinewiring.h"
#include "scoring.h"
#include "scripteddriver.h"
#include "serverkit.h"
#include "spinuntil.h"
#include "tablewidget.h"
#include "tftour.h"
#include "tourplay.h"
#include "tqelcardsbutton.h"
#include "userfile.h"
#include "windowopener.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varko {
namespace {

struct Program {
    std::unique_ptr<OnlineSession> online;
    AppContext context;
    QWidget window;
    TableWidget* table = nullptr;
    LanSession lan;
    std::unique_ptr<GameController> controller;
    GameStarter* starter = nullptr;
    TourPlay* tour = nullptr;
    WindowOpener* opener = nullptr;
    std::unique_ptr<ScriptedDriver> user;
    QStringList notices;
    QList<QByteArray> sent;
    int historyResult = -100000;

    Program(const QString& onlineFolder, const QString& programFolder) {
        online = std::make_unique<OnlineSession>(onlineFolder);
        context.programFolder = programFolder;
        context.words = WordTable::builtIn();
        table = new TableWidget(context.options, context.words, context.pictures, &window);
        controller = std::make_unique<GameController>(context, *table);
        controller->queue().setPacing(false);
        starter = new GameStarter(context, *controller, lan, window);
        tour = new TourPlay(context, *controller, *starter, *online, *table, window);
        opener = new WindowOpener(context, controller->records(), window);
        opener->setOnline(*online, {});
        QObject::connect(opener, &WindowOpener::tournamentWanted, tour, &TourPlay::OpenTournament);
        tour->showNotice = [this](const QStringList& lines) { notices += lines; };
        tour->showLobbyMessage = [this](const QString& text) { notices += text; };
        QObject::connect(&tour->connection(), &TourConnection::frameSent,
                         [this](const QByteArray& frame) { sent += frame; });
        QObject::connect(tour, &TourPlay::historyWritten, [this](int r) { historyResult = r; });
    }
    GameSession& session() { return context.session; }
    bool playing() { return session().TableActive && session().Tournament; }
    int sentCount(const QByteArray& message) {
        int n = 0;
        for (const QByteArray& frame : sent)
            n += frame.startsWith(message + '#');
        return n;
    }
};

class TourGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = test::MakeDatabase(test::Backend::Sqlite, m_dir.path());
        m_server = std::make_unique<test::ServerProcess>(m_db.url, m_dir.path() + "/data");
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
        const QString folder = m_dir.path() + "/games/Varko";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(SaveServerAddressFile(
            folder, QUrl(QString("http://127.0.0.1:%1/directory").arg(m_server->port()))));
        for (const char* nick : {"Ann", "Bob"}) {
            const QString own = m_dir.path() + "/" + nick;
            QDir().mkpath(own);
            auto& p = m_programs.emplace_back(std::make_unique<Program>(folder, own));
            start(*p, nick);
        }
    }

    void start(Program& p, const QByteArray& nick) {
        bool done = false;
        QObject::connect(p.online.get(), &OnlineSession::startUpDone, [&done] { done = true; });
        p.online->startUp(true);
        ASSERT_TRUE(SpinUntil([&] { return done; }));
        TQelUser user;
        user.Nick = nick;
        user.Pw = nick + "-secret";
        user.City = "Oslo";
        user.EMail = "a@b.no";
        int created = -1;
        p.online->calls().createAccount(user, nullptr, [&](int r) { created = r; });
        ASSERT_TRUE(SpinUntil([&] { return created >= 0; }));
        ASSERT_EQ(created, 0);
        bool signedIn = false;
        p.online->calls().readAccount(
            user.Nick, user.Pw, nullptr, [&](const ServiceRead<TQelUser>& read) {
                ASSERT_TRUE(read.ok);
                p.online->takeSignedIn(read.value, AccountState::SignedIn);
                signedIn = true;
            });
        ASSERT_TRUE(SpinUntil([&] { return signedIn; }));
    }

    // Opens the program's tournament window from the menu's icon and sits down at the table.
    static void sit(Program& p, int table, int seat) {
        p.opener->OpenMenuIcon(MenuScreen::Icon::Tournament);
        TFTour* lobby = p.tour->lobby();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(SpinUntil(
            [&] { return !lobby->waiting() && lobby->seatButton(table, seat)->isEnabled(); }));
        lobby->seatButton(table, seat)->click();
        ASSERT_TRUE(SpinUntil([&] { return p.tour->state() >= TourPlay::State::Connected; }));
    }

    // Ann takes seat 1 and Bob seat 2 of a table; the server deals to both.
    void seatBoth(int table = 1) {
        sit(ann(), table, 1);
        sit(bob(), table, 2);
        ASSERT_TRUE(SpinUntil([&] { return ann().playing() && bob().playing(); }));
        EXPECT_EQ(ann().session().TournamentSeat, 1);
        EXPECT_EQ(bob().session().TournamentSeat, 2);
    }

    Program& ann() { return *m_programs[0]; }
    Program& bob() { return *m_programs[1]; }

    QTemporaryDir m_dir;
    test::TestDatabase m_db;
    std::unique_ptr<test::ServerProcess> m_server;
    std::vector<std::unique_ptr<Program>> m_programs;
};

// The games in the program's history volumes.
int historyGames(Program& p) {
    int games = 0;
    for (const VolumeInfo& v : ListVolumes(QDir(p.context.programFolder).filePath("History")))
        games += v.games;
    return games;
}

// Whether both copies of the game agree, seat for seat.
bool mirrored(const GameSession& a, const GameSession& b) {
    for (Seat seat : {1, 2})
        if (!(a.Hands[seat] == b.Hands[3 - seat]) || a.Total[seat] != b.Total[3 - seat])
            return false;
    return a.Deck == b.Deck && a.TrickNo == b.TrickNo && a.TalonPos == b.TalonPos &&
           a.TrickSlot == b.TrickSlot && a.DealStarted == b.DealStarted;
}

TEST_F(TourGame, AWholeGameThroughTheServerEndsWithTheSameTotalsAndTheServersResult) {
    seatBoth(2);
    GameSession& a = ann().session();
    GameSession& b = bob().session();
    EXPECT_EQ(a.Slot, GameSlot::TournamentGame);
    EXPECT_TRUE(a.ChangeTrumpSeven && a.OvertrumpRequired);
    EXPECT_EQ(a.TargetPoints, 501);
    EXPECT_EQ(ann().context.options.targetPoints, 501);
    // The server's deal closed both tournament windows; seat 1 begins, and its clock runs.
    EXPECT_TRUE(SpinUntil([&] { return !ann().tour->lobby() && !bob().tour->lobby(); }));
    EXPECT_TRUE(a.Buttons[0].enabled);
    EXPECT_FALSE(b.Buttons[0].enabled);
    ASSERT_TRUE(SpinUntil([&] { return ann().table->shownMoveTimer(kSeatUser) == 26; }));
    EXPECT_EQ(bob().table->shownMoveTimer(kSeatOpponent), 26);
    EXPECT_EQ(bob().table->shownMoveTimer(kSeatUser), -1);
    ASSERT_TRUE(SpinUntil([&] { return a.Name[kSeatOpponent] == "Bob"; }));

    ann().user = std::make_unique<ScriptedDriver>(ann().controller->engine(), 21);
    bob().user = std::make_unique<ScriptedDriver>(bob().controller->engine(), 22);
    ann().user->seat1Player = bob().user->seat1Player = [] {};
    // The player whose clock runs, as each program last started it (seat 1 or 2 of its table):
    // Ann's since the deal.
    int annClock = kSeatUser, bobClock = kSeatOpponent, clockDisagreements = 0;
    QObject::connect(&ann().controller->port(), &QtTablePort::moveClockStarted,
                     [&](int seat) { annClock = seat; });
    QObject::connect(&bob().controller->port(), &QtTablePort::moveClockStarted,
                     [&](int seat) { bobClock = seat; });
    int agreements = 0;
    const bool ended = SpinUntil(
        [&] {
            QApplication::processEvents(QEventLoop::AllEvents, 2);
            if (ann().controller->queue().busy() || bob().controller->queue().busy())
                return false;
            if (a.TableActive && b.TableActive && !a.GameFinished && a.DealNo == b.DealNo &&
                mirrored(a, b)) {
                ++agreements;
                // Both programs run the same player's clock.
                clockDisagreements += annClock != 3 - bobClock;
            }
            if (a.TableActive)
                ann().user->step();
            QApplication::processEvents(QEventLoop::AllEvents, 2);
            if (b.TableActive)
                bob().user->step();
            return !a.TableActive && !b.TableActive;
        },
        120000);
    ASSERT_TRUE(ended);
    EXPECT_GT(agreements, 30);
    EXPECT_EQ(clockDisagreements, 0);
    // Seat 1 alone begins, collects and asks for the next deal.
    EXPECT_EQ(ann().sentCount("bnext"), a.DealNo - 1);
    EXPECT_GT(ann().sentCount("xslt"), 0);
    EXPECT_EQ(bob().sentCount("bnext") + bob().sentCount("xslt"), 0);
    EXPECT_TRUE(a.GameFinished && b.GameFinished);
    EXPECT_EQ(a.Total[kSeatUser], b.Total[kSeatOpponent]);
    EXPECT_EQ(a.Total[kSeatUser], -b.Total[kSeatUser]);
    EXPECT_NE(a.Total[kSeatUser], 0);
    EXPECT_EQ(ann().sentCount("xend"), 1);
    EXPECT_EQ(bob().sentCount("xend"), 0);
    const std::string result = ResultMessage(a.Total[kSeatUser], a.Total[kSeatOpponent]);
    EXPECT_TRUE(ann().sent.contains(TournamentFrame(QByteArray::fromStdString(result), 1)));
    EXPECT_TRUE(ann().notices.isEmpty()) << ann().notices.join('|').toStdString();
    EXPECT_TRUE(bob().notices.isEmpty()) << bob().notices.join('|').toStdString();

    // "Exit to menu" opened the tournament window again, and the history holds the change of
    // the tournament score, which is the server's own result of the game.
    ASSERT_TRUE(SpinUntil(
        [&] { return ann().historyResult != -100000 && bob().historyResult != -100000; }));
    EXPECT_EQ(ann().historyResult, a.Total[kSeatUser]);
    EXPECT_EQ(bob().historyResult, b.Total[kSeatUser]);
    EXPECT_NE(ann().tour->lobby(), nullptr);
    for (Program* p : {&ann(), &bob()})
        EXPECT_EQ(historyGames(*p), 1);
    // The game left the table as a tournament game: the statistics count it as one (seat 1
    // reports it), never as a game against the computer nor as a local cycle's game.
    EXPECT_EQ(OnlineWiring::GameOf(a), ReportedGame::TournamentFirstSeat);
    EXPECT_EQ(OnlineWiring::GameOf(b), ReportedGame::TournamentOtherSeat);
    ann().online->reportGame(OnlineWiring::GameOf(a), a.Total[kSeatUser], a.Kon);
    bob().online->reportGame(OnlineWiring::GameOf(b), b.Total[kSeatUser], b.Kon);
    std::optional<TQelStat> stat;
    ann().online->calls().readWorldStats(kThisGameId, nullptr,
                                         [&](const ServiceRead<TQelStat>& r) { stat = r.value; });
    ASSERT_TRUE(SpinUntil([&] { return stat.has_value(); }));
    EXPECT_EQ(stat->StatX[5], 1);
    EXPECT_EQ(stat->StatX[0], 0);

    std::array<TQelRecord, 10> top{};
    bool read = false;
    ann().online->calls().readTourTopTen(TourRanking::Games, nullptr,
                                         [&](const ServiceRead<std::array<TQelRecord, 10>>& r) {
                                             top = r.value;
                                             read = r.ok;
                                         });
    ASSERT_TRUE(SpinUntil([&] { return read; }));
    QByteArrayList nicks;
    for (const TQelRecord& row : top)
        nicks += row.Nick;
    EXPECT_TRUE(nicks.contains("Ann") && nicks.contains("Bob")) << nicks.join(',').toStdString();
}

TEST_F(TourGame, LoggingOffBeforeAGameLeavesTheTable) {
    sit(ann(), 7, 1);
    TFTour* lobby = ann().tour->lobby();
    ASSERT_TRUE(SpinUntil([&] { return !lobby->waiting(); }));
    // The lobby learnt the address the server sees this program from.
    EXPECT_TRUE(SpinUntil([&] { return lobby->client().IP == "127.0.0.1"; }));
    lobby->seatButton(7, 1)->click();
    ASSERT_TRUE(SpinUntil([&] { return ann().tour->state() == TourPlay::State::None; }));
    // "disA" follows the server's "ok"; the server may have closed the table's connection for
    // the freed seat by then, so it is sent at most once and never on a closed connection.
    EXPECT_LE(ann().sentCount("disA"), 1);
    EXPECT_FALSE(ann().tour->connection().connected());
    // The seat is free again for anybody, and the lobby, which looks at the connection every
    // second, reports no error for a connection the leave itself closed.
    sit(bob(), 7, 1);
    SpinUntil([] { return false; }, 2 * TFTour::kWatchMs + 200);
    EXPECT_TRUE(ann().notices.isEmpty()) << ann().notices.join('|').toStdString();
}

TEST_F(TourGame, TheOpponentLeavingMidGameIsAWin) {
    seatBoth();
    ASSERT_TRUE(SpinUntil([&] { return ann().session().Name[kSeatOpponent] == "Bob"; }));
    bob().controller->quitToMenu();
    ASSERT_TRUE(SpinUntil([&] { return !ann().notices.isEmpty(); }));
    EXPECT_EQ(ann().notices, (QStringList{"Player Bob interrupted the game!", "You won!"}));
    GameSession& a = ann().session();
    ASSERT_TRUE(SpinUntil([&] { return !ann().controller->queue().busy(); }));
    EXPECT_EQ(a.Turn, TurnState::GameOver);
    EXPECT_FALSE(a.Buttons[0].enabled);
    EXPECT_TRUE(a.Buttons[1].enabled);
    EXPECT_FALSE(ann().tour->timerTimer()->isActive());
    EXPECT_EQ(ann().table->shownMoveTimer(kSeatUser), -1);
    // "Exit to menu" leaves the table for the tournament window; the history keeps the game with
    // what the server's score made of it.
    ann().controller->secondButton();
    ASSERT_TRUE(SpinUntil([&] { return !a.TableActive && ann().tour->lobby() != nullptr; }));
    EXPECT_FALSE(a.Tournament);
    ASSERT_TRUE(SpinUntil([&] { return ann().historyResult != -100000; }));
    EXPECT_GT(ann().historyResult, 0);
    EXPECT_EQ(historyGames(ann()), 1);
}

TEST_F(TourGame, TheLocalClockRunningOutSendsTOutOnceAndTheOpponentWins) {
    // Seat 1's clock runs from the deal; its seconds pass quickly here.
    ann().tour->timerTimer()->setInterval(2);
    seatBoth();
    ASSERT_TRUE(SpinUntil([&] { return !ann().notices.isEmpty() && !bob().notices.isEmpty(); }));
    EXPECT_EQ(ann().notices, (QStringList{"Your time is up!", "You lose!"}));
    EXPECT_EQ(bob().notices, (QStringList{"Player Ann time is up!", "You won!"}));
    SpinUntil([] { return false; }, 300);
    EXPECT_EQ(ann().sentCount("TOut"), 1);
    EXPECT_EQ(ann().tour->state(), TourPlay::State::Over);
    EXPECT_EQ(ann().session().Turn, TurnState::GameOver);
    EXPECT_EQ(bob().session().Turn, TurnState::GameOver);
    // Both leave with "Exit to menu"; each history holds the game, lost and won.
    for (Program* p : {&ann(), &bob()}) {
        ASSERT_TRUE(SpinUntil([&] { return !p->controller->queue().busy(); }));
        p->controller->secondButton();
    }
    ASSERT_TRUE(SpinUntil(
        [&] { return ann().historyResult != -100000 && bob().historyResult != -100000; }));
    EXPECT_LT(ann().historyResult, 0);
    EXPECT_GT(bob().historyResult, 0);
    EXPECT_EQ(historyGames(ann()), 1);
    EXPECT_EQ(historyGames(bob()), 1);
}

TEST_F(TourGame, TheServerStoppingMidGameEndsTheGameOnBothSides) {
    seatBoth();
    // A chat line crosses the table and shows in the colour of the seat that wrote it.
    std::vector<std::pair<int, QString>> atBob;
    QObject::connect(bob().controller.get(), &GameController::chatLine,
                     [&](int colour, const QString& text) { atBob.emplace_back(colour, text); });
    ann().controller->sendChat(QStringLiteral("Привет, Bob!"));
    ASSERT_TRUE(SpinUntil([&] { return !atBob.empty(); }));
    EXPECT_EQ(atBob, (std::vector<std::pair<int, QString>>{{1, QStringLiteral("Привет, Bob!")}}));

    m_server->kill();
    ASSERT_TRUE(SpinUntil([&] { return !ann().notices.isEmpty() && !bob().notices.isEmpty(); }));
    for (Program* p : {&ann(), &bob()}) {
        EXPECT_EQ(p->notices, QStringList{"Lost connection with the server!"});
        ASSERT_TRUE(SpinUntil([&] { return !p->controller->queue().busy(); }));
        EXPECT_EQ(p->session().Turn, TurnState::GameOver);
        EXPECT_TRUE(p->session().Buttons[1].enabled);
    }
}

} // namespace
} // namespace varko
