// The menu screen's decorations: the caption's colour variants, the ticking lights and
// animations, and what the online icons say and do.

#include "appcontext.h"
#include "balloonhint.h"
#include "dresswindow.h"
#include "infocounterpicture.h"
#include "menuicons.h"
#include "menuscreen.h"
#include "tablelayout.h"
#include "tformspeed.h"
#include "windowlook.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// Each test gets a bare 760 by 500 window holding a menu built on the context's options, words and
// pictures, so a test sets an option through the context and reads back what the menu wrote there.
class MenuScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        context.words = WordTable::builtIn();
        context.pictures.setScale(TableScale::forWindowSize(1));
        window.resize(760, 500);
        // The menu is parented to the window, which deletes it; the raw pointer is only a handle.
        menu = new MenuScreen(context.options, context.words, context.pictures, &window);
        menu->setScale(TableScale::forWindowSize(1));
        window.show();
    }

    AppContext context;
    QWidget window;
    MenuScreen* menu = nullptr;
};

} // namespace

// Colours run from 1 to 7 and wrap: starting at 6, one click gives 7 and the next gives 1, not 8
// or 0.
TEST_F(MenuScreenTest, ClickingTheCaptionCyclesTheSevenTitleColours) {
    context.options.titleColour = 6;
    const QPoint caption = menu->captionRect().center();
    QTest::mouseClick(menu, Qt::LeftButton, {}, caption);
    EXPECT_EQ(context.options.titleColour, 7);
    QTest::mouseClick(menu, Qt::LeftButton, {}, caption);
    EXPECT_EQ(context.options.titleColour, 1);
}

// From a fresh menu, ten ticks move the lights one phase, and five more ticks move the animation
// one frame.
TEST_F(MenuScreenTest, LightsRunAndAnimationsFollowTheSwitch) {
    for (int i = 0; i < 10; ++i)
        menu->tick();
    EXPECT_EQ(menu->lightPhase(), 1);
    const int frame = menu->animationFrame();
    for (int i = 0; i < 5; ++i)
        menu->tick();
    EXPECT_EQ(menu->animationFrame(), frame + 1);

    // Only refresh makes the menu take up the switched option; twenty ticks later the frame is
    // still 0.
    context.options.gifAnimation = false;
    menu->refresh();
    for (int i = 0; i < 20; ++i)
        menu->tick();
    EXPECT_EQ(menu->animationFrame(), 0) << "a still picture does not move";
}

// Hovering adds a BalloonHint child to the menu, and a click on the same point emits iconClicked
// once, carrying the icon under the pointer.
TEST_F(MenuScreenTest, IconsShowTheirHintAndReportClicks) {
    QSignalSpy clicked(menu, &MenuScreen::iconClicked);
    const QPoint tournament = menu->iconRect(MenuScreen::Icon::Tournament).center();
    QTest::mouseMove(menu, tournament);
    auto* hint = menu->findChild<BalloonHint*>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->title(), QStringLiteral("Online-Tournament"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, tournament);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].value<MenuScreen::Icon>(), MenuScreen::Icon::Tournament);
}

