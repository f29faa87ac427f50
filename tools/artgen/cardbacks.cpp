/*
 * Paints seven card-back designs and registers them in every size and orientation. Each design
 * routine works in one fixed 146 x 198 space, clipped to a rounded field inside an 8-unit margin,
 * and draws in a fixed order: background, pattern, suit medallion, then double inner frame, so
 * later layers cover earlier ones. paintCardBack draws the large card's border, scales the design
 * space to the target size and picks the routine by number; drawCardBack wraps it with a canvas
 * and a pixel density, and addCardBacks stores each result under its derived names.
 */
#include "cardbacks.h"

#include "artsheet.h"
#include "painting.h"
#include "suits.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace varko {

namespace {

// Every back is drawn on the 146 x 198 design and scaled down for the small card, so the two
// sizes show the same picture.
constexpr qreal kWidth = 146, kHeight = 198;
// The field starts at (8, 8) and is 130 x 182.
const QRectF kField(8, 8, kWidth - 16, kHeight - 16);
// (73, 99), the centre every pattern is laid out from.
const QPointF kCentre(kWidth / 2, kHeight / 2);

// Light at the centre, darkening outwards. The radius is 0.62 * 198, about 122.8, while a field
// corner lies about 111.8 from the centre (65 across, 91 down), so even the corners stop short of
// the full dark colour.
void fillField(QPainter& p, const QColor& dark, const QColor& light) {
    QRadialGradient g(kCentre, kHeight * 0.62);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(kField);
}

// A thin double line inside the field's edge.
void innerFrame(QPainter& p, const QColor& c, qreal inset = 4) {
    // Clearing the brush leaves the pattern inside the frame visible.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 1.4));
    p.drawRoundedRect(kField.adjusted(inset, inset, -inset, -inset), 5, 5);
    p.setPen(QPen(c, 0.7));
    p.drawRoundedRect(kField.adjusted(inset + 3, inset + 3, -inset - 3, -inset - 3), 3, 3);
}

// An oval medallion with a suit in it, the centre piece of several designs.
void medallion(QPainter& p, qreal rx, qreal ry, const QColor& body, const QColor& rim, Suit suit,
               const QColor& pip) {
    // Moving the gradient's centre up and left by 30% of the radii puts a highlight on the upper
    // left of the oval.
    QRadialGradient g(kCentre - QPointF(rx * 0.3, ry * 0.3), std::max(rx, ry) * 1.3);
    g.setColorAt(0, body.lighter(140));
    g.setColorAt(1, body);
    p.setBrush(g);
    p.setPen(QPen(rim, 2.2));
    p.drawEllipse(kCentre, rx, ry);
    p.setPen(QPen(rim, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, rx - 3.5, ry - 3.5);
    // The suit sits in a square 1.05 times the smaller radius, centred on kCentre; for the blue
    // design (22 x 28) that is 23.1 units wide.
    const qreal side = std::min(rx, ry) * 1.05;
    p.setPen(Qt::NoPen);
    p.setBrush(pip);
    p.drawPath(suitPath(suit, QRectF(kCentre.x() - side / 2, kCentre.y() - side / 2, side, side)));
}

// Diamonds 18 wide and 24 tall, in rows 12 apart, with every other row moved half a diamond across
// so they tile edge to edge. Rows run from -1 to 16, placing centres from y -9 to 195, and columns
// from -1 to 9, placing centres from x -17 to 163, so the whole card is covered.
void argyle(QPainter& p) { // Monday: blue lattice
    fillField(p, QColor(0x10, 0x2a, 0x6e), QColor(0x2c, 0x5c, 0xc0));
    const qreal w = 18, h = 24;
    p.setPen(Qt::NoPen);
    for (int row = -1; row * h / 2 < kHeight; ++row) {
        for (int col = -1; col * w < kWidth + w; ++col) {
            const qreal cx = kCentre.x() + (col - 4) * w + (row % 2 ? w / 2 : 0);
            const qreal cy = kCentre.y() + (row - 8) * h / 2;
            QPolygonF d{{cx, cy - h / 2}, {cx + w / 2, cy}, {cx, cy + h / 2}, {cx - w / 2, cy}};
            // Pairs of rows alternate light and dark. For row -1 the C++ remainder is -1, which is
            // below 2, so that row is light.
            p.setBrush(row % 4 < 2 ? QColor(255, 255, 255, 34) : QColor(0, 0, 0, 40));
            p.drawPolygon(d);
        }
    }
    // These lines rise 0.75 across per unit down (18 / 24), the slope of the diamond edges, so
    // they run along the lattice. They extend a full card height either side of the centre and are
    // trimmed by the clip.
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.8, Qt::DashLine));
    for (int k = -20; k <= 20; ++k) {
        const qreal x = kCentre.x() + k * w;
        p.drawLine(QPointF(x - kHeight * w / h, kCentre.y() - kHeight),
                   QPointF(x + kHeight * w / h, kCentre.y() + kHeight));
        p.drawLine(QPointF(x + kHeight * w / h, kCentre.y() - kHeight),
                   QPointF(x - kHeight * w / h, kCentre.y() + kHeight));
    }
    // Drawn after the lattice so the medallion covers it.
    medallion(p, 22, 28, QColor(0xf4, 0xf0, 0xe4), QColor(0xd8, 0xb0, 0x48), Suit::Spades,
              QColor(0x14, 0x2a, 0x6a));
    innerFrame(p, QColor(255, 255, 255, 200));
}

