/*
 * Paints the banner of one sister game on a dark canvas. It draws a plate framed in the game's
 * colour, a parchment field on its left, three fanned cards at the field's right end and a
 * medallion with the game's emblem to the right. Each emblem routine draws around the medallion's
 * centre, within its 34 px radius, and sets its own pens and brushes, because the painter keeps
 * whatever the previous call left. DrawBanner picks the routine from the game's motif.
 */
#include "banners.h"

#include "painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace varko::contentgen {

namespace {

constexpr qreal kPi = 3.14159265358979323846;

// Layers from back to front: a translucent glow as wide as the medallion, gold cap and base, a
// pale glass body 36 px tall, a flame inside it and a handle arc above.
void drawLantern(QPainter& p, QPointF c) {
    QRadialGradient glow(c, 34);
    glow.setColorAt(0, QColor(255, 220, 120, 200));
    glow.setColorAt(1, QColor(255, 200, 80, 0));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 34, 34);
    p.setPen(QPen(QColor(0x3a, 0x24, 0x08), 1.5));
    p.setBrush(goldGradient(c.y() - 24, c.y() + 24));
    p.drawRect(QRectF(c.x() - 10, c.y() - 22, 20, 4));
    p.drawRect(QRectF(c.x() - 12, c.y() + 18, 24, 5));
    p.setBrush(QColor(255, 236, 170, 220));
    p.drawRoundedRect(QRectF(c.x() - 9, c.y() - 18, 18, 36), 5, 5);
    p.setBrush(QColor(255, 150, 40));
    QPainterPath flame;
    flame.moveTo(c.x(), c.y() - 9);
    flame.cubicTo(c.x() + 6, c.y(), c.x() + 4, c.y() + 8, c.x(), c.y() + 8);
    flame.cubicTo(c.x() - 4, c.y() + 8, c.x() - 6, c.y(), c.x(), c.y() - 9);
    p.drawPath(flame);
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so 0 to 180*16 is the upper half of the circle. That
    // gives a handle reaching 32 px above the centre, drawn with the dark pen set for the caps.
    p.drawArc(QRectF(c.x() - 7, c.y() - 32, 14, 14), 0, 180 * 16);
}

// Strokes one path twice, first an 8 px dark line and then a 5 px gold line over it, which leaves
// a 1.5 px dark edge on each side.
void drawAnchor(QPainter& p, QPointF c) {
    QPainterPath anchor;
    anchor.addEllipse(QPointF(c.x(), c.y() - 24), 5, 5);
    anchor.moveTo(c.x(), c.y() - 19);
    anchor.lineTo(c.x(), c.y() + 24);
    anchor.moveTo(c.x() - 13, c.y() - 10);
    anchor.lineTo(c.x() + 13, c.y() - 10);
    anchor.moveTo(c.x() - 24, c.y() + 4);
    anchor.quadTo(c.x() - 20, c.y() + 26, c.x(), c.y() + 24);
    anchor.quadTo(c.x() + 20, c.y() + 26, c.x() + 24, c.y() + 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x2a, 0x1a, 0x04), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(anchor);
    p.setPen(QPen(QBrush(goldGradient(c.y() - 30, c.y() + 28)), 5, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(anchor);
}

// The middle point rises 22 px and the outer points 14 px above the centre, and the base sits 16
// px below; the copper gradient spans exactly that height.
void drawCrown(QPainter& p, QPointF c) {
    QPainterPath crown;
    crown.moveTo(c.x() - 28, c.y() + 16);
    crown.lineTo(c.x() - 30, c.y() - 14);
    crown.lineTo(c.x() - 14, c.y());
    crown.lineTo(c.x(), c.y() - 22);
    crown.lineTo(c.x() + 14, c.y());
    crown.lineTo(c.x() + 30, c.y() - 14);
    crown.lineTo(c.x() + 28, c.y() + 16);
    crown.closeSubpath();
    p.setPen(QPen(QColor(0x4a, 0x22, 0x06), 1.5));
    QLinearGradient copper(0, c.y() - 22, 0, c.y() + 16);
    copper.setColorAt(0, QColor(0xff, 0xc8, 0x9a));
    copper.setColorAt(0.5, QColor(0xc8, 0x6a, 0x30));
    copper.setColorAt(1, QColor(0x7a, 0x36, 0x10));
    p.setBrush(copper);
    p.drawPath(crown);
    p.setBrush(QColor(0xc0, 0x18, 0x30));
    for (int k = -1; k <= 1; ++k)
        p.drawEllipse(QPointF(c.x() + k * 16, c.y() + 8), 4, 4);
}

// The pale translucent disc goes first with no pen; the outline pen set after it also rims the
// eyes, pupils and beak.
void drawOwl(QPainter& p, QPointF c) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220, 90));
    p.drawEllipse(QPointF(c.x() + 14, c.y() - 12), 20, 20);
    p.setBrush(QColor(0x7a, 0x5a, 0x3a));
    p.setPen(QPen(QColor(0x2a, 0x1a, 0x0a), 1.5));
    p.drawEllipse(QRectF(c.x() - 20, c.y() - 26, 40, 52));
    p.setBrush(QColor(0xf5, 0xe6, 0xb0));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(c.x() + side * 9, c.y() - 10), 8, 8);
    p.setBrush(Qt::black);
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(c.x() + side * 9, c.y() - 10), 3.5, 3.5);
    p.setBrush(QColor(0xe0, 0x9a, 0x20));
    QPainterPath beak;
    beak.moveTo(c.x() - 4, c.y() - 2);
    beak.lineTo(c.x() + 4, c.y() - 2);
    beak.lineTo(c.x(), c.y() + 6);
    beak.closeSubpath();
    p.drawPath(beak);
}

