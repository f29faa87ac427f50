/*
 * Maps button heights to three picture classes, builds picture names, and recolours the red
 * artwork for each style, with a grey form for disabled buttons and a focus pen for each style.
 * Recolour and Disabled convert the picture to 32-bit ARGB and rewrite every pixel through
 * RecolourPixel or DisabledPixel. Alpha is always carried over unchanged.
 */
#include "buttonstyle.h"

#include "rounding.h"

#include <cmath>

namespace varko {

// Heights up to 30 use the 29-row class and heights up to 45 the 44-row class; any taller height
// uses the 59-row class.
ButtonClass ButtonClassFor(int height) {
    if (height <= 30)
        return {29, 8, 30};
    if (height <= 45)
        return {44, 13, 45};
    return {59, 17, 60};
}

int ButtonEndWidth(int height) {
    const ButtonClass c = ButtonClassFor(height);
    // The end width scales with the height inside its class; a height of 40 gives 13 × 40 / 45 ≈
    // 11.56 before rounding.
    return Round(double(c.endWidth) * height / c.nominal);
}

// A height of 50 with nata set and piece '2' gives "Q59_2".
QString ButtonPictureName(int height, char piece, bool nata) {
    return QStringLiteral("%1%2_%3")
        .arg(QChar(nata ? u'Q' : u'R'))
        .arg(ButtonClassFor(height).rows)
        .arg(QLatin1Char(piece));
}

namespace {
// True within a Euclidean distance of 180 from (255,0,0): (200,50,50) is about 89.6 away and
// counts, while white is about 360.6 away and does not.
bool nearPureRed(int r, int g, int b) {
    return std::sqrt(double((r - 255) * (r - 255) + g * g + b * b)) < 180.0;
}
} // namespace

QRgb RecolourPixel(QRgb pixel, TColorSB style, int klight, bool nata) {
    int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    // Judged on the original colour, before the style changes any channel.
    const bool red = nearPureRed(r, g, b);
    switch (style) {
    case TColorSB::DRed:
        break;
    case TColorSB::DGreen:
        std::swap(r, g);
        break;
    case TColorSB::DBlue:
        // The result is (B,R,R): pure red (255,0,0) becomes (0,255,255).
        g = r;
        std::swap(r, b); // (B, R, R)
        b = g;
        break;
    case TColorSB::DNavy:
        std::swap(r, b);
        break;
    case TColorSB::DYellow:
        g = r;
        break;
    case TColorSB::DViolet:
        b = r;
        break;
    case TColorSB::DOrang:
        // Only pixels where red is the largest channel change. Blue is scaled by 0.7 and green set
        // 40% of the way from it to red, so (200,100,100) becomes (200,122,70).
        if (g < r && b < r) {
            const int b2 = Round(0.7 * b);
            g = b2 + Round(0.4 * (r - b2));
            b = b2;
        }
        break;
    case TColorSB::DCards:
        // Without nata every pixel is mapped, and pure red becomes about (178.5,0,255) before
        // rounding. With nata, only near-red pixels change.
        if (!nata) {
            const int r0 = r;
            r = Round(0.7 * r0);
            g = 0;
            b = r0;
        } else if (red) {
            const int r0 = r;
            r = Round(0.6 * r0);
            g = Round(0.7 * g);
            b = r0;
        }
        break;
    }
    // Each channel moves klight per cent of the way to 255. With nata, only near-red pixels are
    // lightened.
    if (klight > 0 && (!nata || red)) {
        auto lighten = [klight](int c) { return Round(c + (255 - c) * klight / 100.0); };
        r = lighten(r);
        g = lighten(g);
        b = lighten(b);
    }
    return qRgba(r, g, b, qAlpha(pixel));
}

QImage Recolour(const QImage& picture, TColorSB style, int klight, bool nata) {
    // The unchanged artwork is returned as it is, in its own format.
    if (style == TColorSB::DRed && klight == 0)
        return picture;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = RecolourPixel(line[x], style, klight, nata);
    }
    return out;
}

QRgb DisabledPixel(QRgb pixel) {
    // qGray's 0..255 maps to 64..127: black gives 64 and white gives 127.
    const int grey = 64 + qGray(pixel) / 4;
    return qRgba(grey, grey, grey, qAlpha(pixel));
}

QImage Disabled(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = DisabledPixel(line[x]);
    }
    return out;
}

QColor FocusColour(TColorSB style, bool nata) {
    // Colours given as 0xBBGGRR.
    auto bgr = [](unsigned c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int(c >> 16)); };
    // Each of the eight styles returns here, so nata never reaches the second switch.
    if (nata) {
        switch (style) {
        case TColorSB::DRed:
            return bgr(0x00FFFF);
        case TColorSB::DYellow:
            return bgr(0x0000FF);
        case TColorSB::DGreen:
        case TColorSB::DBlue:
            return bgr(0xFF0000);
        case TColorSB::DNavy:
            return bgr(0x00FF00);
        case TColorSB::DViolet:
        case TColorSB::DOrang:
            return bgr(0xFFFFFF);
        case TColorSB::DCards:
            return bgr(0xFFB4DC);
        }
    }
    switch (style) {
    case TColorSB::DRed:
    case TColorSB::DYellow:
        return bgr(0xC8C8FF);
    case TColorSB::DGreen:
        return bgr(0xFFC8C8);
    case TColorSB::DBlue:
    case TColorSB::DNavy:
        return bgr(0xC8FFC8);
    case TColorSB::DViolet:
        return bgr(0xC8FFFF);
    case TColorSB::DOrang:
        return bgr(0x4080FF);
    case TColorSB::DCards:
        return bgr(0x32AFC8);
    }
    // Reached only by a value outside the enumerators.
    return Qt::white;
}

} // namespace varko
