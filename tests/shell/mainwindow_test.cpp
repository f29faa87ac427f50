// The real main window, offscreen: leave the intro, start a new player's game through the Welcome
// window, and play a whole deal with clicks while the computer moves on the tick.

#include "appcontext.h"
#include "clubfile.h"
#include "fontroles.h"
#include "gamecontroller.h"
#include "history.h"
#include "historyfolder.h"
#include "playthrough.h"
#include "profileline.h"
#include "rounding.h"
#include "scripteddriver.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformendgame.h"
#include "tformoptions.h"
#include "tformpassword.h"
#include "tqelcardsbutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// Each test gets a new main window, shown at once, built on a context with the built-in words and
// no program folder set.
class MainWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        context.words = WordTable::builtIn();
        context.options.flightSpeed = 6;
        window = std::make_unique<TForm1>(context);
        window->show();
    }

    // The click past the intro only happens if the window still shows it, so startGame also works
    // after a QuitClick has led back to the menu.
    void startGame(const QString& name) {
        if (window->screen() == TForm1::Screen::Intro)
            QTest::mouseClick(window.get(), Qt::LeftButton);
        ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
        // Clicking the new-player button opens the welcome window modally and blocks until it
        // closes. So the answer is queued first and runs inside that modal loop. A failed ASSERT
        // there returns only from the lambda, and the ASSERT on the screen that follows catches
        // it.
        QTimer::singleShot(0, [name] {
            auto* welcome = qobject_cast<TFormPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(welcome, nullptr);
            welcome->nameField()->setText(name);
            QTest::mouseClick(welcome->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(window->newPlayerButton(), Qt::LeftButton);
    }

    QPushButton* firstButton() { return window->table().button(TableButton::First); }

    // Lets the window show everything that is pending (timers, flights, pauses).
    void waitIdle() {
        // The wait is for up to 5 s, in 5 ms slices, while the controller's queue is busy. It
        // returns without failing on a timeout.
        QElapsedTimer clock;
        clock.start();
        while (window->controller().queue().busy() && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // One move of whoever is to act, as a person would make it.
    void act() {
        // The wait comes first so that the hand and the buttons on screen match the engine state
        // read below.
        waitIdle();
        const GameSession& s = context.session;
        QPushButton* first = firstButton();
        // When the user is to play in a started deal (DealStarted is 2), the hand is searched from
        // card 1 upward. The first card the controller accepts is clicked at its drawn centre.
        if (s.Turn == TurnState::Seat2ToPlay && s.DealStarted == 2) {
            TableWidget& table = window->table();
            for (int p = 1; p <= s.HandCount[kSeatUser]; ++p)
                if (window->controller().handAccepts(s.Hands[kSeatUser].card(p))) {
                    QTest::mouseClick(&table, Qt::LeftButton, {}, table.handCardCentre(p));
                    return;
                }
            FAIL() << "no playable card";
        } else if (s.Turn == TurnState::Seat1ToPlay && s.DealStarted == 2) {
            // The computer's seat moves on a tick, so the tick is driven directly rather than
            // waiting for a timer.
            window->controller().tick();
        } else if (first->isVisible() && first->isEnabled()) {
            QTest::mouseClick(first, Qt::LeftButton);
        }
    }

    AppContext context;
    std::unique_ptr<TForm1> window;
};

} // namespace

TEST_F(MainWindow, PlaysAWholeDealToNextRound) {
    startGame(QStringLiteral("Tester"));
    ASSERT_EQ(window->screen(), TForm1::Screen::Table);
    // Pacing is turned off so that the queue does not hold the deal up between steps.
    window->controller().queue().setPacing(false);
    const GameSession& s = context.session;
    EXPECT_EQ(s.Name[2], "Tester");
    EXPECT_EQ(firstButton()->text(), QStringLiteral("To Begin"));

    // The cap of 400 moves keeps a stuck game from looping forever, and the ASSERT after the loop
    // reports it.
    for (int i = 0; i < 400 && s.Turn != TurnState::DealOver && s.Turn != TurnState::GameOver; ++i)
        act();
    ASSERT_TRUE(s.Turn == TurnState::DealOver || s.Turn == TurnState::GameOver);
    // After a whole deal the trick counter stands at 17.
    EXPECT_EQ(s.TrickNo, 17);
    EXPECT_EQ(firstButton()->text(), s.Turn == TurnState::DealOver
                                         ? QStringLiteral("Next Round")
                                         : QStringLiteral("To sum up of game"));
    EXPECT_TRUE(firstButton()->isEnabled());
    // Both seats end with no cards held by the engine and none drawn on the table.
    for (Seat seat : {1, 2}) {
        EXPECT_EQ(window->table().shownCount(seat), 0);
        EXPECT_EQ(s.HandCount[seat], 0);
    }
    EXPECT_EQ(s.DealPoints[1] + s.DealPoints[2] >= 150, true);
}

TEST_F(MainWindow, ADealStartsWithTheBoardsPicturesAndTheBackOfTheDay) {
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday. today % 7 + 1 is the following day, so
    // Sunday gives 1. The back shown before each deal is therefore not today's.
    const int today = QDate::currentDate().dayOfWeek();
    QRandomGenerator random(1);
    for (bool alwaysOne : {false, true}) {
        SCOPED_TRACE(alwaysOne);
        // With backChange 0 the deal shows today's back. With 1 it must show back 7, whatever the
        // day.
        context.options.backChange = alwaysOne ? 1 : 0;
        // Whatever back the last deal showed, this one shows the back of its day.
        context.pictures.ChooseBackOfTheDay(today % 7 + 1, false, random);
        // On the second round the game from the first round is left through QuitClick, with
        // confirm answering yes, so startGame begins again from the menu.
        if (alwaysOne) {
            window->confirm = [](const QString&) { return true; };
            window->QuitClick();
        }
        startGame(QStringLiteral("Tester"));
        waitIdle();
        EXPECT_EQ(context.pictures.backOfTheDay(), alwaysOne ? 7 : today);
    }

    // Above the fields each board shows its own picture, not the cloth.
    const QImage shown = window->table().grab().toImage();
    const QImage plate = context.pictures.Decorations().picture(QStringLiteral("TabloSm"));
    ASSERT_FALSE(plate.isNull());
    for (Seat seat : {1, 2}) {
        const QRect board = window->table().layout().scoreBoard[seat];
        QImage expected = context.pictures.BackgroundPiece(board);
        QPainter(&expected).drawImage(0, 0, plate);
        for (int x : {20, 77, 130})
            EXPECT_EQ(shown.pixel(board.topLeft() + QPoint(x, 8)), expected.pixel(x, 8))
                << "seat " << seat << " x " << x;
    }
}

TEST(TableButtons, DecorBoldFaceTheDesignsColoursAndYellowUnderTheMouse) {
    // Each case fixes a window size and a design, and the font size, style and text colour both
    // table buttons must then have.
    struct Case {
        int windowSize;
        bool pictureDesign;
        int pixelSize; // Round(20 x s x k)
        TColorSB style;
        QColor text;
    };
    const Case cases[] = {
        {1, false, 20, TColorSB::DRed, Qt::white},
        {4, false, 31, TColorSB::DRed, Qt::white},             // 20 x 1.7 x 0.9 = 30.6
        {3, true, 23, TColorSB::DCards, QColor(200, 175, 50)}, // 23.4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowSize);
        AppContext context;
        context.words = WordTable::builtIn();
        context.options.windowSize = c.windowSize;
        context.options.pictureDesign = c.pictureDesign;
        // The picture design's cloth comes from the window-graphics library built beside the
        // program.
        context.pictures.setProgramFolder(QStringLiteral(VARKO_APP_DIR));
        // The window is never shown; fonts and colours are set at construction.
        TForm1 window(context);
        for (TableButton which : {TableButton::First, TableButton::Second}) {
            auto* b = static_cast<TQelCardsButton*>(window.table().button(which));
            EXPECT_EQ(b->font().families(),
                      FaceFamilies(QStringLiteral("Comic Sans MS"), Language::English));
            EXPECT_EQ(b->font().pixelSize(), c.pixelSize);
            EXPECT_TRUE(b->font().bold());
            EXPECT_EQ(b->ColorSB(), c.style);
            EXPECT_EQ(b->currentTextColour(), c.text);
            // An enter event at a point inside the button switches its text colour to yellow
            // without any real mouse movement.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(b, &enter);
            EXPECT_EQ(b->currentTextColour(), QColor(Qt::yellow));
        }
    }
}

TEST(MenuLayout, HalvesRoundToTheEvenPixelAndTheListRowsFollowEachOther) {
    // Each case names a widget by its object name and gives the geometry it must have at one
    // window size.
    struct Case {
        int windowSize;
        const char* name;
        QRect geometry;
    };
    // 1.3 x 225 = 292.5, x 265 = 344.5, x 465 = 604.5; 1.7 x 225 = 382.5, x 255 = 433.5.
    const Case cases[] = {
        {3, "Button9", {52, 292, 130, 39}},   {3, "Button1", {234, 344, 520, 39}},
        {3, "Button5", {234, 500, 520, 39}},  {3, "Button6", {364, 552, 260, 39}},
        {3, "Button11", {429, 604, 130, 39}}, {3, "Panel4", {234, 292, 520, 39}},
        {4, "Button9", {68, 382, 170, 51}},   {4, "BHistory", {68, 434, 170, 51}},
        {4, "Button1", {306, 450, 680, 51}},  {4, "Button11", {561, 790, 170, 51}},
    };
    // The products from the comment above end in .5 and round half to even: 292.5 gives 292, 344.5
    // gives 344, 604.5 gives 604 and 382.5 gives 382, but 433.5 gives 434.
    for (int size : {3, 4}) {
        AppContext context;
        context.words = WordTable::builtIn();
        context.options.windowSize = size;
        TForm1 window(context);
        for (const Case& c : cases)
            if (c.windowSize == size) {
                // Widgets are found by object name; a missing one ends the whole test, since the
                // layout could not be checked.
                auto* widget = window.findChild<QWidget*>(QLatin1String(c.name));
                ASSERT_NE(widget, nullptr) << c.name;
                EXPECT_EQ(widget->geometry(), c.geometry) << size << " " << c.name;
            }
    }
}

TEST_F(MainWindow, PlaysAWholeGameAndLeavesItForTheMenu) {
    startGame(QStringLiteral("Tester"));
    window->controller().queue().setPacing(false);
    const GameSession& s = context.session;
    // The finished game is reported once, with the user's result, as the table is left.
    QList<int> reported;
    // Every report of a left, finished game records the user's total, so a double report would
    // show as two entries.
    QObject::connect(&window->controller(), &GameController::finishedGameLeft,
                     [&reported](const GameSession& left) { reported << left.Total[2]; });
    QPushButton* second = window->table().button(TableButton::Second);
    // The game is played until it is finished and the second button is usable; that button then
    // carries the exit caption and leaves the table. The cap of 8000 moves keeps a stuck game from
    // looping forever.
    for (int i = 0; i < 8000 && window->screen() == TForm1::Screen::Table; ++i) {
        if (s.GameFinished && second->isEnabled()) {
            EXPECT_EQ(second->text(), QStringLiteral("Exit to menu"));
            // The totals of the two seats are opposite, so the game sums to zero.
            EXPECT_EQ(s.Total[1], -s.Total[2]);
            QTest::mouseClick(second, Qt::LeftButton);
            waitIdle();
            break;
        }
        act();
    }
    EXPECT_EQ(window->screen(), TForm1::Screen::Menu);
    EXPECT_TRUE(s.GameFinished);
    // Because the totals are opposite, the larger one is never below zero.
    EXPECT_GE(std::max(s.Total[1], s.Total[2]), 0);
    // Exactly one report is expected, carrying the user's final total.
    EXPECT_EQ(reported, QList<int>{s.Total[2]});
}

TEST_F(MainWindow, FlightsAnimateWithoutBlockingAndClicksWaitForThem) {
    startGame(QStringLiteral("Tester"));
    const GameSession& s = context.session;
    QTest::mouseClick(firstButton(), Qt::LeftButton); // To Begin
    // Make sure the user leads this trick.
    for (int i = 0; i < 50 && s.Turn != TurnState::Seat2ToPlay; ++i) {
        // Pacing is off while catching up to the user's turn, so those moves finish at once, and
        // it is turned back on before the card the test watches.
        window->controller().queue().setPacing(false);
        act();
    }
    window->controller().queue().setPacing(true);
    ASSERT_EQ(s.Turn, TurnState::Seat2ToPlay);
    const int before = s.HandCount[kSeatUser];
    // With pacing on, the card's flight is still running when the click returns, yet the engine
    // has already taken the card from the hand.
    act(); // plays a card: its flight starts and the window goes on answering
    EXPECT_TRUE(window->table().flying());
    EXPECT_EQ(s.HandCount[kSeatUser], before - 1) << "the engine is ahead of the screen";
    // A tick during the flight must not move seat 1 yet.
    window->controller().tick();
    // The turn is still the computer's after that tick, because its move waits for the flight.
    EXPECT_EQ(s.Turn, TurnState::Seat1ToPlay);
    waitIdle();
    EXPECT_FALSE(window->table().flying());
    // Once the queue is idle, the drawn hand has caught up with the engine's count.
    EXPECT_EQ(window->table().shownCount(kSeatUser), before - 1);
}

TEST_F(MainWindow, LeavingAGameAsksFirst) {
    startGame(QStringLiteral("Tester"));
    QStringList asked;
    bool answer = false;
    // The confirm hook records each question and gives the current answer, so the test decides
    // each outcome without a modal box.
    window->confirm = [&](const QString& q) {
        asked << q;
        return answer;
    };
    int reported = 0;
    QObject::connect(&window->controller(), &GameController::finishedGameLeft,
                     [&reported] { ++reported; });
    // The first question is answered no, so the window stays at the table.
    window->QuitClick();
    EXPECT_EQ(window->screen(), TForm1::Screen::Table);
    answer = true;
    window->QuitClick();
    EXPECT_EQ(window->screen(), TForm1::Screen::Menu);
    // Leaving early does not emit the finished-game signal.
    EXPECT_EQ(reported, 0); // a game left early is no finished game
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("You want to leave in the main menu?")));
    // From the menu the window closes without a question.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(asked.size(), 2);
}

// A finished game counts whether the player leaves it with the table's button or with the popup
// menu's "Exit to menu".
class MainWindowClub : public ::testing::TestWithParam<bool> {};

namespace {

// A club whose first profile is Bob (password "ab") with the given games played.
QString writeClubWithBob(const QTemporaryDir& folder, int games) {
    // The top ten holds ten placeholder names with scores from 1000 down in steps of 50, so the
    // tenth has 550.
    std::array<TopTenEntry, 10> topTen{};
    for (int i = 0; i < 10; ++i)
        topTen[std::size_t(i)] = {QStringLiteral("Player %1").arg(i), 1000 - 50 * i};
    // The test profile is written with the given games played, the fixed value 40 and its encoded
    // password. It is inserted into a new club; the other club file gets the same top ten with no
    // profile.
    const QByteArray bob =
        MakeProfileLine(QStringLiteral("Bob"), 0, games, 40, EncodePassword(QStringLiteral("ab")));
    const QString clubPath = QDir(folder.path()).filePath(QStringLiteral("Varko.clb"));
    // EXPECT rather than ASSERT is used here because an ASSERT can only appear in a function that
    // returns void.
    EXPECT_TRUE(WriteClubFile(clubPath, InsertProfile(NewClubFile(topTen), bob, false).club));
    EXPECT_TRUE(WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.net")),
                              NewClubFile(topTen)));
    return clubPath;
}

// Starts Bob's game from the menu's first profile button.
void startBobsGame(TForm1& window) {
    // The click leaves the intro. Button1 is then the first profile button and must be enabled and
    // carry the test profile's name.
    QTest::mouseClick(&window, Qt::LeftButton);
    QPushButton* profile = window.findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_TRUE(profile->isEnabled());
    EXPECT_TRUE(profile->text().startsWith(QStringLiteral("Bob")));
    // The password is queued before the click for the same reason as in startGame: the welcome
    // window blocks in its own modal loop.
    QTimer::singleShot(0, [] {
        auto* welcome = qobject_cast<TFormPassword*>(QApplication::activeModalWidget());
        ASSERT_NE(welcome, nullptr);
        welcome->passwordField()->setText(QStringLiteral("ab"));
        QTest::mouseClick(welcome->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(profile, Qt::LeftButton);
    // Pacing is turned off once the table shows, so the played game runs without pauses.
    ASSERT_EQ(window.screen(), TForm1::Screen::Table);
    window.controller().queue().setPacing(false);
}

} // namespace

TEST_P(MainWindowClub, AProfileGameEndsInTheClubTheHistoryAndTheMenu) {
    // The parameter chooses how the finished game is left: true through QuitClick with confirm
    // answering yes, false through the table's second button.
    const bool viaPopupMenu = GetParam();
    QTemporaryDir folder;
    const QString clubPath = writeClubWithBob(folder, 3);

    AppContext context;
    context.programFolder = folder.path();
    context.words = WordTable::builtIn();
    context.options.targetPoints = 150; // a short game
    std::vector<std::string> played;
    // Every sound the program plays is recorded by name, in order.
    context.sounds.onPlay = [&played](std::string_view name) { played.emplace_back(name); };
    TForm1 window(context);
    window.show();
    startBobsGame(window);
    QPushButton* profile = window.findChild<QPushButton*>(QStringLiteral("Button1"));
    const GameSession& s = context.session;
    EXPECT_EQ(s.Name[2], "Bob");
    // Kon is 4 for a profile written with 3 games.
    EXPECT_EQ(s.Kon, 4);

    test::PlayToTheMenu(window, s, [&] {
        if (viaPopupMenu) {
            window.confirm = [](const QString&) { return true; };
            window.QuitClick();
        } else {
            QTest::mouseClick(window.table().button(TableButton::Second), Qt::LeftButton);
        }
    });
    ASSERT_EQ(window.screen(), TForm1::Screen::Menu)
        << "turn " << int(s.Turn) << " deal " << s.DealNo << " trick " << s.TrickNo << " totals "
        << s.Total[1] << ":" << s.Total[2] << " finished " << s.GameFinished;
    // The first five profile lines are scanned for the test profile; its games must have grown
    // from 3 to 4.
    const auto club = ReadClubFile(clubPath);
    ASSERT_TRUE(club);
    int games = 0;
    for (int k = 1; k <= 5; ++k)
        if (const auto p = ParseProfileLine(ProfileLineAt(*club, k));
            p && p->name.trimmed() == "Bob")
            games = p->games;
    EXPECT_EQ(games, 4);
    // The first history volume holds this single game.
    EXPECT_EQ(CheckVolume(QDir(folder.path()).filePath(QStringLiteral("History")), 1).games, 1);
    // The line stands for one game, whatever number the game had in the profile's career.
    QFile volume(VolumePath(QDir(folder.path()).filePath(QStringLiteral("History")), 1));
    ASSERT_TRUE(volume.open(QIODevice::ReadOnly));
    const auto rows = ReadVolumeRows(volume.readAll());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].games.trimmed().toStdString(), "1");
    // The result sounds when the game is summed up and again as it is left for the menu.
    QApplication::processEvents();
    // The expected sound depends on the sign of the user's total; for a total of 0 neither sound
    // is checked.
    const char* result = s.Total[kSeatUser] > 0 ? "WKoGood" : "WKoBads";
    if (s.Total[kSeatUser] != 0) {
        // That sound is played twice, once when the game is summed up and once when it is left,
        // and it is also the last sound played.
        EXPECT_EQ(std::count(played.begin(), played.end(), result), 2);
        EXPECT_EQ(played.back(), result);
    }
    EXPECT_TRUE(profile->text().contains(QStringLiteral("Bob")));

    // The mode button switches the list between the cycle and the career.
    const QString cycleText = profile->text();
    // One click sets playerListView to 2 and changes the profile's caption, which still starts
    // with its name; a second click restores the earlier caption.
    QTest::mouseClick(window.modeButton(), Qt::LeftButton);
    EXPECT_EQ(context.options.playerListView, 2);
    EXPECT_NE(profile->text(), cycleText);
    EXPECT_TRUE(profile->text().startsWith(QStringLiteral("Bob")));
    QTest::mouseClick(window.modeButton(), Qt::LeftButton);
    EXPECT_EQ(profile->text(), cycleText);
}

// The test names show how the game was left, in place of the bare values false and true.
INSTANTIATE_TEST_SUITE_P(LeftBy, MainWindowClub, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? std::string("PopupMenu")
                                               : std::string("TableButton");
                         });

