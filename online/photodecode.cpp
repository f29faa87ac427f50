/*
 * Checks a downloaded photo's bytes before decoding them and returns the picture fitted to 200 x
 * 250.
 */
#include "photodecode.h"

#include <QBuffer>
#include <QImageReader>

namespace varko {

namespace {

// A JPEG ends with the EOI marker; a cut-off download would otherwise show a half-gray picture.
bool EndsWithImageEnd(const QByteArray& bytes) {
    qsizetype end = bytes.size();
    // Trailing NUL, newline and carriage-return bytes are skipped before the FF D9 marker is
    // looked for.
    while (end > 0 && (bytes[end - 1] == '\0' || bytes[end - 1] == '\n' || bytes[end - 1] == '\r'))
        --end;
    return end >= 4 && bytes[end - 2] == char(0xFF) && bytes[end - 1] == char(0xD9);
}

} // namespace

QImage DecodePhoto(const QByteArray& bytes) {
    // Cheap checks come first: the size limits and the FF D8 start and FF D9 end markers.
    if (bytes.size() < 4 || bytes.size() > kMaxPhotoDownload || !bytes.startsWith("\xFF\xD8") ||
        !EndsWithImageEnd(bytes))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setDecideFormatFromContent(false);
    // size() reads the header only, so an oversized claim is refused before pixels are decoded.
    const QSize claimed = reader.size();
    if (!claimed.isValid() || claimed.width() > kMaxPhotoSide || claimed.height() > kMaxPhotoSide)
        return {};
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    const QImage fitted =
        image.scaled(200, 250, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Example: 400 x 300 expands to 333 x 250, and the crop starts at x = 66 to centre 200
    // columns.
    return fitted.copy((fitted.width() - 200) / 2, (fitted.height() - 250) / 2, 200, 250);
}

} // namespace varko