// Four rings with base radii 18, 35, 52 and 69 carry 12, 18, 24 and 30 lobes, each swinging 6
// units in and out. Every ring is traced six times, its sine shifted by pi / 6 each time, giving
// interleaved strands. Vertical distances are stretched 1.3 times to suit the tall card. The
// outermost ring reaches 75 across and 97.5 down, beyond the field, so the clip trims it.
void guilloche(QPainter& p) { // Tuesday: red rosette
    fillField(p, QColor(0x7a, 0x0c, 0x14), QColor(0xc8, 0x22, 0x2c));
    p.setBrush(Qt::NoBrush);
    const int rings = 4;
    for (int ring = 0; ring < rings; ++ring) {
        const qreal base = 18 + ring * 17;
        const int lobes = 12 + ring * 6;
        for (int phase = 0; phase < 6; ++phase) {
            QPainterPath curve;
            for (int i = 0; i <= 720; ++i) {
                const qreal t = i * 2 * M_PI / 720;
                const qreal r = base + 6 * std::sin(lobes * t + phase * M_PI / 6);
                const QPointF pt(kCentre.x() + r * std::cos(t),
                                 kCentre.y() + r * 1.3 * std::sin(t));
                if (i == 0)
                    curve.moveTo(pt);
                else
                    curve.lineTo(pt);
            }
            // Rings fade outwards, with alpha 120, 105, 90 and 75.
            p.setPen(QPen(QColor(255, 220, 200, 120 - ring * 15), 0.6));
            p.drawPath(curve);
        }
    }
    // Wavy borders along the sides.
    p.setPen(QPen(QColor(255, 230, 210, 150), 0.7));
    // Three lines per side, 2.5 apart: x 18, 20.5 and 23 on the left, 128, 125.5 and 123 on the
    // right. Each runs from y 16 to 182, and its wave phase is shifted by the line index so the
    // lines weave rather than run parallel.
    for (int side = 0; side < 2; ++side) {
        for (int line = 0; line < 3; ++line) {
            QPainterPath wave;
            const qreal x0 =
                side == 0 ? kField.left() + 10 + line * 2.5 : kField.right() - 10 - line * 2.5;
            for (int i = 0; i <= 200; ++i) {
                const qreal y = kField.top() + 8 + i * (kField.height() - 16) / 200;
                const QPointF pt(x0 + 2.5 * std::sin(y * 0.35 + line), y);
                if (i == 0)
                    wave.moveTo(pt);
                else
                    wave.lineTo(pt);
            }
            p.drawPath(wave);
        }
    }
    medallion(p, 13, 16, QColor(0xfb, 0xf2, 0xe6), QColor(0xf0, 0xc8, 0x70), Suit::Hearts,
              QColor(0xc0, 0x14, 0x20));
    innerFrame(p, QColor(0xf8, 0xd8, 0x90, 220));
}