// The twentieth game closes a cycle: the end-of-cycle window shows with its own sound, and the
// result does not sound a second time.
TEST(MainWindowCycle, TheTwentiethGameShowsTheEndOfCycleWindow) {
    QTemporaryDir folder;
    // The profile is written with 19 games, so the game played here is its twentieth, with Kon 20.
    writeClubWithBob(folder, 19);
    AppContext context;
    context.programFolder = folder.path();
    context.words = WordTable::builtIn();
    context.options.targetPoints = 150;
    std::vector<std::string> played;
    context.sounds.onPlay = [&played](std::string_view name) { played.emplace_back(name); };
    TForm1 window(context);
    window.show();
    startBobsGame(window);
    EXPECT_EQ(context.session.Kon, 20);
    test::PlayToTheMenu(window, context.session);
    ASSERT_EQ(window.screen(), TForm1::Screen::Menu);

    QString shown;
    std::string soundOfTheWindow; // the last sound while the end-of-cycle window shows
    // The end-of-cycle window is modal, so the check is queued before the events run. It records
    // the window's lines and the last sound played, then accepts. A second queued step closes
    // whatever modal window follows.
    QTimer::singleShot(0, [&shown, &soundOfTheWindow, &played] {
        auto* end = qobject_cast<TFormEndGame*>(QApplication::activeModalWidget());
        ASSERT_NE(end, nullptr);
        shown = end->lines().join(u'|');
        if (!played.empty())
            soundOfTheWindow = played.back();
        end->accept();
        // The club's send window follows the end-of-cycle window; it is not this test's.
        QTimer::singleShot(0, [] {
            if (QWidget* send = QApplication::activeModalWidget())
                send->close();
        });
    });
    // Processing events lets the queued check run inside the modal windows opened after returning
    // to the menu.
    QApplication::processEvents();
    EXPECT_TRUE(shown.contains(QStringLiteral("Result: "))) << shown.toStdString();
    EXPECT_TRUE(soundOfTheWindow == "WFiBest" || soundOfTheWindow == "WFiGood" ||
                soundOfTheWindow == "WFiBads")
        << soundOfTheWindow;
    // At most one result sound is allowed, since the cycle window plays its own.
    const int results = int(std::count(played.begin(), played.end(), "WKoGood") +
                            std::count(played.begin(), played.end(), "WKoBads"));
    EXPECT_LE(results, 1);
}

