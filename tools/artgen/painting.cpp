/*
 * Shared raster helpers for the art generators: transparent canvases, a painter set up for
 * antialiasing, a gold gradient, bevelled plates and wells, pixel-sized fonts, centred outlined
 * text, a quarter turn and rounded corners. beginPainting only begins painting; the caller draws
 * and calls end() before using the image. drawPlate, drawWell and drawOutlinedText save and
 * restore the painter, so the caller's pen and brush survive them.
 */
#include "painting.h"

#include "rounding.h"

#include <QPainter>
#include <QTransform>

namespace varko {

QImage newCanvas(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Filling gives every pixel a defined start; the default colour leaves it fully transparent.
    image.fill(fill);
    return image;
}

void beginPainting(QPainter& p, QImage& canvas) {
    p.begin(&canvas);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
}

QPainterPath roundedRect(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QLinearGradient goldGradient(qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    // Light and dark stops alternate down the span for the banding of brushed gold; beyond top and
    // bottom the end colours carry on.
    g.setColorAt(0.0, QColor(0xff, 0xf1, 0xb8));
    g.setColorAt(0.35, QColor(0xe2, 0xb6, 0x4a));
    g.setColorAt(0.55, QColor(0xb0, 0x7c, 0x1e));
    g.setColorAt(0.8, QColor(0xe8, 0xc2, 0x5c));
    g.setColorAt(1.0, QColor(0x8a, 0x5c, 0x12));
    return g;
}

void drawPlate(QPainter& p, const QRectF& r, qreal radius, const QColor& base, qreal rim) {
    p.save();
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0.0, base.lighter(135));
    body.setColorAt(0.5, base);
    body.setColorAt(1.0, base.darker(135));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(roundedRect(r, radius));
    // The rim pen is centred on its path, so the path is inset by half the rim width and its
    // radius cut by the same, clamped at 0. With rim 1 and radius 4 it runs 0.5 inside r at radius
    // 3.5, keeping the whole rim within r.
    const qreal half = rim / 2;
    QLinearGradient edge(r.topLeft(), r.bottomLeft());
    edge.setColorAt(0.0, QColor(255, 255, 255, 170));
    edge.setColorAt(0.5, QColor(255, 255, 255, 0));
    // The stops at 0.5 and 0.51 switch from clear white to clear black, so the upper half of the
    // rim lightens and the lower half darkens with no grey blend between them.
    edge.setColorAt(0.51, QColor(0, 0, 0, 0));
    edge.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.setPen(QPen(QBrush(edge), rim));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedRect(r.adjusted(half, half, -half, -half), std::max(0.0, radius - half)));
    p.restore();
}

void drawWell(QPainter& p, const QRectF& r, qreal radius, const QColor& base, qreal rim) {
    p.save();
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0.0, base.darker(112));
    body.setColorAt(0.25, base);
    body.setColorAt(1.0, base.lighter(106));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(roundedRect(r, radius));
    const qreal half = rim / 2;
    QLinearGradient edge(r.topLeft(), r.bottomLeft());
    edge.setColorAt(0.0, QColor(0, 0, 0, 150));
    edge.setColorAt(0.5, QColor(0, 0, 0, 0));
    edge.setColorAt(0.51, QColor(255, 255, 255, 0));
    edge.setColorAt(1.0, QColor(255, 255, 255, 170));
    p.setPen(QPen(QBrush(edge), rim));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedRect(r.adjusted(half, half, -half, -half), std::max(0.0, radius - half)));
    p.restore();
}

QFont pixelFont(const QString& family, qreal pixelSize, bool bold) {
    QFont font(family);
    // Round's result is clamped to at least 1, so a tiny or zero size still gives a usable pixel
    // size.
    font.setPixelSize(std::max(1, Round(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void drawOutlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline, qreal outlineWidth) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // The glyphs are laid out at the origin and then moved so the centre of their ink bounds, not
    // of the font's line box, lands on r's centre.
    path.translate(r.center() - box.center());
    p.save();
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The outline is stroked first and the fill drawn over it, so only the outer half of the pen
    // shows: a width of 2 leaves 1 pixel of outline.
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QImage quarterTurn(const QImage& image) {
    // With y pointing down, rotate(90) turns the picture clockwise; transformed() moves the result
    // back to the origin, and a quarter turn maps pixels one to one.
    return image.transformed(QTransform().rotate(90), Qt::FastTransformation);
}

QImage withRoundedCorners(const QImage& image, qreal radius) {
    // Filling with the picture as a brush keeps the rounded edge antialiased, which a clip
    // path on the raster engine does not.
    QImage out = newCanvas(image.width(), image.height());
    QPainter p;
    beginPainting(p, out);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(image));
    // The brush's origin is the canvas origin, so the picture lands unshifted inside the rounded
    // shape.
    p.drawPath(roundedRect(QRectF(image.rect()), radius));
    p.end();
    return out;
}

} // namespace varko
