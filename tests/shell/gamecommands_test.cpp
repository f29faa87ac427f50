// The popup commands about the running game: the general count, the deal counter's balloon and
// changing the player's name in the middle of a game.

#include "appcontext.h"
#include "balloonhint.h"
#include "clubfile.h"
#include "gamecommands.h"
#include "gamecontroller.h"
#include "playthrough.h"
#include "profileline.h"
#include "scripteddriver.h"
#include "sessioncount.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformcount.h"
#include "tformpassword.h"
#include "tqelcardsbutton.h"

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

// Each row checks the whole balloon text for one kind of game. A game number of 40 gives "20 / 20"
// and 41 gives "1 / 20", so the cycle count wraps after 20 and shows a multiple of 20 as 20, not
// 0. A tournament row has no cycle line, and only LAN, rated and tournament games add the session
// line.
TEST(GameCounterBalloon, LinesByKindOfGame) {
    const WordTable words = WordTable::builtIn();
    const QString all = QStringLiteral("General number of game: ");
    // Every line after the first begins with "\n\r", so each expected text is these pieces joined
    // in the order the balloon builds them.
    const QString cycle = QStringLiteral("\n\rNumber of round in a current cycle: ");
    const QString session = QStringLiteral("\n\rNumber of round in a current session: 1 / 1");
    struct Row {
        CountGame game;
        int kon;
        int accountGameNo;
        QString text;
    };
    const Row rows[] = {
        {CountGame::Computer, 40, 0, all + "40" + cycle + "20 / 20"},
        {CountGame::Computer, 41, 0, all + "41" + cycle + "1 / 20"},
        {CountGame::Lan, 7, 0, all + "7" + cycle + "7 / 20" + session},
        // A rated game counts its cycle by the account's games, not by the game number.
        {CountGame::RatedOnline, 100, 39, all + "100" + cycle + "20 / 20" + session},
        {CountGame::Tournament, 5, 0, all + "5" + session},
    };
    // The game number goes into the failure message so a failing row can be told apart.
    for (const Row& r : rows)
        EXPECT_EQ(GameCounterBalloonText(words, r.game, r.kon, r.accountGameNo), r.text) << r.kon;
}

// The seven fields are, in order: total games, games in the cycle, starting score, current margin,
// total score, starting rating and current rating. The total score is the starting score plus the
// margin, so 35 + 110 gives 145. For the waiting guest the margin counts as 0, so the total is 35.
TEST(GeneralCountOfSession, TakesTheRecordsOfTheKindOfGame) {
    GameSession local;
    local.Kon = 20; // 19 stored games
    local.Margin = 110;
    local.StoredScore = 35;
    GameSession lan = local;
    lan.LanGame = true;
    GameSession tournament = local;
    tournament.Tournament = true;
    tournament.StoredRating = 1500;
    GameSession waitingGuest = lan;
    waitingGuest.ClientAwaitingFirstDeal = true; // its margin is the last game's
    struct Row {
        const char* name;
        GameSession session;
        TCount count;
    };
    const Row rows[] = {
        {"local", local, {"20", "20", "35", "110", "145", "  0,50", "  0,75"}},
        // A LAN game counts from no stored games and a rating of 0: (110 / 20) / 20.
        {"lan", lan, {"20", "20", "35", "110", "145", "  0,00", "  0,28"}},
        {"tournament", tournament, {"20", "-", "35", "110", "145", "1500", "?"}},
        {"waiting guest", waitingGuest, {"20", "20", "35", "0", "35", "  0,00", "  0,00"}},
    };
    for (const Row& r : rows) {
        // Every row uses the same two extra arguments, so any difference in the result comes from
        // the session alone.
        const TCount c = GeneralCountOf(r.session, 500000, 1);
        // Comparing the two arrays as a whole makes a failure print all seven fields together, not
        // just the first one that differs.
        const std::array<QString, 7> got{c.Count_KonAll, c.Count_KonCur, c.Count_ScoBeg,
                                         c.Count_ScoCur, c.Count_ScoAll, c.Count_ReiBeg,
                                         c.Count_ReiCur};
        const std::array<QString, 7> want{
            r.count.Count_KonAll, r.count.Count_KonCur, r.count.Count_ScoBeg, r.count.Count_ScoCur,
            r.count.Count_ScoAll, r.count.Count_ReiBeg, r.count.Count_ReiCur};
        EXPECT_EQ(got, want) << r.name;
    }
}

