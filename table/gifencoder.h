#pragma once
// Animated GIF89a pictures, encoded frame by frame into bytes. Qt reads GIF but cannot write it.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <vector>

namespace varko {

// One picture of an animation, drawn at `at` over what the frames before it left on the screen,
// and shown for delayMs (kept in hundredths of a second, at least one). Pixels with alpha below
// one half let the screen below show through.
struct GifFrame {
    QImage picture;
    QPoint at;
    int delayMs = 0;
};

// A looping animation on a screen of the given size, each frame with its own palette. Frames
// that reach past the screen are cut to it. Empty bytes when there is nothing to encode.
QByteArray EncodeGifAnimation(QSize screen, const std::vector<GifFrame>& frames);

} // namespace varko
