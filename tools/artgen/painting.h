#pragma once
// Small drawing helpers shared by all the picture themes: canvases, plates, metal gradients and
// text, so that every piece of the table is lit and framed the same way.

#include <QColor>
#include <QFont>
#include <QGradient>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace varko {

// A transparent canvas; pass an opaque colour for pictures that must have no alpha holes.
QImage newCanvas(int width, int height, const QColor& fill = Qt::transparent);

// A painter with antialiasing on, for one canvas.
void beginPainting(QPainter& p, QImage& canvas);

QPainterPath roundedRect(const QRectF& r, qreal radius);

// A brushed-gold vertical gradient between two heights.
QLinearGradient goldGradient(qreal top, qreal bottom);

// A raised plate: gradient body, light upper rim, dark lower rim.
void drawPlate(QPainter& p, const QRectF& r, qreal radius, const QColor& base, qreal rim = 1.0);

// A sunken field: darker rim at the top, lighter at the bottom.
void drawWell(QPainter& p, const QRectF& r, qreal radius, const QColor& base, qreal rim = 1.0);

QFont pixelFont(const QString& family, qreal pixelSize, bool bold = false);

// Text centred in r with a thin darker outline, for captions over busy backgrounds.
void drawOutlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline, qreal outlineWidth);

// The picture turned by a quarter turn clockwise.
QImage quarterTurn(const QImage& image);

// A copy with everything outside a rounded rectangle of the given radius made transparent.
QImage withRoundedCorners(const QImage& image, qreal radius);

} // namespace varko
