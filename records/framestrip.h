#pragma once
// The records' animations are strips: frames of one width side by side in one picture.

#include <QImage>

namespace varko {

inline int StripFrames(const QImage& strip, int frameWidth) {
    return strip.isNull() || frameWidth <= 0 ? 0 : strip.width() / frameWidth;
}

// Frame i of the strip (counted round); null when there is none.
inline QImage StripFrame(const QImage& strip, int frameWidth, int index) {
    const int frames = StripFrames(strip, frameWidth);
    if (frames == 0)
        return {};
    return strip.copy((index % frames) * frameWidth, 0, frameWidth, strip.height());
}

} // namespace varko