// Builds a club whose top ten has ratings from 1000 down to 550 in steps of 50. Bob is inserted
// first and Ann after him, so Ann takes slot 1 and Bob slot 2. It writes a fresh "Varko.net" next
// to the club file and returns the path of "Varko.clb".
QString clubWithAnnAndBob(const QTemporaryDir& folder) {
    std::array<TopTenEntry, 10> topTen{};
    for (int i = 0; i < 10; ++i)
        topTen[std::size_t(i)] = {QStringLiteral("Player %1").arg(i), 1000 - 50 * i};
    // Equal ratings: a line put back among them goes first, so Bob's line moves when renamed.
    QByteArray club = NewClubFile(topTen);
    club = InsertProfile(club,
                         MakeProfileLine(QStringLiteral("Bob"), 0, 3, 40,
                                         EncodePassword(QStringLiteral("ab"))),
                         false)
               .club;
    club = InsertProfile(club,
                         MakeProfileLine(QStringLiteral("Ann"), 0, 7, 10,
                                         EncodePassword(QStringLiteral("zz"))),
                         false)
               .club;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Varko.clb"));
    // EXPECT rather than ASSERT, because a helper that returns a value cannot use ASSERT. A failed
    // write is recorded and the path is still returned.
    EXPECT_TRUE(WriteClubFile(path, club));
    EXPECT_TRUE(WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.net")),
                              NewClubFile(topTen)));
    return path;
}

// Runs modal windows' handlers as they open: the first one found of the given type.
template <typename Window> void whenOpen(std::function<void(Window*)> handle) {
    // A zero-delay timer fires only once the event loop runs again, which happens inside the modal
    // window's own loop. So the handler must be queued before the call that opens the window, and
    // it handles only that one window. ASSERT_NE here leaves the lambda, not the test.
    QTimer::singleShot(0, [handle] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        handle(window);
    });
}

class RunningGame : public ::testing::Test {
  protected:
    // The context is filled in before the window is built, because TForm1 receives it in its
    // constructor.
    void SetUp() override {
        clubPath = clubWithAnnAndBob(folder);
        context.programFolder = folder.path();
        context.words = WordTable::builtIn();
        context.options.targetPoints = 150; // a short game
        context.options.soundOn = false;
        window = std::make_unique<TForm1>(context);
        window->show();
        QTest::mouseClick(window.get(), Qt::LeftButton); // leave the intro
    }

