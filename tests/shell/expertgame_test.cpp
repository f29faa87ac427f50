// Games against the expert and the master through the real main window, offscreen: their
// decisions are taken off the window's thread, a decision that comes back to a changed game is
// dropped, and hints lift a card without touching the game.

#include "appcontext.h"
#include "clubfile.h"
#include "gamecontroller.h"
#include "gamestats.h"
#include "opponentchoice.h"
#include "playthrough.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformoptions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace varko;

namespace {

class ExpertGame : public ::testing::Test {
  protected:
    void SetUp() override {
        context.programFolder = folder.path();
        context.words = WordTable::builtIn();
        context.options.flightSpeed = 6;
        ASSERT_TRUE(SaveOpponentFile(folder.path(), opponentUnderTest()));
        // A club to record the games in.
        ASSERT_TRUE(WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.clb")),
                                  NewClubFile(StartingTopTen())));
        window = std::make_unique<TForm1>(context);
        window->show();
        if (window->screen() == TForm1::Screen::Intro)
            QTest::mouseClick(window.get(), Qt::LeftButton);
        test::StartNewPlayerGame(*window);
        // The desktop gives the main window back its activation once the Welcome window closed.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        controller().queue().setPacing(false);
        ASSERT_EQ(controller().opponent(), opponentUnderTest());
    }

    virtual Opponent opponentUnderTest() const { return Opponent::Expert; }

    GameController& controller() { return window->controller(); }
    const GameSession& s() const { return context.session; }

    // Runs the window until `done` holds or the time is up.
    bool runUntil(const std::function<bool()>& done, int ms = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }

    // One step of the game as a person makes it; seat 1 is asked to move on the tick.
    void act() {
        runUntil([this] { return !controller().queue().busy(); });
        QPushButton* first = window->table().button(TableButton::First);
        if (s().Turn == TurnState::Seat2ToPlay && s().DealStarted == 2) {
            TableWidget& table = window->table();
            for (int p = 1; p <= s().HandCount[kSeatUser]; ++p)
                if (controller().handAccepts(s().Hands[kSeatUser].card(p))) {
                    QTest::mouseClick(&table, Qt::LeftButton, {}, table.handCardCentre(p));
                    return;
                }
            FAIL() << "no playable card";
        } else if (s().Turn == TurnState::Seat1ToPlay && s().DealStarted == 2) {
            controller().tick();
            runUntil([this] { return s().Turn != TurnState::Seat1ToPlay; }, 2000);
        } else if (first->isVisible() && first->isEnabled()) {
            QTest::mouseClick(first, Qt::LeftButton);
        }
    }

    // Plays until seat 1 is to lead or answer with the talon still full of hidden cards.
    void untilSeat1Decides() {
        for (int i = 0; i < 200 && !(s().Turn == TurnState::Seat1ToPlay && s().DealStarted == 2);
             ++i)
            act();
        ASSERT_EQ(s().Turn, TurnState::Seat1ToPlay);
        ASSERT_FALSE(s().talonEmpty());
    }

    void untilUserPlays() {
        for (int i = 0; i < 200 && !(s().Turn == TurnState::Seat2ToPlay && s().DealStarted == 2);
             ++i)
            act();
        ASSERT_TRUE(runUntil([this] { return !controller().queue().busy(); }));
        ASSERT_EQ(s().Turn, TurnState::Seat2ToPlay);
    }

    // Plays a whole game as a person would, back to the menu.
    void playWholeGame() {
        QPushButton* second = window->table().button(TableButton::Second);
        int computerMoves = 0;
        for (int i = 0; i < 8000 && window->screen() == TForm1::Screen::Table; ++i) {
            if (s().GameFinished && second->isEnabled()) {
                QTest::mouseClick(second, Qt::LeftButton);
                break;
            }
            const bool seat1 = s().Turn == TurnState::Seat1ToPlay && s().DealStarted == 2;
            act();
            computerMoves += seat1 && s().Turn != TurnState::Seat1ToPlay;
        }
        EXPECT_EQ(window->screen(), TForm1::Screen::Menu);
        EXPECT_TRUE(s().GameFinished);
        EXPECT_EQ(s().Total[1], -s().Total[2]);
        EXPECT_GT(computerMoves, 9);
        // The history tells the game's computer player apart, for the statistics.
        const auto games = ReadPlayedGames(QDir(folder.path()).filePath(QStringLiteral("History")));
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].kind, opponentUnderTest() == Opponent::Master ? OpponentKind::Master
                                                                         : OpponentKind::Expert);
    }

    QTemporaryDir folder;
    AppContext context;
    std::unique_ptr<TForm1> window;
};