// A window size chosen in the options lays the club list out in the new size's face at once,
// not in the face of the size the program started with.
TEST_F(MainWindow, AWindowSizeChosenInTheOptionsResizesTheClubList) {
    // The click only leaves the intro; no game is started before the options are opened.
    QTest::mouseClick(window.get(), Qt::LeftButton);
    ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
    QPushButton* profile = window->findChild<QPushButton*>(QStringLiteral("Button1"));
    const QFont before = profile->font();
    // The options window is modal, so its choice is queued first. It selects the full-screen
    // entry, which must be offered, and accepts.
    QTimer::singleShot(0, [] {
        auto* options = qobject_cast<TFormOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        const int fullScreen = options->windowSizeList()->findData(kWindowFullScreen);
        ASSERT_GE(fullScreen, 0);
        options->windowSizeList()->setCurrentIndex(fullScreen);
        options->accept();
    });
    QTest::mouseClick(window->optionsButton(), Qt::LeftButton);
    ASSERT_EQ(context.options.windowSize, kWindowFullScreen);
    const TableScale& scale = window->table().layout().scale;
    const FontRoles& fonts = context.pictures.Fonts();
    // The expected face is worked out from the table's new scale: 16 times scale.s, rounded, is
    // passed through FontSize for the Conew role. The list's Panel4 button must share the profile
    // button's font.
    const QFont expected =
        fonts.font(FontRole::Conew, fonts.FontSize(Round(16 * scale.s), FontRole::Conew));
    EXPECT_EQ(profile->font().family().toStdString(), expected.family().toStdString());
    EXPECT_EQ(profile->font().pixelSize(), expected.pixelSize());
    EXPECT_NE(profile->font(), before);
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("Panel4"))->font(), profile->font());
}

