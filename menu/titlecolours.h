#pragma once
// The seven colour variants of the menu screen's caption and club-name pictures, drawn in red
// and recoloured pixel by pixel; a click on the caption moves to the next variant.

#include <QImage>
#include <QRgb>

namespace varko {

inline constexpr int kTitleColourVariants = 7;

// 1 red (unchanged), 2 orange, 3 yellow, 4 green, 5 light blue, 6 blue, 7 violet; alpha kept.
QRgb RecolourTitlePixel(QRgb pixel, int variant);
QImage RecolourTitle(const QImage& picture, int variant);
// After 7 comes 1.
int NextTitleColour(int variant);

} // namespace varko
