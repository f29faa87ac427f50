// A saved "Large window" opened on screens too small for it: the test starts itself again with
// the screen of each case (the offscreen platform's size and a scale factor must be set before
// the application starts) and the child shows the real main window.

#include "appcontext.h"
#include "tablescale.h"
#include "tablewidget.h"
#include "tform1.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace varko;

namespace {

const char kChildScreen[] = "VARKO_TEST_SCREEN";

TEST(WindowOnScreen, ASavedLargeWindowIsWhollyOnSmallerAndScaledScreens) {
    struct Case {
        int width, height;
        const char* scale;
    };
    const Case cases[] = {{1024, 768, "1"}, {1024, 768, "2"}, {1600, 1200, "2"}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        const QString screen = QStringLiteral("%1x%2").arg(c.width).arg(c.height);
        SCOPED_TRACE(screen.toStdString() + " at scale " + c.scale);
        const QString config = dir.filePath(screen + QStringLiteral(".json"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"screens": [{"name": "S", "x": 0, "y": 0, "width": %1,
                   "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(c.width)
                       .arg(c.height)
                       .toUtf8());
        file.close();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") + config);
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(c.scale));
        env.insert(QLatin1String(kChildScreen), screen);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=WindowOnScreenChild.*")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // A child that skipped would pass without looking at a window.
        EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
        EXPECT_FALSE(output.contains(QLatin1String("SKIPPED"))) << output.toStdString();
    }
}

TEST(WindowOnScreenChild, LargeWindow) {
    if (!qEnvironmentVariableIsSet(kChildScreen))
        GTEST_SKIP() << "run by WindowOnScreen with the screen of a case";
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The screen the case asked for, in device pixels.
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    ASSERT_EQ(QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height()),
              qEnvironmentVariable(kChildScreen));

    AppContext context;
    context.words = WordTable::builtIn();
    context.options.windowSize = kWindowLarge;
    TForm1 window(context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect available = screen->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    EXPECT_EQ(context.options.windowSize, FittingWindowSize(kWindowLarge, available.size()));
    // The table fills the window it was given.
    EXPECT_EQ(window.table().size(), window.size());
}

} // namespace
