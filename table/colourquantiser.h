#pragma once
// Reduces a true-colour picture to at most 256 colours for an 8-bit format: exactly when the
// picture has few enough colours, by median cut otherwise.

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace varko {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    // 2, 4, ..., 256 entries: the formats that take a palette want a power of two.
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> pixels; // width x height, row after row, no padding
    int transparent = -1;             // the index of see-through pixels, if there are any
};

// Pixels with alpha below one half become see-through, every other pixel opaque.
IndexedPicture QuantisePicture(const QImage& picture);

} // namespace varko
