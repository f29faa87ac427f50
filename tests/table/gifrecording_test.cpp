// GIF recordings: the encoder read back by giflib's decoder and Qt's reader, the frames a recording
// keeps, and the names of its files.

#include "colourquantiser.h"
#include "decodedgif.h"
#include "gamerecording.h"
#include "gifencoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varko;
using varko::test::DecodeGif;

namespace {

QImage filled(QSize size, QColor colour) {
    // Only a colour with alpha gets an alpha format, so opaque fills stay RGB32 like the expected
    // screens they are compared with.
    QImage image(size, colour.alpha() < 255 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QString writeTemp(const QTemporaryDir& dir, const QByteArray& bytes) {
    // Every call writes the same name, `a.gif`, so each test uses its own QTemporaryDir. The
    // directory is removed with its files when the test's `dir` goes out of scope, which is why it
    // must outlive the decoding.
    const QString path = dir.filePath(QStringLiteral("a.gif"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// n & (n - 1) clears the lowest set bit, so the result is zero only for powers of two: 8 & 7 = 0,
// but 6 & 5 = 4. Requiring n >= 2 rejects 0 and 1, so a palette needs at least two entries.
bool powerOfTwo(int n) {
    return n >= 2 && (n & (n - 1)) == 0;
}

} // namespace

TEST(GifEncoder, FramesComposeInOrderWithTheirDelays) {
    const QSize screen(40, 30);
    QImage first = filled(screen, QColor(200, 30, 30));
    QPainter(&first).fillRect(QRect(5, 5, 10, 10), QColor(20, 40, 220));
    std::vector<GifFrame> frames{
        {first, {0, 0}, 250},
        {filled({8, 6}, QColor(10, 200, 10)), {10, 5}, 250},
        // Reaches past the right and bottom edges: only the part on the screen is kept.
        {filled({10, 10}, Qt::white), {35, 25}, 250},
        // See-through pixels leave the screen as it was.
        {filled({20, 2}, Qt::transparent), {0, 14}, 5000},
    };
    // The one opaque pixel of the see-through strip, at (3, 1), lands at screen pixel (3, 14 + 1).
    // It is the only change that strip makes.
    frames.back().picture.setPixel(3, 1, qRgba(250, 250, 0, 255));
    QImage expected = first;
    std::vector<QImage> screens{expected};
    QPainter(&expected).fillRect(QRect(10, 5, 8, 6), QColor(10, 200, 10));
    screens.push_back(expected);
    QPainter(&expected).fillRect(QRect(35, 25, 10, 10), Qt::white);
    screens.push_back(expected);
    expected.setPixel(3, 15, qRgb(250, 250, 0));
    screens.push_back(expected);

    QTemporaryDir dir;
    const QString path = writeTemp(dir, EncodeGifAnimation(screen, frames));
    const auto gif = DecodeGif(path);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->signature, "GIF89a");
    EXPECT_TRUE(gif->loops);
    EXPECT_EQ(gif->screen, screen);
    // Delays are stored in hundredths of a second: 250 ms becomes 25 and 5000 ms becomes 500.
    EXPECT_EQ(gif->delays, (std::vector<int>{25, 25, 25, 500}));
    ASSERT_EQ(gif->frames.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(gif->frames[k], screens[k]) << "frame " << k;
        EXPECT_TRUE(powerOfTwo(gif->paletteSizes[k])) << gif->paletteSizes[k];
    }

    QImageReader qt(path);
    EXPECT_EQ(qt.imageCount(), 4);
    EXPECT_EQ(qt.read().convertToFormat(QImage::Format_RGB32), screens[0]);
    EXPECT_EQ(qt.nextImageDelay(), 250);

    // With no frames the encoder returns no bytes at all, not even a header.
    EXPECT_TRUE(EncodeGifAnimation(screen, {}).isEmpty());
}

// The picture has 256 * 64 = 16384 distinct colours, so the palette is full at 256 entries and the
// decoded frame may differ only slightly on average.
TEST(GifEncoder, ManyColoursStayCloseToTheSource) {
    // 16384 shades: far more than one palette holds.
    QImage picture(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            picture.setPixel(x, y, qRgb(x, y * 4, 255 - x / 2));
    const IndexedPicture indexed = QuantisePicture(picture);
    EXPECT_EQ(indexed.palette.size(), 256u);

    QTemporaryDir dir;
    const auto gif =
        DecodeGif(writeTemp(dir, EncodeGifAnimation(picture.size(), {{picture, {}, 100}})));
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->frames.size(), 1u);
    EXPECT_LT(varko::test::MeanDifference(gif->frames[0], picture), 4.0);
}

// start sets the delay between frames. Each copy() is a separate image with equal pixels, so an
// unchanged picture is recognised by its content.
TEST(GameRecording, AnUnchangedTableAddsNoFrame) {
    GameRecording recording;
    recording.start(250);
    const QImage table = filled({60, 40}, Qt::darkGreen);
    EXPECT_TRUE(recording.CaptureFrame(table));
    // Ten seconds of samples of the same picture, each a copy of its own.
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(recording.CaptureFrame(table.copy()));
    EXPECT_EQ(recording.frameCount(), 1);

    QImage moved = table.copy();
    moved.setPixel(17, 9, qRgb(255, 0, 0));
    EXPECT_TRUE(recording.CaptureFrame(moved));
    const std::vector<GifFrame> frames = recording.finish();
    ASSERT_EQ(frames.size(), 2u);
    // Only the pixel that changed is stored.
    EXPECT_EQ(frames[1].at, QPoint(17, 9));
    EXPECT_EQ(frames[1].picture.size(), QSize(1, 1));
    EXPECT_EQ(frames[1].picture.pixel(0, 0), qRgb(255, 0, 0));
    // The first frame gets the interval from start, and the last frame rests for kLastFrameMs.
    // After finish the recording no longer runs and refuses new captures.
    EXPECT_EQ(frames[0].delayMs, 250);
    EXPECT_EQ(frames[1].delayMs, GameRecording::kLastFrameMs);
    EXPECT_FALSE(recording.running());
    EXPECT_FALSE(recording.CaptureFrame(moved));
}

// All 260 pictures differ, since i is the blue channel. Only the first 250 are kept, so the last
// one kept is i = 249, and it rests for 5000 ms.
TEST(GameRecording, KeepsAtMost250FramesAndRestsOnTheLast) {
    GameRecording recording;
    recording.start(1000);
    for (int i = 0; i < 260; ++i)
        recording.CaptureFrame(filled({8, 8}, QColor::fromRgb(QRgb(0xFF000000u | uint(i)))));
    EXPECT_EQ(recording.frameCount(), GameRecording::kMaxFrames);
    const std::vector<GifFrame> frames = recording.finish();
    ASSERT_EQ(frames.size(), 250u);
    // The 250th picture is the last: later changes were not recorded.
    EXPECT_EQ(frames.back().picture.pixel(0, 0), 0xFF000000u | 249u);
    EXPECT_EQ(frames.back().delayMs, 5000);
    for (size_t k = 0; k + 1 < frames.size(); ++k)
        EXPECT_EQ(frames[k].delayMs, 1000);
}

// Without start, nothing is captured and finish returns an empty list.
TEST(GameRecording, NothingIsKeptWithoutARecording) {
    GameRecording recording;
    EXPECT_FALSE(recording.CaptureFrame(filled({8, 8}, Qt::red)));
    EXPECT_TRUE(recording.finish().empty());
}

// The result is the bounding box of the changed pixels, and an empty QRect when none changed. For
// example, (3, 7) and (15, 2) give corners (3, 2) and (15, 7), a 13 x 6 rectangle.
TEST(GameRecording, ChangedRectangle) {
    const QImage base = filled({20, 10}, Qt::black);
    const struct {
        std::vector<QPoint> changed;
        QRect expected;
    } cases[] = {
        {{}, QRect()},
        {{{0, 0}}, QRect(0, 0, 1, 1)},
        {{{19, 9}}, QRect(19, 9, 1, 1)},
        {{{3, 7}, {15, 2}}, QRect(QPoint(3, 2), QPoint(15, 7))},
        {{{0, 5}, {19, 5}}, QRect(0, 5, 20, 1)},
    };
    for (const auto& c : cases) {
        QImage after = base.copy();
        for (QPoint p : c.changed)
            after.setPixel(p, qRgb(1, 2, 3));
        EXPECT_EQ(ChangedRect(base, after), c.expected) << c.changed.size();
    }
}

// The name is the date and then the time, each written as dot-separated fields padded to two
// digits, joined by a dash. A number given as the second argument is added as "-n" before ".gif".
TEST(GameRecording, FileNames) {
    const QDateTime when(QDate(2026, 12, 9), QTime(1, 45, 44));
    EXPECT_EQ(RecordingFileName(when), QStringLiteral("2026.12.09-01.45.44.gif"));
    EXPECT_EQ(RecordingFileName(when, 2), QStringLiteral("2026.12.09-01.45.44-2.gif"));
    EXPECT_EQ(RecordingFileName(when, 13), QStringLiteral("2026.12.09-01.45.44-13.gif"));
}