// The ground is flat green; the plaid comes from translucent stripes overlapping where they cross.
void tartan(QPainter& p) { // Wednesday: green plaid
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x6e, 0x3a));
    p.drawRect(kField);
    // A symmetric sett: wide navy bands, thin red and yellow lines, repeated from the centre.
    struct Stripe {
        qreal offset, width;
        QColor colour;
    };
    const Stripe sett[] = {{0, 9, QColor(0x10, 0x1c, 0x48, 120)},
                           {13, 1.4, QColor(0xe8, 0xc8, 0x40, 190)},
                           {20, 6, QColor(0x0a, 0x30, 0x18, 150)},
                           {27, 1.2, QColor(0xd0, 0x28, 0x28, 200)}};
    // Each stripe is placed at both +offset and -offset around every multiple of 36 from the
    // centre, in both directions. k from -6 to 6 reaches 216 either side, well past the half-width
    // of 73 and the half-height of 99.
    const qreal repeat = 36;
    for (int dir = 0; dir < 2; ++dir) {
        for (int k = -6; k <= 6; ++k) {
            for (const Stripe& s : sett) {
                for (int mirror : {1, -1}) {
                    const qreal at = k * repeat + mirror * s.offset;
                    p.setBrush(s.colour);
                    if (dir == 0)
                        p.drawRect(QRectF(kCentre.x() + at - s.width / 2, 0, s.width, kHeight));
                    else
                        p.drawRect(QRectF(0, kCentre.y() + at - s.width / 2, kWidth, s.width));
                }
            }
        }
    }
    // Twill: fine diagonal hatching gives the woven look.
    p.setPen(QPen(QColor(0, 0, 0, 28), 0.7));
    // Lines at 45 degrees, 2.2 apart; starting at x = -198 lets lines that begin left of the card
    // still cross it.
    for (qreal x = -kHeight; x < kWidth + kHeight; x += 2.2)
        p.drawLine(QPointF(x, 0), QPointF(x + kHeight, kHeight));
    medallion(p, 17, 22, QColor(0xf6, 0xf0, 0xdc), QColor(0xd8, 0xb0, 0x48), Suit::Clubs,
              QColor(0x14, 0x4a, 0x28));
    innerFrame(p, QColor(0xf0, 0xe0, 0xa0, 200));
}

// Rows of scales with radius 11, 9.9 apart, stacked upward from y 99 while row * 9.9 < 110, so
// rows 0 to 11; odd rows are shifted one radius across. Qt pie and arc angles are in sixteenths of
// a degree, so 0 to 180 * 16 draws the upper half of each disc, lit from near its top.
void scalesHalf(QPainter& p, const QColor& base, const QColor& gold) {
    const qreal r = 11;
    for (int row = 0; row * r * 0.9 < kHeight / 2 + r; ++row) {
        const qreal y = kHeight / 2 - row * r * 0.9;
        for (int col = -1; col * 2 * r < kWidth + 2 * r; ++col) {
            const qreal x = kCentre.x() + (col - 3) * 2 * r + (row % 2 ? r : 0);
            QRadialGradient g(QPointF(x, y - r * 0.9), r * 1.1);
            g.setColorAt(0, base.lighter(150));
            g.setColorAt(1, base.darker(110));
            p.setBrush(g);
            p.setPen(QPen(gold, 0.9));
            p.drawPie(QRectF(x - r, y - r, 2 * r, 2 * r), 0, 180 * 16);
            p.setPen(QPen(gold, 0.5));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(x - r * 0.55, y - r * 0.55, r * 1.1, r * 1.1), 0, 180 * 16);
        }
    }
}

// Each half is drawn by scalesHalf and then mirrored; the flip maps y to 198 - y, so rows laid out
// from 99 upward land between the middle and the bottom edge.
void fanScales(QPainter& p) { // Thursday: violet fans
    fillField(p, QColor(0x30, 0x10, 0x48), QColor(0x5a, 0x24, 0x7c));
    const QColor base(0x4c, 0x1c, 0x6c), gold(0xe6, 0xc0, 0x60);
    // The fans open towards the card's middle from both ends, so the back reads the same
    // either way up.
    for (int half = 0; half < 2; ++half) {
        // The turn maps (x, y) to (146 - x, 198 - y), so the second pass lands in the top half.
        // The clip set next is in the turned coordinates, so it also selects the top half.
        p.save();
        if (half == 1) {
            p.translate(kWidth, kHeight);
            p.rotate(180);
        }
        // IntersectClip keeps the field clip set by paintCardBack; restore undoes both the clip
        // and the transforms before the next half.
        p.setClipRect(QRectF(0, kHeight / 2, kWidth, kHeight / 2), Qt::IntersectClip);
        p.translate(0, kHeight);
        p.scale(1, -1);
        scalesHalf(p, base, gold);
        p.restore();
    }
    // A 6-unit gold band across the middle covers the line where the two halves meet.
    p.fillRect(QRectF(kField.left(), kCentre.y() - 3, kField.width(), 6),
               goldGradient(kCentre.y() - 3, kCentre.y() + 3));
    medallion(p, 15, 15, QColor(0x3a, 0x14, 0x56), gold, Suit::Diamonds, gold);
    innerFrame(p, gold);
}