// Home, Games and Support give an empty message on click, while the online icons name why they
// cannot be used.
TEST(MenuIcons, WhatAClickSays) {
    const WordTable words = WordTable::builtIn();
    using Icon = MenuScreen::Icon;
    struct Case {
        Icon icon;
        const char* message;
    };
    const Case cases[] = {
        {Icon::Tournament, "Log in to your account!"},
        {Icon::Statistics, "Statistics are temporarily unavailable!"},
        {Icon::Download, "Download is temporarily unavailable!"},
        {Icon::Chat, "Chat is temporarily unavailable!"},
        {Icon::Home, ""},
        {Icon::Games, ""},
        {Icon::Support, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuIconMessage(c.icon, words), QString::fromUtf8(c.message));
    // The account lamp's hint follows the account's state; icons that open a window do not
    // call themselves unavailable.
    EXPECT_EQ(MenuIconHint(Icon::Account, 3, words).text,
              QStringLiteral("There is a game on the rating!"));
    // The second argument is the state the hint is chosen by: 3 gives the account lamp's
    // rating-game text, 1 gives the tournament's log-in request.
    EXPECT_EQ(MenuIconHint(Icon::Tournament, 1, words).text,
              QStringLiteral("Log in to your account!"));
    for (Icon icon : {Icon::Statistics, Icon::Tournament, Icon::Download})
        EXPECT_FALSE(MenuIconHint(icon, 2, words).text.contains(QStringLiteral("unavailable")));
}

// The cases fit kind = (seconds since midnight / 10) mod 7 + 1: at 0:01:10 that is 7 mod 7 + 1 =
// 1, and at 12:00:45 it is 4324 mod 7 + 1 = 6.
TEST(InfoCounter, EveryTenSecondsTheNextOfItsSevenKinds) {
    struct Case {
        QTime at;
        int kind;
    };
    const Case cases[] = {
        {QTime(0, 0, 0), 1}, {QTime(0, 0, 9), 1},  {QTime(0, 0, 10), 2},  {QTime(0, 0, 59), 6},
        {QTime(0, 1, 0), 7}, {QTime(0, 1, 10), 1}, {QTime(12, 0, 45), 6}, // 43245 s: the kinds run
                                                                          // on across the minutes
    };
    for (const Case& c : cases)
        EXPECT_EQ(InfoCounterKind(c.at), c.kind) << c.at.toString().toStdString();
}

// The clocks only show at window size 4, so picture store, window and menu are all moved to that
// scale first.
TEST_F(MenuScreenTest, TheClockBlinksWithTheSecondAndTheCounterFollowsTheTime) {
    const TableScale large = TableScale::forWindowSize(4);
    context.pictures.setScale(large);
    window.resize(large.table);
    menu->setScale(large);
    ASSERT_TRUE(menu->showsClocks());
    // 20 ms ticks across the middle and the end of a second: the colon comes and goes on time.
    menu->tick(QTime(9, 5, 0, 480));
    const QImage plain = menu->clockPicture();
    // The colon is still off at exactly 500 ms and on at 520 ms, then off again when the next
    // second starts.
    menu->tick(QTime(9, 5, 0, 500));
    EXPECT_EQ(menu->clockPicture(), plain);
    menu->tick(QTime(9, 5, 0, 520));
    const QImage colon = menu->clockPicture();
    EXPECT_NE(colon, plain);
    menu->tick(QTime(9, 5, 1, 0));
    EXPECT_EQ(menu->clockPicture(), plain);
    menu->tick(QTime(9, 6, 0, 0));
    EXPECT_NE(menu->clockPicture(), plain) << "a new minute";

    // 65 seconds is the sixth ten-second step, so the counter stands at kind 7.
    menu->tick(QTime(0, 1, 5));
    EXPECT_EQ(menu->counterKind(), 7);
}

// With purple windows and animation on, the dressed window's icon interval follows the speed
// slider, 95 ms at speed 2 and shorter as the speed rises.
TEST(SpeedWindow, ThePurpleIconAnimationRunsAtThePaceOfTheSpeed) {
    AppContext context;
    context.words = WordTable::builtIn();
    context.graphics = WindowGraphics(QStringLiteral(VARKO_APP_DIR));
    context.options.purpleWindows = true;
    context.options.gifAnimation = true;
    context.options.flightSpeed = 2;
    TFormSpeed speed(context.options.flightSpeed, context.words, context.pictures);
    // DressWindow returns the look it puts on the speed window, and the test reads the design and
    // the interval from it.
    WindowLook* look =
        DressWindow(context, speed, {QStringLiteral("Speed"), QStringLiteral("Speed")});
    ASSERT_EQ(look->design(), WindowDesign::Purple);
    speed.show();
    EXPECT_EQ(look->iconInterval(), 95);
    const std::pair<int, int> paces[] = {{1, 110}, {3, 80}, {4, 65}, {5, 40}, {6, 25}};
    for (auto [value, ms] : paces) {
        speed.trackBar()->setValue(value);
        EXPECT_EQ(look->iconInterval(), ms) << "speed " << value;
    }
}

// The same kind, value and symbol are drawn twice, once with a 16 by 11 blue flag, to see where
// the flag lands.
TEST_F(MenuScreenTest, TheCounterShowsTheBestPlayersFlagBesideItsSymbol) {
    InfoCounterPicture plain, flagged;
    const QRect area(0, 0, kLocalClockWidth, kLocalClockHeight);
    plain.place(area, context.pictures);
    flagged.place(area, context.pictures);
    QImage flag(16, 11, QImage::Format_ARGB32);
    flag.fill(Qt::blue);
    plain.draw(context.pictures, 3, 1234, QStringLiteral("Windows"));
    flagged.draw(context.pictures, 3, 1234, QStringLiteral("Windows"), flag);
    // The flag shows inside this 16 by 16 square beside the symbol, and its middle pixel at 37, 17
    // is pure blue.
    const QRect beside(30, 10, 16, 16);
    EXPECT_NE(plain.image().copy(beside), flagged.image().copy(beside));
    EXPECT_EQ(flagged.image().pixelColor(37, 17), QColor(Qt::blue));
    // Elsewhere the two are the same picture.
    EXPECT_EQ(plain.image().copy(0, 30, area.width(), area.height() - 30),
              flagged.image().copy(0, 30, area.width(), area.height() - 30));
}
