// The game without a mouse: the real main window, offscreen, driven by key presses only.

#include "appcontext.h"
#include "clubfile.h"
#include "flightpacer.h"
#include "gamecontroller.h"
#include "helpwindow.h"
#include "menubuttons.h"
#include "menuscreen.h"
#include "modalwatcher.h"
#include "profileline.h"
#include "tableannouncer.h"
#include "tablescale.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformoptions.h"
#include "tformpassword.h"
#include "tqelcardsbutton.h"
#include "windowopener.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace varko;

namespace {

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        context.words = WordTable::builtIn();
        window = std::make_unique<TForm1>(context);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A key pressed where the keyboard's focus is, as the desktop delivers it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    // Runs what a key press opens modally, and hands the window to `inside` before it closes.
    void withModal(const std::function<void()>& open, const std::function<void(QDialog&)>& inside) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            inside(*dialog);
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        });
        open();
        EXPECT_TRUE(seen);
        // The desktop gives the main window back its activation once the window over it closed.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // From the intro to a new player's game, by keys: any key, Enter on "New Player", the name
    // typed, Enter.
    void startGameByKeys() {
        press(Qt::Key_Space);
        ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
        ASSERT_EQ(QApplication::focusWidget(), window->newPlayerButton());
        withModal([this] { press(Qt::Key_Return); },
                  [](QDialog& welcome) {
                      // The name field has the focus; Enter is Ok.
                      QWidget* field = welcome.focusWidget();
                      ASSERT_NE(qobject_cast<QLineEdit*>(field), nullptr);
                      QTest::keyClicks(field, QStringLiteral("Tester"));
                      QTest::keyClick(field, Qt::Key_Return);
                  });
        ASSERT_EQ(window->screen(), TForm1::Screen::Table);
        window->controller().queue().setPacing(false);
    }

    void waitIdle() {
        QElapsedTimer clock;
        clock.start();
        while ((window->controller().queue().busy() ||
                context.session.Turn == TurnState::Seat1ToPlay) &&
               clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    QPushButton* button(TableButton which) { return window->table().button(which); }
    bool offered(TableButton which, const char* caption) {
        QPushButton* b = button(which);
        return b->isVisible() && b->isEnabled() && b->text() == context.words.Word(caption);
    }

    AppContext context;
    std::unique_ptr<TForm1> window;
};

} // namespace

TEST_F(Keyboard, ArrowsAndDigitsLiftACardThatEnterPlaysAsAClickWould) {
    ASSERT_NO_FATAL_FAILURE(startGameByKeys());
    TableWidget& table = window->table();
    ASSERT_EQ(QApplication::focusWidget(), &table);
    const GameSession& s = context.session;
    press(Qt::Key_F2); // "To Begin"
    waitIdle();
    ASSERT_EQ(s.Turn, TurnState::Seat2ToPlay);
    const int count = s.HandCount[kSeatUser];
    ASSERT_EQ(count, 9);

    const QRect room =
        table.layout().hand[kSeatUser].adjusted(0, -8, 0, -table.layout().cell.height);
    const QImage before = table.grab(room).toImage();
    const struct {
        Qt::Key key;
        int chosen;
    } steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_Left, count},
        {Qt::Key_Right, 1}, {Qt::Key_3, 3},     {Qt::Key_0, 3}, // there is no tenth card
        {Qt::Key_9, 9},     {Qt::Key_Right, 1}, {Qt::Key_2, 2},
    };
    for (const auto& step : steps) {
        press(step.key);
        EXPECT_EQ(table.chosenPosition(), step.chosen) << step.key;
        // A screen reader hears the card that was chosen.
        EXPECT_EQ(table.announcement(),
                  TableAnnouncer::CardName(context.words, s.Hands[kSeatUser].card(step.chosen)));
    }
    // The chosen card shows lifted into the strip above the hand.
    EXPECT_NE(table.grab(room).toImage(), before);

    std::vector<std::pair<bool, CardCode>> clicked;
    QObject::connect(&table, &TableWidget::handClicked,
                     [&clicked](bool right, CardCode c) { clicked.emplace_back(right, c); });
    const CardCode card = s.Hands[kSeatUser].card(2);
    press(Qt::Key_Return);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_FALSE(clicked[0].first);
    EXPECT_EQ(clicked[0].second, card);
    waitIdle();
    EXPECT_EQ(s.HandCount[kSeatUser], count - 1);
    EXPECT_EQ(HandPositionOf(s.Hands[kSeatUser], card), 0);
    // The card left the hand, and with it the choice.
    EXPECT_EQ(table.chosenPosition(), 0);
    EXPECT_EQ(table.grab(room).toImage(), before);
}

