#pragma once
// The colour styles of the card-style button and the rules that pick and recolour its pictures.

#include <QColor>
#include <QImage>
#include <QString>

namespace varko {

enum class TColorSB { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };
enum class THeightSB { D30, D45, D60 };

// The text of DCards buttons in the picture design (0x32AFC8 as the options write colours).
inline const QColor kPictureDesignText(200, 175, 50);

// The picture class for a button height: 29, 44 or 59 rows, its end width and nominal height.
struct ButtonClass {
    int rows = 29;
    int endWidth = 8;
    int nominal = 30;
};
ButtonClass ButtonClassFor(int height);
// The end width drawn at a height: Round(e x h / H).
int ButtonEndWidth(int height);
// "R29_L", "Q44_2", ...: piece is 'L', 'R' or '2'.
QString ButtonPictureName(int height, char piece, bool nata);

// One pixel's colour in a style, lightened by klight per cent (the red artwork is DRed, 0).
QRgb RecolourPixel(QRgb pixel, TColorSB style, int klight, bool nata);
QImage Recolour(const QImage& picture, TColorSB style, int klight, bool nata);
// A disabled button's body: a dark grey of the pixel's brightness, so that a disabled button is
// told from an enabled one at a glance in every colour, whatever its caption's colour.
QRgb DisabledPixel(QRgb pixel);
QImage Disabled(const QImage& picture);
// The pen of the focus mark in a style.
QColor FocusColour(TColorSB style, bool nata);

} // namespace varko
