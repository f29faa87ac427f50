// The main window's first frame is the intro alone: the pictures of the menu and the table are
// loaded once that frame is on the screen, or as soon as something needs them before. The
// intro's own picture is read off the window's thread.

#include "appcontext.h"
#include "introscreen.h"
#include "tablewidget.h"
#include "tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using namespace varko;

namespace {

class StartUp : public ::testing::Test {
  protected:
    void SetUp() override { context.words = WordTable::builtIn(); }

    // The table laid out and clothed at the window's size, as the menu and the table need it.
    void expectPicturesLoaded(TForm1& window) {
        EXPECT_FALSE(context.pictures.Background().isNull());
        EXPECT_EQ(window.table().layout().scale.table, window.size());
    }

    AppContext context;
};

TEST_F(StartUp, ThePicturesFollowTheIntrosFirstFrameOnTheScreen) {
    TForm1 window(context);
    int shown = 0;
    QObject::connect(&window, &TForm1::introShown, [&] { ++shown; });
    window.show();
    // Showing paints the intro at once; the pictures wait for that frame to be on the screen.
    EXPECT_TRUE(context.pictures.Background().isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QElapsedTimer clock;
    clock.start();
    while (shown == 0 && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(shown, 1);
    expectPicturesLoaded(window);
    // The intro's later frames start nothing again.
    window.repaint();
    QApplication::processEvents();
    EXPECT_EQ(shown, 1);
}

TEST_F(StartUp, LeavingTheIntroEarlyShowsTheMenuWithItsPictures) {
    TForm1 window(context);
    ASSERT_TRUE(context.pictures.Background().isNull());
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_EQ(window.screen(), TForm1::Screen::Menu);
    expectPicturesLoaded(window);
}

// The intro's picture, read before the window was built (the wide one here) or by the window
// itself (the narrow one), is on the frame, not the plain cloth that stands in for a missing one.
TEST(IntroPicture, IsOnTheFrameWhetherReadEarlyOrByTheWindow) {
    IntroScreen::StartReading(true);
    for (int size : {kWindowAverage1, kWindowSmall}) {
        SCOPED_TRACE(size);
        QWidget host;
        IntroScreen intro(&host);
        intro.setScale(TableScale::forWindowSize(size));
        const QImage frame = intro.grab().toImage();
        ASSERT_EQ(frame.width(), intro.width());
        QSet<QRgb> colours;
        for (int y = 0; y < frame.height(); y += 5)
            for (int x = 0; x < frame.width(); x += 5)
                colours.insert(frame.pixel(x, y));
        // The cloth and the gleam over it give a few dozen colours, the picture thousands.
        EXPECT_GT(colours.size(), 1000);
    }
}

} // namespace