// Eight vertices at 45-degree steps, alternating between full radius and 0.3 of it, make a
// four-pointed star. An angle of -pi / 2 points one tip straight up.
void starPoint(QPainter& p, QPointF c, qreal r, qreal angle) {
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const qreal a = angle + i * M_PI / 4;
        const qreal rr = i % 2 == 0 ? r : r * 0.3;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
}

// A 12 x 9 grid 14.5 apart across and 15.5 down, starting at (15, 16). Odd rows are moved half a
// step across, and their stars are smaller (2.4 against 3.4) and fainter (alpha 150 against 210).
void starField(QPainter& p) { // Friday: night sky with a compass rose
    fillField(p, QColor(0x04, 0x2a, 0x34), QColor(0x10, 0x5a, 0x66));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < 9; ++col) {
            const QPointF c(kField.left() + 7 + col * 14.5 + (row % 2) * 7.25,
                            kField.top() + 8 + row * 15.5);
            p.setBrush(QColor(0xf8, 0xe8, 0xb0, row % 2 ? 150 : 210));
            starPoint(p, c, row % 2 ? 2.4 : 3.4, -M_PI / 2);
        }
    }
    // Compass rose: long points in gold, short ones in silver.
    const QColor gold(0xf0, 0xc8, 0x50);
    // A disc in the background's dark colour clears the stars behind the rose.
    p.setBrush(QColor(0x04, 0x2a, 0x34));
    p.setPen(QPen(gold, 1.6));
    p.drawEllipse(kCentre, 30, 30);
    // 16 points, 22.5 degrees apart. Every fourth one (the four main directions) is 40 long and
    // reaches past the 30-unit ring, the other even ones are 27, and the odd ones 18. Each point
    // is a kite from the centre through two corners 6 out at +/- 0.18 radians to its tip.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        const qreal len = i % 4 == 0 ? 40 : i % 2 == 0 ? 27 : 18;
        QPainterPath point;
        point.moveTo(kCentre);
        point.lineTo(kCentre + QPointF(std::cos(a - 0.18) * 6, std::sin(a - 0.18) * 6));
        point.lineTo(kCentre + QPointF(std::cos(a) * len, std::sin(a) * len));
        point.lineTo(kCentre + QPointF(std::cos(a + 0.18) * 6, std::sin(a + 0.18) * 6));
        point.closeSubpath();
        p.setPen(QPen(QColor(0x20, 0x18, 0x08), 0.5));
        p.setBrush(i % 4 == 0   ? gold
                   : i % 2 == 0 ? QColor(0xd8, 0xdc, 0xe4)
                                : QColor(0x9c, 0xb0, 0xb8));
        p.drawPath(point);
    }
    // A gold hub covers the point where all the kites meet.
    p.setBrush(gold);
    p.drawEllipse(kCentre, 3, 3);
    innerFrame(p, gold);
}

