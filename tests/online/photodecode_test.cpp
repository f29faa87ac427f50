// Photos from a club's server: only a whole JPEG of sensible size is shown, always at 200 x 250.

#include "photodecode.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace varko {
namespace {

// Draws a solid image of the given size and returns it encoded in the named Qt image format, JPEG
// by default.
QByteArray Encoded(QSize size, const char* format = "jpeg") {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return buffer.data();
}

// A real JPEG whose frame header claims another size: what a decompression bomb looks like.
QByteArray ClaimingSize(int width, int height) {
    QByteArray jpeg = Encoded({8, 8});
    // In JPEG, the baseline frame marker FF C0 is followed by a two-byte length and a precision
    // byte, so height sits at offsets 5 and 6 and width at 7 and 8, big-endian: 60000 is written
    // as 0xEA then 0x60.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    EXPECT_GT(frame, 0);
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

TEST(DecodePhoto, OnlyAWholeJpegWithinTheLimitsIsShown) {
    const QByteArray photo = Encoded({200, 250});
    const struct {
        const char* name;
        QByteArray bytes;
        bool shown;
    } cases[] = {
        {"a stored photo", photo, true},
        {"another size, fitted", Encoded({640, 480}), true},
        {"followed by a line end", photo + "\r\n", true},
        {"empty", {}, false},
        {"an HTML error page", "<html><body>Not found</body></html>", false},
        {"a PNG", Encoded({200, 250}, "png"), false},
        {"cut short", photo.left(photo.size() / 2), false},
        {"only the start marker", "\xFF\xD8\xFF\xD9", false},
        {"claims 60000 x 60000", ClaimingSize(60000, 60000), false},
        {"too many bytes", photo + QByteArray(kMaxPhotoDownload, '\0'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage shown = DecodePhoto(c.bytes);
        EXPECT_EQ(!shown.isNull(), c.shown);
        if (c.shown) {
            // Both the 200 x 250 photo and the 640 x 480 one must come out at exactly this size.
            EXPECT_EQ(shown.size(), QSize(200, 250));
        }
    }
}

} // namespace
} // namespace varko
