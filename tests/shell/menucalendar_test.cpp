// The calendar pictures on the real main window's menu screen, driven by its `TimerCal`.

#include "appcontext.h"
#include "menucalendar.h"
#include "menuscreen.h"
#include "tform1.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// Fixture that opens the real main window on its menu screen and reaches the two calendar labels
// by their object names, so each test can set the calendar's day and step its timer by hand.
class MenuCalendarTest : public ::testing::Test {
  protected:
    void open(const QString& libraryFolder) {
        context.words = WordTable::builtIn();
        context.pictures.setProgramFolder(libraryFolder);
        window = std::make_unique<TForm1>(context);
        window->show();
        // The window starts on its intro screen, and the calendar labels are only checked once the
        // menu screen is up.
        QTest::mouseClick(window.get(), Qt::LeftButton); // leaves the intro
        ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
        menu = window->findChild<MenuScreen*>();
        ASSERT_NE(menu, nullptr);
        left = window->findChild<QLabel*>(QStringLiteral("ImCalL"));
        right = window->findChild<QLabel*>(QStringLiteral("ImCalR"));
        ASSERT_TRUE(left && right);
    }

    // The calendar's day moves on; the next tick of `TimerCal` notices.
    void setDay(QDate day) {
        // Replacing the calendar's clock takes effect only on the next tick, so the tick is fired
        // at once to rebuild the pictures for that day.
        menu->calendar().today = [day] { return day; };
        fireTimerCal();
    }

    void fireTimerCal() {
        QTimer* timer = window->findChild<QTimer*>(QStringLiteral("TimerCal"));
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->interval(), 10000);
        EXPECT_TRUE(timer->isActive());
        // Emitting `timeout` directly runs the tick synchronously instead of waiting the
        // ten-second interval checked above.
        QMetaObject::invokeMethod(timer, "timeout");
    }

    AppContext context;
    std::unique_ptr<TForm1> window;
    MenuScreen* menu = nullptr;
    QLabel* left = nullptr;
    QLabel* right = nullptr;
};

} // namespace

TEST_F(MenuCalendarTest, PicturesStandBesideTheTitleAndTheTimerCyclesTheRightOne) {
    open(QStringLiteral(VARKO_APP_DIR));
    setDay(QDate(2026, 4, 12)); // Orthodox Easter, a flight's anniversary, Cosmonautics Day
    ASSERT_TRUE(left->isVisible());
    ASSERT_TRUE(right->isVisible());
    // Both pictures share the same top and size and differ only in x, 150 for the left and 550 for
    // the right.
    EXPECT_EQ(left->geometry(), QRect(150, 95, 60, 100));
    EXPECT_EQ(right->geometry(), QRect(550, 95, 60, 100));
    EXPECT_EQ(left->toolTip(), QStringLiteral("Aries"));
    EXPECT_FALSE(left->pixmap().isNull());

    // The current right picture is recorded first, then four ticks follow. The fifth entry equals
    // the first, so on this day the right picture cycles through four entries and wraps.
    QStringList seen{right->toolTip()};
    for (int i = 0; i < 4; ++i) {
        fireTimerCal();
        seen.append(right->toolTip());
    }
    EXPECT_EQ(seen,
              (QStringList{"Year Of The Horse", "First human flight into space (65-th anniversary)",
                           "Cosmonautics Day (Russian Festival)", "Easter (The Orthodox holiday)",
                           "Year Of The Horse"}));
    EXPECT_EQ(left->toolTip(), QStringLiteral("Aries")) << "the left picture stays";

    // A hint that is up while the picture changes under the mouse names the new picture.
    right->setAttribute(Qt::WA_UnderMouse);
    // The label is marked as under the mouse so the open hint counts as belonging to it when the
    // next tick swaps the picture.
    QToolTip::showText(right->mapToGlobal(QPoint(5, 5)), right->toolTip(), right);
    ASSERT_TRUE(QToolTip::isVisible());
    fireTimerCal();
    EXPECT_EQ(QToolTip::text(), right->toolTip());
    EXPECT_EQ(right->toolTip(),
              QStringLiteral("First human flight into space (65-th anniversary)"));
    QToolTip::hideText();
}

TEST_F(MenuCalendarTest, ADayWithoutEntriesShowsTheYearOnlyAndANewDayIsBuiltAfresh) {
    open(QStringLiteral(VARKO_APP_DIR));
    setDay(QDate(2026, 12, 13));
    // With no entries on this day, the calendar builds just two pictures: the left sign and the
    // right one showing only the year.
    EXPECT_EQ(menu->calendar().pictures().count, 2);
    fireTimerCal();
    EXPECT_EQ(right->toolTip(), QStringLiteral("Year Of The Horse"));
    EXPECT_EQ(left->toolTip(), QStringLiteral("Sagittarius"));
    // Past midnight into a holiday, noticed by the next tick whenever it comes.
    setDay(QDate(2026, 12, 24));
    // The tick inside `setDay` has already rebuilt the pictures, so the left sign changes at once.
    // The right picture reaches the holiday only on the following tick.
    EXPECT_EQ(left->toolTip(), QStringLiteral("Capricorn"));
    fireTimerCal();
    EXPECT_EQ(right->toolTip(), QStringLiteral("Christmas Eve (Catholic feast)"));
}

TEST_F(MenuCalendarTest, WithoutTheLibraryNoCalendarShows) {
    QTemporaryDir empty;
    // The program folder points into an empty temporary directory, so the calendar finds no
    // pictures and stays hidden.
    open(empty.path() + QStringLiteral("/program"));
    fireTimerCal();
    EXPECT_FALSE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
    EXPECT_FALSE(menu->calendar().shown());
}