// A 12-unit checkerboard centred on kCentre; rows -9 to 9 and columns -7 to 7 cover y from -15 to
// 213 and x from -17 to 163, the whole card.
void basketWeave(QPainter& p) { // Saturday: woven bands
    fillField(p, QColor(0x6a, 0x2c, 0x08), QColor(0x8a, 0x40, 0x10));
    const qreal cell = 12;
    const QColor light(0xf0, 0x9a, 0x38), dark(0xc0, 0x64, 0x18);
    for (int row = -9; row <= 9; ++row) {
        for (int col = -7; col <= 7; ++col) {
            const qreal x = kCentre.x() + col * cell - cell / 2,
                        y = kCentre.y() + row * cell - cell / 2;
            // A negative odd sum gives remainder -1, which is still unequal to 0, so the
            // checkerboard stays regular on both sides of the centre.
            const bool across = (row + col) % 2 == 0;
            for (int strip = 0; strip < 3; ++strip) {
                // Each cell holds three strips, running across or down; the 0.6 inset leaves gaps
                // between strips and cells.
                QRectF r =
                    across
                        ? QRectF(x + 0.6, y + 0.6 + strip * cell / 3, cell - 1.2, cell / 3 - 1.2)
                        : QRectF(x + 0.6 + strip * cell / 3, y + 0.6, cell / 3 - 1.2, cell - 1.2);
                // The gradient runs across each strip's narrow side, shading it like a rounded
                // band.
                QLinearGradient g(r.topLeft(), across ? r.bottomLeft() : r.topRight());
                g.setColorAt(0, light);
                g.setColorAt(1, dark);
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawRoundedRect(r, 1, 1);
            }
        }
    }
    medallion(p, 20, 20, QColor(0xfa, 0xee, 0xd8), QColor(0x5a, 0x24, 0x08), Suit::Clubs,
              QColor(0x5a, 0x24, 0x08));
    innerFrame(p, QColor(0xfa, 0xe6, 0xc0, 220));
}

// Dots every 7 units, starting 4 in from the field's corner.
void mandala(QPainter& p) { // Sunday: navy and gold flower
    fillField(p, QColor(0x0a, 0x12, 0x3a), QColor(0x1e, 0x2c, 0x6a));
    const QColor gold(0xe8, 0xc0, 0x58);
    // A fine dot grid in the background.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xc0, 0x58, 70));
    for (qreal y = kField.top() + 4; y < kField.bottom(); y += 7)
        for (qreal x = kField.left() + 4; x < kField.right(); x += 7)
            p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    // Three rings of petals.
    const struct {
        int count;
        qreal length, width, offset;
        QColor colour;
    } rings[] = {{24, 40, 7, 0, QColor(0x2e, 0x48, 0xa0)},
                 {16, 30, 9, M_PI / 16, gold.darker(120)},
                 {8, 18, 9, 0, gold}};
    // Rings are drawn outermost first (24 petals 40 long), so the shorter rings sit on top.
    // Unrotated, a petal points straight down from the origin, and rotate() takes degrees, so the
    // radian angle is converted. The 16-petal ring's offset of pi / 16 is half its 22.5-degree
    // step, which puts its petals between the gaps of the rings on either side.
    for (const auto& ring : rings) {
        for (int i = 0; i < ring.count; ++i) {
            p.save();
            p.translate(kCentre);
            p.rotate((i * 2 * M_PI / ring.count + ring.offset) * 180 / M_PI);
            QPainterPath petal;
            petal.moveTo(0, 0);
            petal.cubicTo(ring.width, ring.length * 0.35, ring.width * 0.6, ring.length * 0.8, 0,
                          ring.length);
            petal.cubicTo(-ring.width * 0.6, ring.length * 0.8, -ring.width, ring.length * 0.35, 0,
                          0);
            p.setPen(QPen(gold, 0.6));
            p.setBrush(ring.colour);
            p.drawPath(petal);
            p.restore();
        }
    }
    // A dark hub covers the point where all the petals meet.
    p.setBrush(QColor(0x0a, 0x12, 0x3a));
    p.setPen(QPen(gold, 1.2));
    p.drawEllipse(kCentre, 6, 6);
    // Three-leaf fleurons in the corners, pointing inward.
    for (int corner = 0; corner < 4; ++corner) {
        p.save();
        p.translate(kCentre);
        // Mirroring about the centre carries one fleuron to each corner: corner 0 keeps its place,
        // 1 flips across, 2 flips down and 3 flips both ways. The next translation moves 13 units
        // in from the field's top-left corner, (-52, -78) from the centre, so corner 3 ends up at
        // (125, 177).
        p.scale(corner % 2 ? -1 : 1, corner / 2 ? -1 : 1);
        p.translate(kField.left() + 13 - kCentre.x(), kField.top() + 13 - kCentre.y());
        // Rotated -45 degrees, the downward petal points down and right, towards the centre; the
        // mirroring keeps each copy pointing inward.
        p.rotate(-45);
        p.setPen(QPen(gold.darker(140), 0.5));
        p.setBrush(gold);
        // Side leaves are turned 50 degrees either way and are 8 long; the middle leaf is 11 long.
        for (int leaf = -1; leaf <= 1; ++leaf) {
            p.save();
            p.rotate(leaf * 50);
            QPainterPath petal;
            const qreal len = leaf == 0 ? 11 : 8;
            petal.moveTo(0, 0);
            petal.cubicTo(3.5, len * 0.35, 2.5, len * 0.8, 0, len);
            petal.cubicTo(-2.5, len * 0.8, -3.5, len * 0.35, 0, 0);
            p.drawPath(petal);
            p.restore();
        }
        p.drawEllipse(QPointF(0, 0), 2, 2);
        p.restore();
    }
    innerFrame(p, gold);
}

} // namespace

