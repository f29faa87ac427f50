// The menu screen's decorations: the caption's colour variants, the ticking lights and
// animations, and what the online icons say and do.

#include "appcontext.h"
#include "balloonhint.h"
#include "menuicons.h"
#include "menuscreen.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace varko;

namespace {

class MenuScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        context.words = WordTable::builtIn();
        context.pictures.setScale(TableScale::forWindowSize(1));
        window.resize(760, 500);
        menu = new MenuScreen(context, &window);
        menu->setScale(TableScale::forWindowSize(1));
        window.show();
    }

    AppContext context;
    QWidget window;
    MenuScreen* menu = nullptr;
};

} // namespace

TEST_F(MenuScreenTest, ClickingTheCaptionCyclesTheSevenTitleColours) {
    context.options.titleColour = 6;
    const QPoint caption = menu->captionRect().center();
    QTest::mouseClick(menu, Qt::LeftButton, {}, caption);
    EXPECT_EQ(context.options.titleColour, 7);
    QTest::mouseClick(menu, Qt::LeftButton, {}, caption);
    EXPECT_EQ(context.options.titleColour, 1);
}

TEST_F(MenuScreenTest, LightsRunAndAnimationsFollowTheSwitch) {
    for (int i = 0; i < 10; ++i)
        menu->tick();
    EXPECT_EQ(menu->lightPhase(), 1);
    const int frame = menu->animationFrame();
    for (int i = 0; i < 5; ++i)
        menu->tick();
    EXPECT_EQ(menu->animationFrame(), frame + 1);

    context.options.gifAnimation = false;
    menu->refresh();
    for (int i = 0; i < 20; ++i)
        menu->tick();
    EXPECT_EQ(menu->animationFrame(), 0) << "a still picture does not move";
}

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

TEST(MenuIcons, WhatAClickSays) {
    const WordTable words = WordTable::builtIn();
    using Icon = MenuScreen::Icon;
    struct Case {
        Icon icon;
        const char* message;
    };
    const Case cases[] = {
        {Icon::Tournament, "Log in to your account!"},
        {Icon::Statistics, "Statistics is temporarily unavailable!"},
        {Icon::Chat, "Chat is temporarily unavailable!"},
        {Icon::Home, ""},
        {Icon::Games, ""},
        {Icon::Support, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuIconMessage(c.icon, words), QString::fromUtf8(c.message));
    // The account lamp's hint follows the account's state.
    EXPECT_EQ(MenuIconHint(Icon::Account, 3, words).text,
              QStringLiteral("There is a game on the rating!"));
}
