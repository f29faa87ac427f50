/*
 * Recolours title artwork pixel by pixel into one of several colour variants by swapping or
 * copying its red, green and blue channels, and steps a variant number round the cycle of
 * variants.
 */
#include "titlecolours.h"

#include "rounding.h"

#include <algorithm>

namespace varko {

QRgb RecolourTitlePixel(QRgb pixel, int variant) {
    int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    switch (variant) {
    case 2: // orange, only where the artwork is reddish
        // Example: in (200, 100, 50) green and blue are below red, so b becomes Round(0.7 x 50) =
        // 35 and g becomes 35 + Round(0.4 x 165) = 101, giving (200, 101, 35).
        if (g < r && b < r) {
            b = Round(0.7 * std::min(b, g));
            g = b + Round(0.4 * (r - b));
        }
        break;
    case 3:
        g = r;
        break;
    case 4:
        std::swap(r, g);
        break;
    case 5: // (B, R, R)
        r = qBlue(pixel);
        g = b = qRed(pixel);
        break;
    case 6:
        std::swap(r, b);
        break;
    case 7:
        b = r;
        break;
    default:
        break;
    }
    // Alpha stays as it was for every variant.
    return qRgba(r, g, b, qAlpha(pixel));
}

QImage RecolourTitle(const QImage& picture, int variant) {
    // Variant 1, variants out of range and a null picture come back unchanged.
    if (variant <= 1 || variant > kTitleColourVariants || picture.isNull())
        return picture;
    // Straight alpha, so that the channels are the artwork's colours and not premultiplied ones.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = RecolourTitlePixel(line[x], variant);
    }
    return out;
}

int NextTitleColour(int variant) {
    // After the last variant, or from any value below 1, the cycle goes back to 1.
    return variant >= kTitleColourVariants || variant < 1 ? 1 : variant + 1;
}

} // namespace varko
