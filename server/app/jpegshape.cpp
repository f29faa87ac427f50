#include "jpegshape.h"

namespace varko {

namespace {

bool IsFrameHeader(unsigned char marker) {
    // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsRestart(unsigned char marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

} // namespace

std::optional<JpegShape> ReadJpegShape(const QByteArray& data) {
    const auto* d = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8)
        return std::nullopt;
    JpegShape shape;
    bool scanned = false;
    qsizetype i = 2;
    while (i < n) {
        if (d[i] != 0xFF)
            return std::nullopt; // bytes between segments
        while (i < n && d[i] == 0xFF)
            ++i; // fill bytes before a marker
        if (i >= n)
            return shape;
        const unsigned char marker = d[i++];
        if (marker == 0xD9) {
            shape.whole = scanned;
            return shape;
        }
        if (marker == 0x01 || IsRestart(marker))
            continue; // markers without a segment
        if (marker == 0x00 || marker == 0xD8)
            return std::nullopt;
        if (i + 2 > n)
            return shape;
        const int length = d[i] << 8 | d[i + 1];
        if (length < 2)
            return std::nullopt;
        if (i + length > n)
            return shape;
        if (IsFrameHeader(marker) && !shape.size.isValid()) {
            if (length < 8)
                return std::nullopt;
            shape.size = QSize(d[i + 5] << 8 | d[i + 6], d[i + 3] << 8 | d[i + 4]);
            if (shape.size.isEmpty())
                return std::nullopt;
        }
        i += length;
        if (marker != 0xDA)
            continue;
        // A scan: its coded data runs to the next marker other than a stuffed 0xFF 0x00 or a
        // restart marker.
        if (!shape.size.isValid())
            return std::nullopt;
        scanned = true;
        while (i < n) {
            if (d[i] != 0xFF) {
                ++i;
                continue;
            }
            if (i + 1 >= n)
                return shape;
            if (d[i + 1] == 0x00 || IsRestart(d[i + 1])) {
                i += 2;
                continue;
            }
            if (d[i + 1] == 0xFF) {
                ++i; // a fill byte: the marker follows
                continue;
            }
            break;
        }
    }
    return shape;
}

} // namespace varko