TEST_F(Keyboard, KeysTypedIntoTheChatLineStayThere) {
    ASSERT_NO_FATAL_FAILURE(startGameByKeys());
    TableWidget& table = window->table();
    const GameSession& s = context.session;
    // A network game shows the chat line under the table's buttons.
    table.showChat(true);
    QLineEdit* edit = table.chat().edit();
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    for (Qt::Key key : {Qt::Key_3, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Space})
        press(key);
    waitIdle();
    EXPECT_EQ(table.chosenPosition(), 0);
    EXPECT_EQ(s.DealStarted, 1);
    // The buttons' F-keys act from the chat line too.
    press(Qt::Key_F2);
    waitIdle();
    EXPECT_EQ(s.DealStarted, 2);
}

TEST_F(Keyboard, EscapeTheMenuKeyAndShiftF10OpenThePopupWhileF10KeepsTheForecast) {
    ASSERT_NO_FATAL_FAILURE(startGameByKeys());
    QMenu* popup = window->popupMenu();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } opens[] = {{Qt::Key_Escape, Qt::NoModifier},
                 {Qt::Key_Menu, Qt::NoModifier},
                 {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& o : opens) {
        press(o.key, o.modifiers);
        EXPECT_TRUE(popup->isVisible()) << o.key;
        popup->hide();
        window->activateWindow();
    }
    press(Qt::Key_F10);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(window->windowTitle().contains(context.words.Word("Forecast")));
}

TEST_F(Keyboard, PlaysAWholeDealWithKeysOnly) {
    ASSERT_NO_FATAL_FAILURE(startGameByKeys());
    const GameSession& s = context.session;
    TableWidget& table = window->table();
    const int dealt = s.HandCount[kSeatUser];
    bool exhibitTried = false;
    int tries = 0, handBefore = 0, lastTrick = 0;
    QElapsedTimer clock;
    clock.start();
    while (s.Turn != TurnState::DealOver && s.Turn != TurnState::GameOver &&
           clock.elapsed() < 60000) {
        waitIdle();
        ASSERT_EQ(QApplication::focusWidget(), &table);
        if (s.TrickNo != lastTrick) {
            lastTrick = s.TrickNo;
            exhibitTried = false;
        }
        if (s.HandCount[kSeatUser] != handBefore) {
            handBefore = s.HandCount[kSeatUser];
            tries = 0;
        }
        if (s.DealStarted == 1 || s.Turn == TurnState::TrickComplete) {
            press(Qt::Key_Return); // "To Begin", "Ok" to collect the trick
        } else if (offered(TableButton::Second, "ReplaceTheSeven")) {
            press(Qt::Key_F3);
        } else if (s.Turn == TurnState::Seat2ToPlay &&
                   offered(TableButton::First, "ExhibitCombinations") && !exhibitTried) {
            press(Qt::Key_F2);
            exhibitTried = true; // one try at each lead
        } else if (s.Turn == TurnState::LayingOut &&
                   (offered(TableButton::First, "Declare") || tries > s.HandCount[kSeatUser])) {
            press(Qt::Key_F2); // "Declare", or "Cancel" when no card can be laid out
        } else {
            // The next card of the hand; one that may not be played now is refused as a click.
            press(Qt::Key_Right);
            press(Qt::Key_Space);
            ++tries;
        }
    }
    ASSERT_TRUE(s.Turn == TurnState::DealOver || s.Turn == TurnState::GameOver);
    EXPECT_EQ(s.TrickNo, 17);
    EXPECT_EQ(window->table().shownCount(kSeatUser), 0);

    // "Next Round" deals again.
    if (s.Turn == TurnState::DealOver) {
        const int deal = s.DealNo;
        press(Qt::Key_Return);
        waitIdle();
        EXPECT_EQ(s.DealNo, deal + 1);
        EXPECT_EQ(s.HandCount[kSeatUser], dealt);
    }
}

TEST_F(Keyboard, MenuButtonsTakeTabArrowsAndEnter) {
    press(Qt::Key_Space);
    ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
    MenuButtons& buttons = window->findChild<MenuScreen*>()->buttons();
    // No club profile: the focus starts on "New Player".
    ASSERT_EQ(QApplication::focusWidget(), window->newPlayerButton());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focused;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Button11"},  {Qt::Key_Down, Qt::NoModifier, "Button10"},
        {Qt::Key_Right, Qt::NoModifier, "BMode"},   {Qt::Key_Up, Qt::NoModifier, "Button10"},
        {Qt::Key_Left, Qt::NoModifier, "Button11"}, {Qt::Key_Backtab, Qt::ShiftModifier, "Button6"},
        {Qt::Key_Tab, Qt::NoModifier, "Button11"},  {Qt::Key_Tab, Qt::NoModifier, "Button10"},
    };
    for (const auto& step : steps) {
        press(step.key, step.modifiers);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), step.focused);
    }
    EXPECT_EQ(QApplication::focusWidget(), buttons.optionsButton());
    // Enter presses the focused button, as Space does.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QString opened;
        withModal([&] { press(key); },
                  [&](QDialog& d) { opened = QString::fromLatin1(d.metaObject()->className()); });
        EXPECT_EQ(opened.toStdString(), "varko::TFormOptions") << key;
    }
}

