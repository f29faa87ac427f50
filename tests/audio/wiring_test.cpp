// The main window's part in the sounds: the melody follows the screens and the music switch,
// and a right click on the turned-up trump names that card.

#include "appcontext.h"
#include "gamecontroller.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformpassword.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// open builds the main window with the chosen music option and leaves the intro; startGame then
// enters a game from the menu.
class WindowSounds : public ::testing::Test {
  protected:
    void open(bool musicOn) {
        context.words = WordTable::builtIn();
        context.options.musicOn = musicOn;
        window = std::make_unique<TForm1>(context);
        window->show();
        // Any question the window asks is answered yes, with no dialog shown; this is set before
        // the intro click.
        window->confirm = [](const QString&) { return true; };
        QTest::mouseClick(window.get(), Qt::LeftButton); // leaves the intro
    }

    void startGame() {
        // The welcome dialog is modal, so clicking newPlayerButton blocks in the dialog's event
        // loop. The zero-delay timer runs inside that loop, fills in the name and clicks OK.
        QTimer::singleShot(0, [] {
            auto* welcome = qobject_cast<TFormPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(welcome, nullptr);
            welcome->nameField()->setText(QStringLiteral("Tester"));
            QTest::mouseClick(welcome->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(window->newPlayerButton(), Qt::LeftButton);
        ASSERT_EQ(window->screen(), TForm1::Screen::Table);
    }

    AppContext context;
    std::unique_ptr<TForm1> window;
};

} // namespace

TEST_F(WindowSounds, TheMelodyPlaysOnTheMenuOnlyAndStopsForGamesAndOnClose) {
    open(true);
    EXPECT_TRUE(context.music.wanted());
    // On the menu the watchdog is running, ticking every 1000 ms.
    EXPECT_TRUE(window->musicWatchdog()->isActive());
    EXPECT_EQ(window->musicWatchdog()->interval(), 1000);
    startGame();
    EXPECT_FALSE(context.music.wanted());
    // Going back from the table to the menu makes the melody wanted again.
    window->QuitClick();
    ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
    EXPECT_TRUE(context.music.wanted());
    EXPECT_TRUE(window->close());
    // Closing the window clears the request and stops the watchdog.
    EXPECT_FALSE(context.music.wanted());
    EXPECT_FALSE(window->musicWatchdog()->isActive());
}

TEST_F(WindowSounds, TheMelodyStaysOffWhenSwitchedOff) {
    open(false);
    EXPECT_FALSE(context.music.wanted());
    startGame();
    window->QuitClick();
    EXPECT_FALSE(context.music.wanted());
}

TEST_F(WindowSounds, ARightClickOnTheVisibleTrumpNamesIt) {
    open(false);
    startGame();
    TableWidget& table = window->table();
    const CardCode trump(Rank::Ace, Suit::Spades);
    // A talon of 12 cards with the ace of spades turned up.
    table.showTalon(TalonView{12, trump, trump.suit});
    std::vector<CardCode> spoken;
    QObject::connect(&table, &TableWidget::trumpRightClicked,
                     [&](CardCode card) { spoken.push_back(card); });

    // The clicks below are placed from the part of the trump left uncovered, not from its whole
    // rectangle.
    const QRegion visible = table.trumpVisibleRegion();
    ASSERT_FALSE(visible.isEmpty());
    const QRect talon = table.layout().talon;
    EXPECT_TRUE(talon.contains(visible.boundingRect()));
    // The lowest back covers the card's top: a click there is on a back, not on the trump.
    const QPoint onBacks(visible.boundingRect().center().x(), visible.boundingRect().top() - 3);
    EXPECT_FALSE(visible.contains(onBacks));
    // Neither a right click on the backs nor a left click on the trump emits the signal.
    QTest::mouseClick(&table, Qt::RightButton, {}, onBacks);
    QTest::mouseClick(&table, Qt::LeftButton, {},
                      visible.boundingRect().bottomLeft() + QPoint(4, -4));
    EXPECT_TRUE(spoken.empty());
    // A right click 4 pixels inside the visible part's bottom-left corner emits once, carrying the
    // trump.
    QTest::mouseClick(&table, Qt::RightButton, {},
                      visible.boundingRect().bottomLeft() + QPoint(4, -4));
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_EQ(spoken[0], trump);

    // Once the talon is used up there is no turned-up card to name.
    table.showTalon(TalonView{0, EmptyCard, trump.suit});
    // A count of 0 with EmptyCard leaves no visible trump region.
    EXPECT_TRUE(table.trumpVisibleRegion().isEmpty());
}