QImage drawCardBack(int design, bool large, int density) {
    // Small backs are 69 x 94 on white; large ones are 146 x 198 on transparency because
    // paintCardBack draws their card outline. The pixel size is multiplied by density, and the
    // painter is scaled by the same factor so drawing stays in logical units; density 2 makes a
    // large back 292 x 396 pixels.
    QImage image = newCanvas((large ? 146 : 69) * density, (large ? 198 : 94) * density,
                             large ? QColor(Qt::transparent) : QColor(Qt::white));
    QPainter p;
    beginPainting(p, image);
    p.scale(density, density);
    paintCardBack(p, design, large);
    p.end();
    return image;
}

// Works on any painter; save and restore return its transform and clip to the caller unchanged.
void paintCardBack(QPainter& p, int design, bool large) {
    const int w = large ? 146 : 69, h = large ? 198 : 94;
    p.save();
    if (large) {
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.2));
        p.setBrush(QColor(0xfc, 0xfb, 0xf7));
        p.drawPath(roundedRect(QRectF(0.6, 0.6, w - 1.2, h - 1.2), 15.4));
    }
    // From the design space to the target: 1 for large, about 0.473 x 0.475 for small, which is
    // nearly uniform.
    p.scale(w / kWidth, h / kHeight);
    QPainterPath field = roundedRect(kField, 8);
    // Intersected with any clip the caller has already set; every pattern relies on this to stay
    // inside the field's rounded corners.
    p.setClipPath(field, Qt::IntersectClip);
    // Designs 1 to 6 pick their patterns; any other number, including 0, 7 and negatives, draws
    // the mandala.
    switch (design) {
    case 1:
        argyle(p);
        break;
    case 2:
        guilloche(p);
        break;
    case 3:
        tartan(p);
        break;
    case 4:
        fanScales(p);
        break;
    case 5:
        starField(p);
        break;
    case 6:
        basketWeave(p);
        break;
    default:
        mandala(p);
        break;
    }
    p.restore();
}

void addCardBacks(ArtSheet& sheet) {
    static const char* const names[] = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th",
                                        "Ob05Fr", "Ob06Su", "Ob07Su"};
    // Each design adds 11 pictures: small and large ("B"), each turned ("R", with the large one
    // stored as both "BR" and "RB"), and the double-density set. Any name used twice would abort
    // in ArtSheet::add.
    for (int design = 1; design <= 7; ++design) {
        const QString name = QString::fromLatin1(names[design - 1]);
        const QImage small = drawCardBack(design, false);
        const QImage large = drawCardBack(design, true);
        sheet.add(name, small);
        sheet.add(name + QLatin1Char('B'), large);
        sheet.add(name + QLatin1Char('R'), quarterTurn(small));
        sheet.add(name + QStringLiteral("BR"), quarterTurn(large));
        sheet.add(name + QStringLiteral("RB"), quarterTurn(large));
        const QImage denseSmall = drawCardBack(design, false, 2);
        const QImage denseLarge = drawCardBack(design, true, 2);
        sheet.add(name + QStringLiteral("@2x"), denseSmall);
        sheet.add(name + QStringLiteral("R@2x"), quarterTurn(denseSmall));
        sheet.add(name + QStringLiteral("B@2x"), denseLarge);
        sheet.add(name + QStringLiteral("RB@2x"), quarterTurn(denseLarge));
    }
}

} // namespace varko