// F11 puts the window on the whole screen, without a frame, and back to the size it had, with
// the menu laid out for the size it has.
TEST_F(Keyboard, F11TogglesTheWholeScreenOnTheMenu) {
    const QSize windowed = window->size();
    const QSize whole = window->QWidget::screen()->geometry().size();
    ASSERT_NE(windowed, whole);
    press(Qt::Key_Space);
    ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
    QWidget* menu = window->findChild<MenuScreen*>();
    for (int round = 0; round < 2; ++round) {
        press(Qt::Key_F11);
        QApplication::processEvents();
        EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(window->size(), whole);
        EXPECT_EQ(menu->size(), whole);
        EXPECT_EQ(window->table().layout().scale.table, whole);
        EXPECT_EQ(context.options.windowSize, kWindowFullScreen);
        press(Qt::Key_F11);
        QApplication::processEvents();
        EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(window->size(), windowed);
        EXPECT_EQ(window->table().layout().scale.table, windowed);
    }
}

// Mid-deal, F11 lays the table out for the new size at once: every place the deal shows is drawn
// again where the new layout puts it, the buttons move with it, and a card in flight goes on to
// the new place of its end. The offscreen platform gives the window the whole screen, which is
// larger than the small window, so F11 is a real change of size there.
TEST_F(Keyboard, F11MidDealLaysTheTableOutForTheNewSize) {
    ASSERT_NO_FATAL_FAILURE(startGameByKeys());
    TableWidget& table = window->table();
    const QSize windowed = window->size();
    const QSize whole = window->QWidget::screen()->geometry().size();
    ASSERT_NE(windowed, whole);
    press(Qt::Key_F2); // "To Begin"
    waitIdle();
    ASSERT_EQ(context.session.Turn, TurnState::Seat2ToPlay);
    // The first card flies to the table, slowly enough to be caught on its way.
    context.options.flightSpeed = FlightPacer::kSlowest;
    window->controller().queue().setPacing(true);
    press(Qt::Key_1);
    press(Qt::Key_Return);
    QElapsedTimer clock;
    clock.start();
    while (!table.flying() && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(table.flying());
    const QPoint start = table.flightPosition();
    while (table.flying() && table.flightPosition() == start && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(table.flying());

    auto cloth = [this](const QRect& place) {
        return context.pictures.BackgroundPiece(place).convertToFormat(QImage::Format_RGB32);
    };
    for (const QSize& size : {whole, windowed}) {
        SCOPED_TRACE(size.width());
        press(Qt::Key_F11);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), size);
        EXPECT_EQ(table.size(), size);
        const TableLayout& l = table.layout();
        EXPECT_EQ(l.scale.table, size);
        EXPECT_EQ(table.button(TableButton::First)->geometry(), l.button7);
        EXPECT_EQ(table.button(TableButton::Second)->geometry(), l.button8);
        ASSERT_TRUE(table.flying());
        EXPECT_EQ(table.flightEnd(), l.centre.topLeft() + l.trickPlace[kSeatUser]);
        EXPECT_TRUE(QRect(QPoint(), size).contains(table.flightPosition()));
        // Each place shows the deal at its new place, not the bare cloth.
        const QImage shown = table.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::pair<const char*, QRect> places[] = {
            {"opponent's hand", l.hand[kSeatOpponent]},
            {"own hand", l.hand[kSeatUser]},
            {"opponent's board", l.scoreBoard[kSeatOpponent]},
            {"own board", l.scoreBoard[kSeatUser]},
            {"opponent's plate", l.say[kSeatOpponent]},
            {"own plate", l.say[kSeatUser]},
            {"talon", l.talon},
            {"deal counter", l.dealCounter},
        };
        for (const auto& [name, place] : places)
            EXPECT_NE(shown.copy(place), cloth(place)) << name;
    }
    // The card lands on its trick place as the table now lays it out.
    const QRect landing(table.flightEnd(),
                        QSize(table.layout().cell.width, table.layout().cell.height));
    while (table.flying() && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(table.flying());
    EXPECT_NE(table.grab(landing).toImage().convertToFormat(QImage::Format_RGB32), cloth(landing));
}

// Tab goes round the menu as the screen shows it, column by column from the top, and stops only
// on buttons that show it has the keyboard; Shift+Tab goes the same way back.
TEST(MenuTabOrder, FollowsTheScreenAndEveryStopShowsItsFocus) {
    QTemporaryDir folder;
    QByteArray club = NewClubFile({});
    for (const char* name : {"Ann", "Bob"})
        club = InsertProfile(club,
                             MakeProfileLine(QString::fromLatin1(name), 0, 3, 40,
                                             EncodePassword(QStringLiteral("ab"))),
                             false)
                   .club;
    ASSERT_TRUE(WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.clb")), club));
    AppContext context;
    context.programFolder = folder.path();
    context.words = WordTable::builtIn();
    TForm1 window(context);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_EQ(window.screen(), TForm1::Screen::Menu);

    // Empty profiles are no stops.
    const QStringList cycle = {"Button1",  "Button2", "Button6", "Button11",
                               "Button10", "BMode",   "Button9", "BHistory"};
    auto stops = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QStringList seen;
        for (qsizetype i = 0; i < cycle.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus)
                break;
            seen << focus->objectName();
            auto* button = qobject_cast<TQelCardsButton*>(focus);
            EXPECT_TRUE(
                button && button->isVisible() && button->Kontur() &&
                window.rect().contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size())))
                << focus->objectName().toStdString() << " shows no focus";
            QTest::keyClick(focus, key, modifiers);
        }
        return seen;
    };
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    EXPECT_EQ(stops(Qt::Key_Tab, Qt::NoModifier), cycle);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"))
        << "round again";
    QStringList back = cycle;
    std::reverse(back.begin() + 1, back.end());
    EXPECT_EQ(stops(Qt::Key_Backtab, Qt::ShiftModifier), back);
}

