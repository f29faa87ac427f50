// Deals recorded as GIF pictures by the real main window, offscreen: the files a scripted deal
// leaves in "GIFGame", read back by giflib's decoder and by Qt's reader.

#include "appcontext.h"
#include "decodedgif.h"
#include "gamecontroller.h"
#include "gifrecorder.h"
#include "menuscreen.h"
#include "playthrough.h"
#include "scripteddriver.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformpassword.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace varko;
using varko::test::DecodeGif;

namespace {

class GifRecording : public ::testing::Test {
  protected:
    void open(bool saveGifs) {
        context.words = WordTable::builtIn();
        context.programFolder = dir.path();
        context.options.flightSpeed = 6;
        context.options.saveGifs = saveGifs;
        context.options.gifDelay = 250;
        window = std::make_unique<TForm1>(context);
        window->confirm = [](const QString&) { return true; };
        window->show();
        QTest::mouseClick(window.get(), Qt::LeftButton); // leaves the intro
        test::StartNewPlayerGame(*window);
        ASSERT_EQ(window->screen(), TForm1::Screen::Table);
        window->controller().queue().setPacing(false);
        waitIdle();
    }

    void waitIdle() {
        QElapsedTimer clock;
        clock.start();
        while (window->controller().queue().busy() && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Plays the deal to its end; after every move the recording takes a sample, as TimerGIF
    // does while the deal is shown.
    void playDeal() {
        const GameSession& s = context.session;
        QPushButton* first = window->table().button(TableButton::First);
        ScriptedDriver user(window->controller().engine(), 7);
        user.seat1Player = [this] { window->controller().tick(); };
        for (int i = 0; i < 2000 && s.Turn != TurnState::DealOver && s.Turn != TurnState::GameOver;
             ++i) {
            waitIdle();
            if (s.DealStarted == 1 || s.Turn == TurnState::TrickComplete)
                QTest::mouseClick(first, Qt::LeftButton);
            else
                user.step();
            waitIdle();
            window->gifRecorder().CaptureFrame();
        }
        waitIdle();
    }

    QStringList files() const {
        return QDir(dir.filePath(QStringLiteral("GIFGame")))
            .entryList({QStringLiteral("*.gif")}, QDir::Files, QDir::Name);
    }
    QString file(const QString& name) const {
        return dir.filePath(QStringLiteral("GIFGame/") + name);
    }

    QTemporaryDir dir;
    AppContext context;
    std::unique_ptr<TForm1> window;
};

const QRgb kRecordingCloth = qRgb(0x1e, 0x6c, 0x38);

} // namespace

TEST_F(GifRecording, ADealGivesAFileThatDecodersRead) {
    open(true);
    GifRecorder& recorder = window->gifRecorder();
    ASSERT_TRUE(recorder.recording());
    EXPECT_EQ(context.pictures.Background().pixel(200, 200), kRecordingCloth);
    // The pictures the table showed, each change once: what the file must hold, in order.
    std::vector<QImage> shown;
    recorder.grabber = [&] {
        const QImage now = window->table().grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (shown.empty() || shown.back() != now)
            shown.push_back(now);
        return now;
    };
    // Ten seconds of a table waiting for "To Begin".
    const int before = recorder.frameCount();
    for (int i = 0; i < 100; ++i)
        recorder.CaptureFrame();
    EXPECT_EQ(recorder.frameCount(), before);

    playDeal();
    EXPECT_FALSE(recorder.recording());
    recorder.waitForFiles();
    ASSERT_EQ(files().size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}\.\d\d\.\d\d-\d\d\.\d\d\.\d\d\.gif$)"))
                    .match(files()[0])
                    .hasMatch())
        << files()[0].toStdString();

    const auto gif = DecodeGif(file(files()[0]));
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->signature, "GIF89a");
    EXPECT_EQ(gif->screen, window->table().size());
    const size_t count = gif->frames.size();
    ASSERT_GT(count, 20u);
    ASSERT_LE(count, 250u);
    // The first sample above saw the table of the first frame.
    EXPECT_EQ(count, std::min<size_t>(shown.size(), 250));
    for (size_t k = 0; k < count; ++k) {
        if (k > 0) {
            EXPECT_NE(gif->frames[k], gif->frames[k - 1]) << "frame " << k;
        }
        EXPECT_EQ(gif->delays[k], k + 1 == count ? 500 : 25) << "frame " << k;
        // In the order the table showed them, each close to the picture it was made from.
        EXPECT_LT(varko::test::MeanDifference(gif->frames[k], shown[k]), 2.0) << "frame " << k;
    }

    QImageReader qt(file(files()[0]));
    EXPECT_EQ(qt.imageCount(), int(count));
    int read = 0;
    while (qt.canRead() && !qt.read().isNull())
        ++read;
    EXPECT_EQ(read, int(count));

    // Leaving for the menu brings the table's own background back and writes nothing more.
    window->QuitClick();
    waitIdle();
    recorder.waitForFiles();
    EXPECT_EQ(files().size(), 1);
    EXPECT_NE(context.pictures.Background().pixel(200, 200), kRecordingCloth);
}

