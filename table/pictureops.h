#pragma once
// Pixel operations the loader applies to pictures as they come from the resources.

#include "cardcell.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

class QPainter;

namespace varko {

// The colour that small suit symbols use for "no pixel".
inline constexpr QRgb kSymbolKeyColour = 0xC0C0C0;

// Library faces are stored with the colours of one elliptical area inverted. The ellipse is
// inscribed in the returned rectangle, whose right and bottom edges are exclusive.
QRect LibraryFaceEllipse(CardSizeMode mode, bool wideFaces);
// Inverts the colours of the pixels whose centres lie inside the ellipse inscribed in bounds
// (alpha untouched); applying it twice gives the original back.
void InvertEllipse(QImage& image, const QRect& bounds);

// Every pixel of the key colour becomes transparent.
QImage KeyOutColour(const QImage& image, QRgb key);
// Paints the 4-connected area of the start pixel's colour with colour.
void FloodFill(QImage& image, QPoint start, QRgb colour);

// A picture in exactly the given size: itself, or resampled smoothly.
QImage FitTo(const QImage& image, QSize size);

// The picture resampled smoothly to size table pixels at ratio device pixels each, and tagged
// so that it is drawn at that size.
QImage ForDevice(const QImage& image, QSize size, qreal ratio);

// Draws the part source (in the picture's own table pixels, whatever its device pixel ratio)
// into target.
void DrawPicturePart(QPainter& p, const QRect& target, const QImage& picture, const QRect& source);

} // namespace varko