TEST(ClubList, AnAmpersandInANameIsShownNotTakenForAMnemonic) {
    QTemporaryDir folder;
    const QByteArray tom = MakeProfileLine(QStringLiteral("Tom&Jerry"), 0, 3, 40,
                                           EncodePassword(QStringLiteral("ab")));
    WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.clb")),
                  InsertProfile(NewClubFile({}), tom, false).club);
    AppContext context;
    context.programFolder = folder.path();
    context.words = WordTable::builtIn();
    TForm1 window(context);
    window.show();
    QTest::mouseClick(&window, Qt::LeftButton);
    auto* profile = window.findChild<QPushButton*>(QStringLiteral("Button1"));
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->text().startsWith(QStringLiteral("Tom&&Jerry")));
    // With a profile in the club, the keys start on it.
    EXPECT_EQ(window.focusWidget(), profile);
}

TEST_F(Keyboard, F1OpensTheHelpInTheBrowserOrInAWindowOfItsOwn) {
    press(Qt::Key_Space);
    auto* opener = window->findChild<WindowOpener*>();
    ASSERT_NE(opener, nullptr);
    for (bool browserStarts : {true, false}) {
        SCOPED_TRACE(browserStarts);
        QList<QUrl> asked;
        opener->openBrowser = [&](const QUrl& url) {
            asked << url;
            return browserStarts;
        };
        press(Qt::Key_F1);
        ASSERT_EQ(asked.size(), 1);
        const QString page = asked[0].toLocalFile();
        EXPECT_TRUE(page.endsWith(QStringLiteral("help/Varko.html")));
        HelpWindow* help = opener->helpWindow();
        ASSERT_EQ(help != nullptr, !browserStarts);
        if (!help)
            continue;
        EXPECT_TRUE(help->isVisible());
        // No help lies beside the test program: the window says which page it cannot find.
        EXPECT_EQ(help->browser()->toPlainText(), context.words.Word("CantFind") + page);
        QTest::keyClick(help->browser(), Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible());
    }
}

TEST_F(Keyboard, F1InTheOptionsWindowOpensTheHelpAtItsSection) {
    press(Qt::Key_Space);
    auto* opener = window->findChild<WindowOpener*>();
    ASSERT_NE(opener, nullptr);
    QList<QUrl> asked;
    opener->openBrowser = [&](const QUrl& url) {
        asked << url;
        return true;
    };
    test::ModalWatcher modals;
    modals.onModal([](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_F1);
        qobject_cast<QDialog*>(modal)->reject();
    });
    opener->OpenOptions(QSize(1600, 1200));
    modals.stop();
    EXPECT_EQ(modals.seen, QStringList{"varko::TFormOptions"});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].fragment(), QStringLiteral("options"));
}

TEST(HelpWindow, ShowsTheHelpPageAtItsSectionWithTheKeys) {
    const WordTable words = WordTable::builtIn();
    QUrl page = QUrl::fromLocalFile(QStringLiteral(VARKO_APP_DIR "/help/Varko.html"));
    page.setFragment(QStringLiteral("keyboard"));
    HelpWindow help(words, page);
    help.show();
    const QString text = help.browser()->toPlainText();
    for (const char* key : {"F1", "F2", "F3", "Shift+F10", "Escape", "Tab"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(key))) << key;
    // Scrolled down to the section asked for.
    EXPECT_GT(help.browser()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(help.closeButton()->isDefault());
}