TEST_F(GifRecording, ClosingDuringADealSavesWhatWasRecorded) {
    open(true);
    ASSERT_TRUE(window->gifRecorder().recording());
    window->close();
    // As when the program ends: the window goes, and the file is finished first.
    window.reset();
    ASSERT_EQ(files().size(), 1);
    const auto gif = DecodeGif(file(files()[0]));
    ASSERT_TRUE(gif);
    ASSERT_GE(gif->frames.size(), 1u);
    EXPECT_EQ(gif->delays.back(), 500);
}

TEST_F(GifRecording, TwoDealsInOneSecondGiveTwoFiles) {
    open(true);
    GifRecorder& recorder = window->gifRecorder();
    recorder.FinishRecording();
    recorder.waitForFiles();
    // A file of this second already exists, and one more is being written when the next ends.
    int shade = 0;
    recorder.grabber = [&shade] {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(shade++, 0, 0));
        return picture;
    };
    for (int deal = 0; deal < 2; ++deal) {
        recorder.StartRecording();
        recorder.FinishRecording();
    }
    recorder.waitForFiles();
    const QStringList names = files();
    ASSERT_EQ(names.size(), 3);
    // The files of one second: the plain name, then "-2", "-3".
    QMap<QString, QStringList> bySecond;
    for (const QString& name : names)
        bySecond[name.left(19)].append(name.mid(19));
    for (auto it = bySecond.begin(); it != bySecond.end(); ++it) {
        QStringList expected{QStringLiteral(".gif")};
        for (int n = 2; n <= it->size(); ++n)
            expected.append(QStringLiteral("-%1.gif").arg(n));
        QStringList suffixes = *it;
        suffixes.sort();
        expected.sort();
        EXPECT_EQ(suffixes, expected) << it.key().toStdString();
    }
    for (const QString& name : names)
        EXPECT_TRUE(DecodeGif(file(name))) << name.toStdString();
}

TEST_F(GifRecording, TheLeftMenuAnimationMakesWayForThePlate) {
    open(true);
    auto* menu = window->findChild<MenuScreen*>();
    ASSERT_NE(menu, nullptr);
    GifRecorder& recorder = window->gifRecorder();
    std::optional<bool> written;
    QObject::connect(&recorder, &GifRecorder::fileWritten,
                     [&](const QString&, bool) { written = menu->leftAnimationHidden(); });
    EXPECT_FALSE(menu->leftAnimationHidden());
    recorder.FinishRecording();
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("GifPlate"))->isVisible());
    EXPECT_TRUE(menu->leftAnimationHidden());
    recorder.waitForFiles();
    ASSERT_TRUE(written.has_value());
    EXPECT_FALSE(menu->leftAnimationHidden()) << "the animation comes back with the plate gone";
}

// Deals are recorded only in the small window: F11 mid-deal saves what was recorded and shows the
// table's own cloth, and the small window records the deals after it again.
TEST_F(GifRecording, TheWholeScreenEndsTheRecordingAndTheSmallWindowTakesItUpAgain) {
    open(true);
    GifRecorder& recorder = window->gifRecorder();
    ASSERT_TRUE(recorder.recording());
    QTest::keyClick(window.get(), Qt::Key_F11);
    ASSERT_EQ(context.options.windowSize, kWindowFullScreen);
    EXPECT_FALSE(recorder.recording());
    EXPECT_FALSE(context.engineSettings.saveGifs);
    EXPECT_NE(context.pictures.Background().pixel(200, 200), kRecordingCloth);
    recorder.waitForFiles();
    EXPECT_EQ(files().size(), 1);
    QTest::keyClick(window.get(), Qt::Key_F11);
    ASSERT_EQ(context.options.windowSize, kWindowSmall);
    EXPECT_TRUE(context.engineSettings.saveGifs);
}

TEST_F(GifRecording, RecordingOffWritesNothing) {
    open(false);
    EXPECT_FALSE(window->gifRecorder().recording());
    EXPECT_NE(context.pictures.Background().pixel(200, 200), kRecordingCloth);
    playDeal();
    window->QuitClick();
    window->gifRecorder().waitForFiles();
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("GIFGame"))).exists());
}

TEST_F(GifRecording, AFileThatCannotBeWrittenIsReported) {
    open(true);
    // A file where the folder should be: neither the folder nor the recording can be made.
    QFile blocker(dir.filePath(QStringLiteral("GIFGame")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    GifRecorder& recorder = window->gifRecorder();
    std::optional<bool> reported;
    QObject::connect(&recorder, &GifRecorder::fileWritten,
                     [&reported](const QString&, bool ok) { reported = ok; });
    QString message;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    closer.start(10);
    recorder.FinishRecording();
    recorder.waitForFiles();
    ASSERT_TRUE(reported.has_value());
    EXPECT_FALSE(*reported);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Can`t save the GIF: ")))
        << message.toStdString();
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("GifPlate"))->isVisible());
}