    // Bob is profile 2 of the club.
    void startBobsGame() {
        // The handler is queued before the click because clicking Button2 opens the password
        // window and blocks until it closes.
        whenOpen<TFormPassword>([](TFormPassword* welcome) {
            welcome->passwordField()->setText(QStringLiteral("ab"));
            QTest::mouseClick(welcome->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Button2")),
                          Qt::LeftButton);
        ASSERT_EQ(window->screen(), TForm1::Screen::Table);
        // After this, the test waits on the queue with waitIdle instead of relying on real-time
        // steps.
        window->controller().queue().setPacing(false);
    }

    // The do-while runs at least one pass of events even when the queue is already idle. It gives
    // up after 5 seconds, so a queue that never empties cannot hang the test.
    void waitIdle() {
        QElapsedTimer clock;
        clock.start();
        do
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        while (window->controller().queue().busy() && clock.elapsed() < 5000);
    }

    // Returns nullopt when the club file cannot be read. Otherwise it returns whatever
    // ParseProfileLine makes of that slot's line.
    std::optional<Profile> profileAt(int slot) {
        const auto club = ReadClubFile(clubPath);
        return club ? ParseProfileLine(ProfileLineAt(*club, slot)) : std::nullopt;
    }

    // Counts matching profiles in slots 1 to 5. Names are compared after trimming because stored
    // names carry trailing spaces, as the padded caption below shows.
    int profilesNamed(const QString& name) {
        int n = 0;
        for (int k = 1; k <= 5; ++k)
            if (const auto p = profileAt(k); p && p->name.trimmed() == name)
                ++n;
        return n;
    }

    QTemporaryDir folder;
    QString clubPath;
    AppContext context;
    std::unique_ptr<TForm1> window;
};

// The two actions follow the screen: they are off on the menu, on at the table, and off again
// after quitting. Replacing confirm accepts the quit question without opening a dialog.
TEST_F(RunningGame, CommandsNeedAGameOnTheTable) {
    EXPECT_FALSE(window->generalScoreAction()->isEnabled());
    EXPECT_FALSE(window->changeNameAction()->isEnabled());
    startBobsGame();
    waitIdle();
    EXPECT_TRUE(window->generalScoreAction()->isEnabled());
    EXPECT_TRUE(window->changeNameAction()->isEnabled());
    window->confirm = [](const QString&) { return true; };
    window->QuitClick();
    EXPECT_EQ(window->screen(), TForm1::Screen::Menu);
    EXPECT_FALSE(window->generalScoreAction()->isEnabled());
    EXPECT_FALSE(window->changeNameAction()->isEnabled());
}

// The handler copies the window's seven values and its title, then closes it with OK so that
// trigger() returns.
TEST_F(RunningGame, GeneralScoreShowsTheCountOfTheGame) {
    startBobsGame();
    waitIdle();
    std::array<QString, 7> shown;
    QString caption;
    whenOpen<TFormCount>([&](TFormCount* count) {
        shown = count->values();
        caption = count->windowTitle();
        QTest::mouseClick(count->okButton(), Qt::LeftButton);
    });
    window->generalScoreAction()->trigger();
    // Bob's fourth game, started from a cycle total of 40 and a rating of 0.
    EXPECT_EQ(shown, (std::array<QString, 7>{"4", "4", "40", "0", "40", "  0,00", "  0,00"}));
    EXPECT_EQ(caption, QStringLiteral("Player:  Bob                 "));
}

// Resting the pointer on the centre of the deal counter shows the balloon. Moving 30 pixels past
// the counter's bottom-right corner hides it. A local game shows only the two lines, with no
// session line.
TEST_F(RunningGame, TheDealCounterShowsItsBalloonWhileTheMouseRestsOnIt) {
    startBobsGame();
    waitIdle();
    TableWidget& table = window->table();
    const QPoint counter = table.layout().dealCounter.center();
    QTest::mouseMove(&table, counter);
    BalloonHint* balloon = window->gameCommands().balloon();
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->title(), QStringLiteral("Current game"));
    EXPECT_EQ(balloon->lines(), (QStringList{"General number of game: 4",
                                             "Number of round in a current cycle: 4 / 20"}));
    QTest::mouseMove(&table, table.layout().dealCounter.bottomRight() + QPoint(30, 30));
    EXPECT_FALSE(balloon->isVisible());
}

// The renamed profile moves from slot 2 to slot 1; the game must follow it there, or the end of
// the game would replace Ann's line and leave the renamed one behind as a duplicate.
TEST_F(RunningGame, ARenamedProfileEndsTheGameUnderItsNewName) {
    startBobsGame();
    const GameSession& s = context.session;
    // Before the rename, the game is tied to Bob's slot 2.
    ASSERT_EQ(s.Slot, profileSlot(2));
    QStringList messages;
    // Capturing the message here means no message box appears, and its exact text can be checked.
    window->gameCommands().onMessage = [&](const QString& text) { messages << text; };

    whenOpen<TFormPassword>([](TFormPassword* welcome) {
        EXPECT_EQ(welcome->nameField()->text(), QStringLiteral("Bob"));
        // The repetition field is enabled when renaming, so a new password can be set together
        // with the new name.
        EXPECT_TRUE(welcome->repetitionField()->isEnabled());
        welcome->nameField()->setText(QStringLiteral("Carl"));
        welcome->passwordField()->setText(QStringLiteral("cd"));
        welcome->repetitionField()->setText(QStringLiteral("cd"));
        QTest::mouseClick(welcome->okButton(), Qt::LeftButton);
    });
    window->changeNameAction()->trigger();
    waitIdle();
    EXPECT_EQ(
        messages,
        QStringList{"Your name and/or the password were successfully changed!\nNew name: Carl"});
    EXPECT_EQ(s.Name[kSeatUser], "Carl");
    // Carl is the line put back among equal ratings, so he now goes first. The session's slot
    // moves with him to 1.
    EXPECT_EQ(s.Slot, profileSlot(1));
    ASSERT_TRUE(profileAt(1));
    EXPECT_EQ(profileAt(1)->name.trimmed(), QStringLiteral("Carl"));
    // The game count is still 3 because the running game has not ended yet.
    EXPECT_EQ(profileAt(1)->games, 3);
    EXPECT_EQ(profileAt(2)->name.trimmed(), QStringLiteral("Ann"));

    // Ending the game writes the record into the slot the session now holds. Carl's line then
    // shows 4 games, with no copy left under Bob.
    test::PlayToTheMenu(*window, s);
    ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
    EXPECT_EQ(profilesNamed(QStringLiteral("Carl")), 1);
    EXPECT_EQ(profilesNamed(QStringLiteral("Bob")), 0);
    EXPECT_EQ(profilesNamed(QStringLiteral("Ann")), 1);
    for (int k = 1; k <= 5; ++k)
        if (const auto p = profileAt(k); p && p->name.trimmed() == QStringLiteral("Carl")) {
            EXPECT_EQ(p->games, 4);
            // The stored password comes back padded to five characters.
            EXPECT_EQ(DecodePassword(p->storedPassword), QStringLiteral("cd   "));
        }
    EXPECT_EQ(VerifyClubFile(clubPath), ClubVerdict::Valid);
}

// The graphics library is loaded so the purple design can be shown; without it the count window
// falls back to aristocratic. The design starts as GrayAristocratic so that a window that never
// opens fails the test.
TEST_F(RunningGame, GeneralScoreTakesTheWindowOptions) {
    context.graphics = WindowGraphics(QStringLiteral(VARKO_APP_DIR));
    context.options.purpleWindows = true;
    context.options.newButtons = true;
    context.options.saluteButtons = false;
    startBobsGame();
    waitIdle();
    WindowDesign design = WindowDesign::GrayAristocratic;
    bool nata = false;
    whenOpen<TFormCount>([&](TFormCount* count) {
        design = count->design();
        nata = count->okButton()->Nata();
        QTest::mouseClick(count->okButton(), Qt::LeftButton);
    });
    window->generalScoreAction()->trigger();
    EXPECT_EQ(design, WindowDesign::Purple);
    EXPECT_TRUE(nata);
}

// The count window by itself, over the built graphics library or without it.
class CountWindow : public ::testing::Test {
  protected:
    // Every window opens over an empty count. Only the setup and the choice of graphics differ
    // between cases.
    std::unique_ptr<TFormCount> open(const CountWindowSetup& setup, bool withLibrary) {
        return std::make_unique<TFormCount>(TCount{}, setup, words, pictures,
                                            withLibrary ? library : none);
    }

