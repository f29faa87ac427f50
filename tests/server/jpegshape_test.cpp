// Reading a JPEG's claimed size and wholeness without decoding it, from files the image library
// writes (baseline and progressive), every cut of them, and random bytes.

#include "jpegshape.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <random>

#include <gtest/gtest.h>

namespace varko {
namespace {

QByteArray Jpeg(const QSize& size, bool progressive) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 3 % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

TEST(JpegShape, SizeAndWholenessOfEveryCut) {
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const QByteArray jpeg = Jpeg({123, 45}, progressive);
        const auto whole = ReadJpegShape(jpeg);
        ASSERT_TRUE(whole);
        EXPECT_TRUE(whole->whole);
        EXPECT_EQ(whole->size, QSize(123, 45));
        // Bytes after the end marker do not matter; a file cut anywhere is never whole.
        EXPECT_TRUE(ReadJpegShape(jpeg + "trailing")->whole);
        for (qsizetype cut = 0; cut < jpeg.size(); ++cut) {
            const auto shape = ReadJpegShape(jpeg.left(cut));
            EXPECT_FALSE(shape && shape->whole) << "cut at " << cut;
        }
    }
}

TEST(JpegShape, SurvivesAnyBytes) {
    const QByteArray jpeg = Jpeg({40, 30}, false);
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = jpeg;
        for (int i = 0; i < 1 + round % 8; ++i)
            bytes[int(random() % bytes.size())] = char(random());
        if (round % 3 == 0)
            bytes = QByteArray("\xFF\xD8") + bytes.mid(int(random() % bytes.size()));
        ReadJpegShape(bytes); // must not read out of bounds or loop
    }
    EXPECT_FALSE(ReadJpegShape("GIF89a"));
    EXPECT_FALSE(ReadJpegShape(QByteArray("\xFF\xD8\xFF\xD9", 4))->whole) << "no picture";
}

} // namespace
} // namespace varko
