// Ctrl+N and the popup menu's "New game" on the real main window: the player at the table plays
// again without the menu and the Welcome window; a game that still runs is only left after a
// question that names what leaving it costs.

#include "appcontext.h"
#include "clubfile.h"
#include "gamecontroller.h"
#include "profileline.h"
#include "scripteddriver.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformpassword.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace varko;

namespace {

struct NextGameCase {
    const char* name;
    bool profile;            // Bob of the club (password "ab", 3 games) or the new player "Tester"
    bool finished;           // the game has ended before the player asks for the next
    bool viaMenu;            // the popup menu's entry instead of Ctrl+N
    const char* consequence; // the word row the question names, or "" for no question
    int nextKon;             // the number of the game that starts
    int clubGames;           // the games the club holds for the player afterwards, -1: none
};

class NewGame : public ::testing::TestWithParam<NextGameCase> {
  protected:
    void SetUp() override {
        std::array<TopTenEntry, 10> topTen{};
        for (int i = 0; i < 10; ++i)
            topTen[std::size_t(i)] = {QStringLiteral("Player %1").arg(i), 1000 - 50 * i};
        const QByteArray bob =
            MakeProfileLine(QStringLiteral("Bob"), 0, 3, 40, EncodePassword(QStringLiteral("ab")));
        clubPath = QDir(folder.path()).filePath(QStringLiteral("Varko.clb"));
        ASSERT_TRUE(WriteClubFile(clubPath, InsertProfile(NewClubFile(topTen), bob, false).club));
        ASSERT_TRUE(WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.net")),
                                  NewClubFile(topTen)));
        context.programFolder = folder.path();
        context.words = WordTable::builtIn();
        context.options.targetPoints = 150; // a short game
        window = std::make_unique<TForm1>(context);
        window->show();
        QTest::mouseClick(window.get(), Qt::LeftButton); // past the intro
    }

    void start(bool profile) {
        const bool known = profile;
        QTimer::singleShot(0, [known] {
            auto* welcome = qobject_cast<TFormPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(welcome, nullptr);
            if (known)
                welcome->passwordField()->setText(QStringLiteral("ab"));
            else
                welcome->nameField()->setText(QStringLiteral("Tester"));
            QTest::mouseClick(welcome->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(known ? window->findChild<QPushButton*>(QStringLiteral("Button1"))
                                : window->newPlayerButton(),
                          Qt::LeftButton);
        ASSERT_EQ(window->screen(), TForm1::Screen::Table);
        window->controller().queue().setPacing(false);
    }

    // The games the club holds for a player of that name, -1 when it holds none.
    int clubGames(const QString& name) const {
        const auto club = ReadClubFile(clubPath);
        for (int k = 1; club && k <= 5; ++k)
            if (const auto p = ParseProfileLine(ProfileLineAt(*club, k));
                p && p->name.trimmed() == name)
                return p->games;
        return -1;
    }

    // Plays the running game until it has ended and only "Exit to menu" is left.
    void playToTheEnd() {
        const GameSession& s = context.session;
        QPushButton* first = window->table().button(TableButton::First);
        ScriptedDriver user(window->controller().engine(), 5);
        user.seat1Player = [&] { window->controller().tick(); };
        QElapsedTimer clock;
        clock.start();
        while (!(s.GameFinished && !window->controller().queue().busy()) &&
               clock.elapsed() < 30000) {
            if (window->controller().queue().busy())
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            else if (s.DealStarted == 1 || s.Turn == TurnState::TrickComplete ||
                     s.Turn == TurnState::DealOver || s.Turn == TurnState::GameOver)
                QTest::mouseClick(first, Qt::LeftButton);
            else
                user.step();
        }
    }

    void waitIdle() {
        QElapsedTimer clock;
        clock.start();
        while (window->controller().queue().busy() && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
    }

    void askForNextGame(bool viaMenu) {
        if (viaMenu) {
            ASSERT_TRUE(window->newGameAction()->isEnabled());
            window->newGameAction()->trigger();
        } else {
            // Where the keyboard player's focus is: the table.
            QTest::keyClick(&window->table(), Qt::Key_N, Qt::ControlModifier);
        }
        QApplication::processEvents();
    }

    QTemporaryDir folder;
    QString clubPath;
    AppContext context;
    std::unique_ptr<TForm1> window;
};

TEST_P(NewGame, ThePlayerAtTheTablePlaysAgain) {
    const NextGameCase& c = GetParam();
    start(c.profile);
    const QString name = c.profile ? QStringLiteral("Bob") : QStringLiteral("Tester");
    const GameSession& s = context.session;
    if (c.finished) {
        playToTheEnd();
        ASSERT_TRUE(s.GameFinished);
        ASSERT_EQ(window->screen(), TForm1::Screen::Table);
    }
    QStringList asked;
    bool answer = false;
    window->confirm = [&](const QString& q) {
        asked << q;
        return answer;
    };
    bool welcomeShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (qobject_cast<TFormPassword*>(QApplication::activeModalWidget()))
            welcomeShown = true;
    });
    watch.start(1);

    const std::string consequence = c.consequence;
    if (!consequence.empty()) {
        // No: the game goes on as it stood.
        const int deal = s.DealNo;
        askForNextGame(c.viaMenu);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0], context.words.Word("StartANewGame") + QStringLiteral("\n\r") +
                                context.words.Word(c.consequence));
        EXPECT_EQ(window->screen(), TForm1::Screen::Table);
        EXPECT_EQ(s.DealNo, deal);
        EXPECT_EQ(s.Kon, c.profile ? 4 : 1);
        answer = true;
    }
    askForNextGame(c.viaMenu);
    waitIdle();
    EXPECT_EQ(asked.size(), consequence.empty() ? 0 : 2);
    EXPECT_FALSE(welcomeShown);
    ASSERT_EQ(window->screen(), TForm1::Screen::Table);
    EXPECT_TRUE(s.TableActive);
    EXPECT_EQ(QString::fromStdString(s.Name[kSeatUser]), name);
    EXPECT_EQ(s.Kon, c.nextKon);
    EXPECT_EQ(clubGames(name), c.clubGames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewGame,
    ::testing::Values(
        // The finished game counts; the next is the profile's next game.
        NextGameCase{"ProfileAfterTheEnd", true, true, false, "", 5, 4},
        // A new player's finished game enters the club, and the next game is its second.
        NextGameCase{"NewPlayerAfterTheEnd", false, true, true, "", 2, 1},
        // Leaving early costs the profile: the player starts over as a new player.
        NextGameCase{"ProfileWhileRunning", true, false, false, "NewGameCostsProfile", 1, -1},
        NextGameCase{"NewPlayerWhileRunning", false, false, true, "NewGameNotRecorded", 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a game against the computer of a player at the table starts again this way.
TEST(NewGameEntry, OffTheTableNothingStarts) {
    AppContext context;
    context.words = WordTable::builtIn();
    TForm1 window(context);
    window.show();
    QTest::mouseClick(&window, Qt::LeftButton);
    ASSERT_EQ(window.screen(), TForm1::Screen::Menu);
    window.confirm = [](const QString&) {
        ADD_FAILURE() << "asked on the menu screen";
        return true;
    };
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    window.newGameAction()->trigger();
    EXPECT_EQ(window.screen(), TForm1::Screen::Menu);
    EXPECT_FALSE(context.session.TableActive);
    EXPECT_EQ(window.newGameAction()->text(), context.words.Word("NewGame"));
}

} // namespace