    const WordTable words = WordTable::builtIn();
    CardPictureStore pictures;
    const WindowGraphics library{QStringLiteral(VARKO_APP_DIR)};
    // A folder that does not exist gives graphics with no library, which exercises the fallbacks.
    const WindowGraphics none{QStringLiteral("/nonexistent")};
};

// In each design the OK button sits 35 pixels above the bottom: 500 gives 465 and 560 gives 525.
// The width is always 325, and a button 315 wide at x 5 leaves 5 pixels on each side.
TEST_F(CountWindow, EachDesignHasItsHeightAndOkButton) {
    using D = WindowDesign;
    const QColor gold(200, 175, 50);
    const struct {
        D wanted;
        bool library;
        D shown;
        int height;
        int okTop;
        TColorSB style;
        QColor text;
    } cases[] = {
        {D::Purple, true, D::Purple, 500, 465, TColorSB::DCards, gold},
        {D::GrayConcise, true, D::GrayConcise, 510, 475, TColorSB::DRed, Qt::white},
        {D::GrayAristocratic, true, D::GrayAristocratic, 525, 490, TColorSB::DRed, Qt::white},
        {D::GrayRibbons, true, D::GrayRibbons, 560, 525, TColorSB::DRed, Qt::white},
        // The purple and concise looks are pictures of the library: without it, aristocratic.
        {D::Purple, false, D::GrayAristocratic, 525, 490, TColorSB::DRed, Qt::white},
        {D::GrayConcise, false, D::GrayAristocratic, 525, 490, TColorSB::DRed, Qt::white},
        // The ribbon is the program's own and carries a word when the heading is missing.
        {D::GrayRibbons, false, D::GrayRibbons, 560, 525, TColorSB::DRed, Qt::white},
    };
    for (const auto& c : cases) {
        CountWindowSetup setup;
        setup.look.design = c.wanted;
        const auto window = open(setup, c.library);
        const TQelCardsButton* ok = window->okButton();
        // The row's index comes from its address within the array and is used to label failures.
        const int row = int(&c - cases);
        EXPECT_EQ(window->design(), c.shown) << row;
        EXPECT_EQ(window->height(), c.height) << row;
        EXPECT_EQ(window->width(), 325) << row;
        EXPECT_EQ(ok->geometry(), QRect(5, c.okTop, 315, 30)) << row;
        EXPECT_EQ(ok->ColorSB(), c.style) << row;
        EXPECT_EQ(ok->textColour(), c.text) << row;
    }
}

// Only salute buttons with the library present keep the window visible right after the click,
// while the effect plays. Every case must close within two seconds, and every case ends accepted.
TEST_F(CountWindow, OkPlaysTheClickEffectBeforeClosing) {
    const struct {
        bool salute;
        bool library;
        bool closesAtOnce;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        CountWindowSetup setup;
        setup.look.saluteButtons = c.salute;
        const auto window = open(setup, c.library);
        window->show();
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
        const int row = int(&c - cases);
        EXPECT_EQ(window->isVisible(), !c.closesAtOnce) << row;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 2000)) << row;
        EXPECT_EQ(window->result(), QDialog::Accepted) << row;
    }
}

// The same 70 by 70 area is grabbed twice, 350 ms apart. It changes only when animations are on,
// and the counter frame leaves kStillFrame only in that case.
TEST_F(CountWindow, PurpleEmblemsMoveOnlyWithTheAnimationOption) {
    for (const bool animations : {false, true}) {
        CountWindowSetup setup;
        setup.look.design = WindowDesign::Purple;
        setup.look.animations = animations;
        const auto window = open(setup, true);
        const QImage before = window->grab(QRect(10, 380, 70, 70)).toImage();
        QTest::qWait(350);
        const QImage after = window->grab(QRect(10, 380, 70, 70)).toImage();
        EXPECT_EQ(before != after, animations) << animations;
        EXPECT_EQ(window->counterFrame() != TFormCount::kStillFrame, animations) << animations;
    }
}

} // namespace