void drawPaddle(QPainter& p, QPointF c) {
    p.setPen(QPen(QColor(0x2a, 0x14, 0x06), 1.5));
    p.setBrush(QColor(0x9a, 0x22, 0x2a));
    p.drawEllipse(c, 28, 28);
    p.setBrush(QColor(0xf0, 0xe0, 0xc0));
    p.drawEllipse(c, 20, 20);
    p.setPen(QPen(QColor(0x5a, 0x2a, 0x0a), 3, Qt::SolidLine, Qt::RoundCap));
    // Eight spokes at 45-degree steps run from 6 px out to 27 px, just inside the 28 px rim. The
    // gold hub drawn last covers their inner ends.
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * kPi / 4;
        p.drawLine(c + QPointF(6 * std::cos(a), 6 * std::sin(a)),
                   c + QPointF(27 * std::cos(a), 27 * std::sin(a)));
    }
    p.setBrush(goldGradient(c.y() - 6, c.y() + 6));
    p.drawEllipse(c, 6, 6);
}

} // namespace

QImage DrawBanner(const SisterGame& game) {
    QImage canvas = newCanvas(kBannerWidth, kBannerHeight, QColor(0x20, 0x14, 0x08));
    QPainter p;
    beginPainting(p, canvas);
    const QRectF plate(2, 2, kBannerWidth - 4, kBannerHeight - 4);
    // A parchment field keeps the program's red caption readable; the game's colour frames it
    // and fills the emblem's medallion.
    drawPlate(p, plate, 10, game.colour, 3);
    // For the 400 by 80 banner the plate spans x 2 to 398, so the field runs from x 8 to 306 and y
    // 8 to 72. This leaves a 92 px strip on the right for the medallion.
    const QRectF field = plate.adjusted(6, 6, -92, -6);
    QLinearGradient parchment(field.topLeft(), field.bottomRight());
    parchment.setColorAt(0, QColor(0xfb, 0xf3, 0xdc));
    parchment.setColorAt(1, QColor(0xe9, 0xd6, 0xa8));
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x2a), 1.5));
    p.setBrush(parchment);
    p.drawRoundedRect(field, 6, 6);
    // Three small cards fanned at the field's right end, for the family look of the club.
    const QPointF fan(field.right() - 34, field.bottom() - 8);
    // Each card is drawn around the fan point at (272, 64), tilted by -14, 0 and 14 degrees, and
    // save/restore undoes the turn before the next card. The middle card's pip is red and the
    // outer ones are black.
    for (int k = -1; k <= 1; ++k) {
        p.save();
        p.translate(fan);
        p.rotate(k * 14);
        p.setPen(QPen(QColor(0x6a, 0x5a, 0x40), 1));
        p.setBrush(QColor(0xff, 0xfd, 0xf6));
        p.drawRoundedRect(QRectF(-11, -44, 22, 32), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(k == 0 ? QColor(0xc0, 0x18, 0x30) : QColor(0x20, 0x20, 0x20));
        p.drawEllipse(QPointF(0, -28), 4, 4);
        p.restore();
    }
    // The centre is (352, 40); with radius 34 the medallion spans x 318 to 386, inside the right
    // strip.
    const QPointF emblem(plate.right() - 46, plate.center().y());
    QRadialGradient medallion(emblem, 36);
    medallion.setColorAt(0, game.colour.lighter(170));
    medallion.setColorAt(1, game.colour.darker(160));
    p.setPen(QPen(QBrush(goldGradient(emblem.y() - 36, emblem.y() + 36)), 3));
    p.setBrush(medallion);
    p.drawEllipse(emblem, 34, 34);
    switch (game.motif) {
    case Motif::Lantern:
        drawLantern(p, emblem);
        break;
    case Motif::Anchor:
        drawAnchor(p, emblem);
        break;
    case Motif::Crown:
        drawCrown(p, emblem);
        break;
    case Motif::Owl:
        drawOwl(p, emblem);
        break;
    case Motif::Paddle:
        drawPaddle(p, emblem);
        break;
    }
    p.end();
    return canvas;
}

} // namespace varko::contentgen
