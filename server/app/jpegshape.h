#pragma once
// What a JPEG file claims before anything decodes it: the picture's size from its frame header,
// and whether the data runs whole to its end-of-image marker. A decoder fills a cut-off file with
// grey without complaint, and a small file can claim a picture of any size.

#include <QByteArray>
#include <QSize>

#include <optional>

namespace varko {

struct JpegShape {
    QSize size;         // from the first frame header; invalid when there is none
    bool whole = false; // every segment and scan is there, up to the end-of-image marker
};

// Walks the file's markers without decoding; nothing when the bytes are not laid out as a JPEG.
std::optional<JpegShape> ReadJpegShape(const QByteArray& data);

} // namespace varko