TEST_F(MainWindow, OptionsTakeEffectAtOnce) {
    QTest::mouseClick(window.get(), Qt::LeftButton);
    ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
    // The options are changed inside the modal window: the second language, network play on, the
    // program's own cursors off, the new buttons on and, where offered, window size 3.
    QTimer::singleShot(0, [] {
        auto* options = qobject_cast<TFormOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        options->languageList()->setCurrentRow(1); // Russian
        options->multiplayer()->setChecked(true);
        options->ownCursors()->setChecked(false);
        options->newButtons()->setChecked(true);
        // Size 3 may not be offered, so the size check further down only runs when it was chosen.
        const int size3 = options->windowSizeList()->findData(3);
        if (size3 >= 0)
            options->windowSizeList()->setCurrentIndex(size3);
        options->accept();
    });
    QTest::mouseClick(window->optionsButton(), Qt::LeftButton);
    EXPECT_EQ(context.options.languageIndex, 1);
    EXPECT_EQ(window->newPlayerButton()->text(), QStringLiteral("Новый игрок"));
    // Drawn in the Cyrillic face, digits and all, not in the Latin one with Cyrillic fallbacks.
    EXPECT_EQ(window->newPlayerButton()->font().families(),
              FaceFamilies(QStringLiteral("Comic Sans MS"), Language::Russian));
    EXPECT_TRUE(context.options.networkPlay);
    // The system's cursors and the other button pictures, in the open windows at once.
    EXPECT_EQ(window->table().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(window->newPlayerButton()->cursor().shape(), Qt::PointingHandCursor);
    // Nata() reports true on the new-player button once the new buttons are chosen.
    EXPECT_TRUE(static_cast<TQelCardsButton*>(window->newPlayerButton())->Nata());
    if (context.options.windowSize == 3) {
        EXPECT_EQ(window->size(), QSize(990, 650));
    }
    // On a 1400 by 900 screen, sizes 1 to 4 are all offered, in that order.
    EXPECT_EQ(TFormOptions::OfferedWindowSizes(QSize(1400, 900)), (std::vector<int>{1, 2, 3, 4}));
    // 1024 x 768 at scale factor 2 has room for none of the fixed sizes.
    EXPECT_EQ(TFormOptions::OfferedWindowSizes(QSize(512, 384)), (std::vector<int>{2}));
}