class MasterGame : public ExpertGame {
  protected:
    Opponent opponentUnderTest() const override { return Opponent::Master; }
};

} // namespace

TEST_F(ExpertGame, PlaysAWholeGameToTheMenu) {
    playWholeGame();
}

TEST_F(MasterGame, PlaysAWholeGameToTheMenu) {
    playWholeGame();
}

// The choice made in the options window (kept in the data folder) plays the next game.
TEST_F(ExpertGame, OptionsWindowChoosesTheOpponentOfTheNextGame) {
    controller().quitToMenu();
    ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
    QTimer::singleShot(0, [] {
        auto* options = qobject_cast<TFormOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        QComboBox* list = options->opponentList();
        ASSERT_TRUE(list->isEnabled());
        EXPECT_EQ(list->currentText(), "Expert");
        list->setCurrentIndex(2);
        emit list->activated(2);
        options->accept();
    });
    QTest::mouseClick(window->optionsButton(), Qt::LeftButton);
    EXPECT_EQ(ReadOpponentFile(folder.path()), Opponent::Master);
    window->activateWindow();
    test::StartNewPlayerGame(*window);
    ASSERT_EQ(window->screen(), TForm1::Screen::Table);
    EXPECT_EQ(controller().opponent(), Opponent::Master);
}

TEST_F(ExpertGame, WindowKeepsAnsweringWhileTheExpertThinks) {
    untilSeat1Decides();
    QElapsedTimer clock;
    qint64 last = 0, worstGap = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worstGap = std::max(worstGap, now - last);
        last = now;
    });
    beat.start(20);
    clock.start();
    bool sawThinking = false;
    controller().tick();
    runUntil([&] {
        sawThinking = sawThinking || controller().expertThinking();
        return s().Turn != TurnState::Seat1ToPlay;
    });
    EXPECT_TRUE(sawThinking);
    EXPECT_NE(s().Turn, TurnState::Seat1ToPlay);
    EXPECT_LT(worstGap, 120);
    RecordProperty("worstGapMs", static_cast<int>(worstGap));
}

// The player leaves the table (or the program) while the expert thinks: its card is never played
// into the game that follows, and nothing crashes.
TEST_F(ExpertGame, ADecisionThatComesBackToAnotherGameIsDropped) {
    untilSeat1Decides();
    controller().tick();
    ASSERT_TRUE(runUntil([&] { return controller().expertThinking(); }, 1000));
    controller().quitToMenu();
    const GameSession left = s();
    ASSERT_TRUE(runUntil([&] { return !controller().expertThinking(); }));
    QTest::qWait(50);
    EXPECT_TRUE(s() == left);
    EXPECT_EQ(window->screen(), TForm1::Screen::Menu);

    test::StartNewPlayerGame(*window);
    untilSeat1Decides();
    controller().tick();
    ASSERT_TRUE(runUntil([&] { return controller().expertThinking(); }, 1000));
    window.reset();
}

TEST_F(ExpertGame, HintLiftsAPlayableCardForAMomentAndLeavesTheGameAlone) {
    const struct {
        const char* how;
        std::function<void()> ask;
    } ways[] = {
        {"H key", [&] { QTest::keyClick(&window->table(), Qt::Key_H); }},
        {"popup menu", [&] { window->hintAction()->trigger(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        untilUserPlays();
        TableWidget& table = window->table();
        ASSERT_EQ(table.chosenPosition(), 0);
        EXPECT_TRUE(window->hintAction()->isEnabled());
        const GameSession before = s();
        QElapsedTimer shown;
        shown.start();
        way.ask();
        ASSERT_TRUE(runUntil([&] { return table.chosenPosition() > 0; }, 1000));
        EXPECT_LT(shown.elapsed(), 200);
        RecordProperty(std::string("hintMs ") + way.how, static_cast<int>(shown.elapsed()));
        const CardCode hinted = s().Hands[kSeatUser].card(table.chosenPosition());
        EXPECT_TRUE(controller().handAccepts(hinted));
        EXPECT_EQ(table.announcement(), "The master would play the lifted card.");
        EXPECT_TRUE(runUntil([&] { return table.chosenPosition() == 0; }, 2000));
        EXPECT_TRUE(s() == before);
        act(); // the user plays on
    }
}
