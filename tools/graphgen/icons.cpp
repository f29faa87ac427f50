/*
 * Draws the animated 48-pixel window icons and adds them to an ArtSheet. addWindowIcons runs every
 * frame through frameStrip, which first paints a shared violet medallion and then the icon's own
 * drawing. Shape builders (crown, bust, gear, key, cup, heart) return paths laid out around the
 * centre (24, 24). Most icons are filled through drawGoldShape, which composites a shaded shadow
 * and an optional moving highlight. Each icon's motion is computed from its frame index and the
 * frame count it is registered with, so the loop closes when the cycle length inside the draw
 * function matches the count in kIcons.
 */
#include "icons.h"

#include "artsheet.h"
#include "painting.h"
#include "purplestyle.h"
#include "rounding.h"

#include <QPainter>
#include <QtMath>

#include <cmath>
#include <functional>

namespace varko::graph {

namespace {

// Every icon's geometry is drawn around this point.
const QPointF kCentre(24, 24);

// Angle for a frame of a loop of frames frames, with frame == frames equal to frame 0.
qreal cycle(int frame, int frames) {
    return 2 * M_PI * frame / frames;
}

// The violet medallion with a gold rim that every icon stands on.
void drawMedallion(QPainter& p) {
    // The same layered ring as the emblems, on the icon scale: shadow, gold disc of 22, violet
    // disc of 19, which leaves a 3 pixel gold rim.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(kCentre + QPointF(0.6, 1.0), 22.5, 22.5);
    p.setBrush(goldBrush(QRectF(1.5, 1.5, 45, 45)));
    p.setPen(QPen(kInk, 1));
    p.drawEllipse(kCentre, 22, 22);
    QRadialGradient inside(kCentre - QPointF(5, 6), 22);
    inside.setColorAt(0, QColor(104, 42, 160));
    inside.setColorAt(0.7, QColor(52, 16, 92));
    inside.setColorAt(1, QColor(28, 8, 52));
    p.setBrush(inside);
    p.setPen(QPen(QColor(110, 70, 20), 1));
    p.drawEllipse(kCentre, 19, 19);
    p.restore();
}

// A gold shape with a dark rim and a drop shadow. A glint from 0 to 1 sweeps a diagonal
// highlight across it; outside that range the metal rests.
void drawGoldShape(QPainter& p, const QPainterPath& shape, qreal glint = -1, qreal rim = 1.6) {
    // The shape is first painted alone into its own transparent layer, so its shadow and glint can
    // be derived from it.
    QImage layer = newCanvas(kIconSize, kIconSize);
    QPainter l;
    beginPainting(l, layer);
    // The layer takes the caller's current transform, so a translate or rotate set on p still
    // applies to the shape.
    l.setTransform(p.transform());
    l.setPen(QPen(kInk, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    l.setBrush(goldBrush(shape.boundingRect()));
    l.drawPath(shape);
    // Glint values outside 0..1, including the default -1, skip the highlight.
    if (glint >= 0 && glint <= 1) {
        l.resetTransform();
        // SourceAtop paints the band only where the gold shape and its rim already have alpha.
        l.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        // The band moves along x + y = 2·at, from at = -16 for glint 0 to at = 64 for glint 1,
        // crossing the whole 48-pixel layer.
        const qreal at = -16 + glint * 80;
        QLinearGradient band(at - 4, at - 4, at + 4, at + 4);
        band.setColorAt(0, QColor(255, 255, 240, 0));
        band.setColorAt(0.5, QColor(255, 255, 240, 190));
        band.setColorAt(1, QColor(255, 255, 240, 0));
        l.fillRect(layer.rect(), band);
    }
    l.end();
    // The layer already holds the transform, so p's transform is reset before the layer is placed
    // at the origin; restore brings it back afterwards.
    p.save();
    p.resetTransform();
    p.setOpacity(0.55);
    // The softened layer is reduced to its alpha only, so the shadow takes the shape's outline
    // rather than its colours. It is drawn at 55% opacity, offset by (0.8, 1.2), under the shape.
    p.drawImage(QPointF(0.8, 1.2), softened(layer, 2)
                                       .convertToFormat(QImage::Format_Alpha8)
                                       .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    p.setOpacity(1);
    p.drawImage(0, 0, layer);
    p.restore();
}

// A four-pointed twinkle.
void drawTwinkle(QPainter& p, const QPointF& c, qreal size, int alpha) {
    // Same concave four-pointed star as a sparkle; sizes of 0.2 or less and zero alpha draw
    // nothing.
    if (size <= 0.2 || alpha <= 0)
        return;
    QPainterPath sparkle;
    sparkle.moveTo(c.x(), c.y() - size);
    sparkle.quadTo(c, QPointF(c.x() + size, c.y()));
    sparkle.quadTo(c, QPointF(c.x(), c.y() + size));
    sparkle.quadTo(c, QPointF(c.x() - size, c.y()));
    sparkle.quadTo(c, QPointF(c.x(), c.y() - size));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 225, alpha));
    p.drawPath(sparkle);
    p.restore();
}

// For 10 frames: frame 0 gives 0, frame 6 gives 1, and frames 7 to 9 give more than 1, so
// drawGoldShape skips the highlight there.
qreal glintAt(int frame, int frames) {
    // The highlight crosses in the first six frames of ten; the rest is rest.
    return frame * (10.0 / frames) / 6.0;
}

// A three-pointed crown over a separate band, with a ball on each tip; simplified() merges the
// overlapping pieces.
QPainterPath crown() {
    QPainterPath c;
    c.moveTo(13.5, 31);
    c.lineTo(12, 17.5);
    c.lineTo(18.5, 23.5);
    c.lineTo(24, 13.5);
    c.lineTo(29.5, 23.5);
    c.lineTo(36, 17.5);
    c.lineTo(34.5, 31);
    c.closeSubpath();
    c.addRect(QRectF(13.5, 32, 21, 3.5));
    // The balls sit 1 pixel above the spike points, so each one caps its tip.
    for (const QPointF tip : {QPointF(12, 16.5), QPointF(24, 12.5), QPointF(36, 16.5)})
        c.addEllipse(tip, 1.9, 1.9);
    return c.simplified();
}

// Head ellipse plus a separate shoulder subpath, as in the emblem figure; at scale 1 the shoulders
// reach 21.5 pixels below top.
QPainterPath bust(qreal cx, qreal top, qreal scale) {
    QPainterPath b;
    b.addEllipse(QPointF(cx, top + 5.5 * scale), 5.5 * scale, 5.8 * scale);
    QPainterPath body;
    const qreal y = top + 12.5 * scale;
    body.moveTo(cx - 10.5 * scale, y + 9 * scale);
    body.cubicTo(cx - 10.5 * scale, y + 1 * scale, cx - 6 * scale, y, cx, y);
    body.cubicTo(cx + 6 * scale, y, cx + 10.5 * scale, y + 1 * scale, cx + 10.5 * scale,
                 y + 9 * scale);
    body.closeSubpath();
    b.addPath(body);
    return b;
}

// rotation is in degrees.
QPainterPath gear(qreal rotation) {
    QPainterPath g;
    const int teeth = 8;
    // Each tooth uses four of the 32 points spaced 11.25 degrees apart: two on the outer radius,
    // two on the inner. This gives 8 square teeth, shifted by 5 degrees.
    for (int t = 0; t < teeth * 4; ++t) {
        const qreal a = qDegreesToRadians(rotation + t * 360.0 / (teeth * 4) - 5);
        const qreal r = (t % 4 == 0 || t % 4 == 1) ? 14.5 : 11;
        const QPointF pt(kCentre.x() + r * std::cos(a), kCentre.y() + r * std::sin(a));
        if (t == 0)
            g.moveTo(pt);
        else
            g.lineTo(pt);
    }
    g.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(kCentre, 4.5, 4.5);
    // The central hole of radius 4.5 is cut out of the outline.
    return g.subtracted(hole);
}

// The key is built level and then tilted 35 degrees about the icon centre.
QPainterPath key() {
    QPainterPath k;
    k.addEllipse(QPointF(16, 24), 7, 7);
    k.addRect(QRectF(22, 22.3, 16, 3.4));
    k.addRect(QRectF(30.5, 25, 2.6, 4.5));
    k.addRect(QRectF(35, 25, 2.6, 6));
    QPainterPath hole;
    // The hole is cut from the bow after the pieces are merged with simplified().
    hole.addEllipse(QPointF(15, 24), 2.8, 2.8);
    QTransform tilt;
    tilt.translate(24, 24);
    tilt.rotate(-35);
    tilt.translate(-24, -24);
    return tilt.map(k.simplified().subtracted(hole));
}

// Scales the trophy by 18/26 and shifts it so that the trophy's point (22, 16) lands on (15,
// 12.5).
QPainterPath cup() {
    // The emblems' trophy, brought down to the 48-pixel icon.
    return QTransform(18.0 / 26, 0, 0, 18.0 / 26, 15 - 22 * 18.0 / 26, 12.5 - 16 * 18.0 / 26)
        .map(trophy());
}

QPainterPath heart(qreal scale) {
    QPainterPath h;
    h.moveTo(24, 35);
    h.cubicTo(14, 28, 11.5, 22, 13, 18);
    h.cubicTo(14.5, 13.5, 21, 12.5, 24, 18);
    h.cubicTo(27, 12.5, 33.5, 13.5, 35, 18);
    h.cubicTo(36.5, 22, 34, 28, 24, 35);
    h.closeSubpath();
    // Translate, scale, translate back scales the heart about the icon centre, so it pulses in
    // place.
    QTransform t;
    t.translate(24, 24);
    t.scale(scale, scale);
    t.translate(-24, -24);
    return t.map(h);
}

// A crown with a sweeping glint and two twinkles that take turns with the sign of the sine.
void iconAbout(QPainter& p, int f) {
    drawGoldShape(p, crown(), glintAt(f, 10));
    const qreal twinkle = std::sin(cycle(f, 10));
    drawTwinkle(p, QPointF(33, 12), 4.5 * std::max(0.0, twinkle), 240);
    drawTwinkle(p, QPointF(14, 13), 3.5 * std::max(0.0, -twinkle), 200);
}

void iconAccount(QPainter& p, int f) {
    drawGoldShape(p, bust(24, 12, 1.0), glintAt(f, 10));
}

void iconAdvice(QPainter& p, int f) {
    // Rays turning slowly behind a star; eight rays repeat every 45 degrees.
    p.save();
    p.translate(kCentre);
    // The rays turn 4.5 degrees per frame, 45 over ten frames, the spacing of the eight rays, so
    // frame 10 would match frame 0.
    p.rotate(45.0 * f / 10);
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 8; ++r) {
        QPainterPath ray;
        ray.moveTo(-1.6, 0);
        ray.lineTo(0, -17);
        ray.lineTo(1.6, 0);
        p.setBrush(r % 2 ? QColor(214, 48, 170, 170) : QColor(255, 220, 120, 170));
        p.drawPath(ray);
        // The rotation adds up inside the loop, one ray every 45 degrees; restore clears it before
        // the star.
        p.rotate(45);
    }
    p.restore();
    drawGoldShape(p, star(kCentre, 11, 4.6));
}

// Registered with 60 frames: the hand turns 6 degrees per frame, one full turn per loop, like a
// seconds hand.
void iconCount(QPainter& p, int f) {
    p.save();
    p.setPen(QPen(QColor(230, 190, 90, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int t = 0; t < 12; ++t) {
        const qreal a = t * M_PI / 6;
        // Every third tick (12, 3, 6 and 9 o'clock) starts further in, so it is longer.
        const qreal inner = t % 3 == 0 ? 11.5 : 13.5;
        p.drawLine(kCentre + QPointF(inner * std::sin(a), -inner * std::cos(a)),
                   kCentre + QPointF(15.5 * std::sin(a), -15.5 * std::cos(a)));
    }
    // The sweep behind the hand fades out over a quarter turn.
    const qreal angle = f * 6.0;
    // QConicalGradient measures counter-clockwise from three o'clock, so 90 - angle puts stop 0
    // under the hand, which turns clockwise from twelve; the colour fades out over the next
    // quarter counter-clockwise, behind the hand.
    QConicalGradient trail(kCentre, 90 - angle);
    trail.setColorAt(0, QColor(214, 48, 170, 150));
    trail.setColorAt(0.25, QColor(214, 48, 170, 0));
    trail.setColorAt(1, QColor(214, 48, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(trail);
    p.drawEllipse(kCentre, 11, 11);
    p.restore();
    QPainterPath hand;
    hand.moveTo(kCentre + QPointF(-2.4, 2));
    hand.lineTo(kCentre + QPointF(0, -14.5));
    hand.lineTo(kCentre + QPointF(2.4, 2));
    hand.closeSubpath();
    hand.addEllipse(kCentre, 2.6, 2.6);
    QTransform turn;
    turn.translate(kCentre.x(), kCentre.y());
    turn.rotate(angle);
    turn.translate(-kCentre.x(), -kCentre.y());
    // The hand is rotated as a path before drawing, with no glint and a thinner 0.9 rim.
    drawGoldShape(p, turn.map(hand.simplified()), -1, 0.9);
    drawGem(p, kCentre, 1.4);
}

// Speech bubble with three typing dots that light in turn.
void iconChat(QPainter& p, int f) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(10.5, 13, 27, 18), 7, 7);
    QPainterPath tail;
    tail.moveTo(15.5, 29);
    tail.lineTo(13, 37.5);
    tail.lineTo(23, 30);
    // The tail is merged into the bubble, so both are outlined as one shape.
    bubble = bubble.united(tail);
    drawGoldShape(p, bubble);
    p.save();
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
        // Each dot lags the one before by 0.9 radians; a lit dot turns magenta and rises up to 1.5
        // pixels.
        const qreal lit = std::max(0.0, std::sin(cycle(f, 10) - k * 0.9));
        p.setBrush(mix(QColor(70, 30, 20), kMagenta, lit));
        p.drawEllipse(QPointF(17.5 + 6.5 * k, 22 - 1.5 * lit), 2.3, 2.3);
    }
    p.restore();
}

// Clock ring, fixed hands, and an arrow circling it anticlockwise.
void iconHistory(QPainter& p, int f) {
    QPainterPath face;
    face.addEllipse(kCentre, 9.5, 9.5);
    QPainterPath hole;
    hole.addEllipse(kCentre, 7.3, 7.3);
    // The face is a gold ring 2.2 pixels wide: a disc of 9.5 with a disc of 7.3 cut out.
    drawGoldShape(p, face.subtracted(hole));
    p.save();
    p.setPen(QPen(QColor(255, 225, 140), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(kCentre, kCentre + QPointF(0, -5.5));
    p.drawLine(kCentre, kCentre + QPointF(4, 1.5));
    // A three-quarter arrow circling backwards, a full turn over the loop.
    p.translate(kCentre);
    // -36 degrees per frame makes one full anticlockwise turn over ten frames.
    p.rotate(-36.0 * f);
    QPainterPath arc;
    arc.arcMoveTo(QRectF(-15, -15, 30, 30), 100);
    arc.arcTo(QRectF(-15, -15, 30, 30), 100, 250);
    p.setPen(QPen(QColor(214, 48, 170), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    // The arrowhead goes on the arc's start point, at 100 degrees.
    const QPointF tip = arc.pointAtPercent(0);
    QPainterPath head;
    head.moveTo(tip + QPointF(-4.5, -3));
    head.lineTo(tip + QPointF(3, -4));
    head.lineTo(tip + QPointF(1, 3.5));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 48, 170));
    p.drawPath(head);
    p.restore();
}

// The gear turns 4.5 degrees per frame; 45 degrees over the loop is one tooth pitch, so the loop
// closes.
void iconOptions(QPainter& p, int f) {
    drawGoldShape(p, gear(45.0 * f / 10));
}

void iconPassword(QPainter& p, int f) {
    drawGoldShape(p, key(), glintAt(f, 10));
}

// A half-dial speedometer with its needle swinging.
void iconSpeed(QPainter& p, int f) {
    const QPointF pivot(24, 28);
    const QRectF dial(pivot.x() - 15, pivot.y() - 15, 30, 30);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 190, 90), 2.2, Qt::SolidLine, Qt::FlatCap));
    // The gold arc covers the upper half of the dial, from three o'clock to nine o'clock.
    p.drawArc(dial, 0 * 16, 180 * 16);
    p.setPen(QPen(kMagenta, 2.2, Qt::SolidLine, Qt::FlatCap));
    // The magenta segment marks the first 50 degrees up from the right end.
    p.drawArc(dial, 0, 50 * 16);
    p.setPen(QPen(QColor(230, 190, 90, 200), 1.2));
    // Seven ticks, 30 degrees apart, run from the left end of the dial to the right.
    for (int t = 0; t <= 6; ++t) {
        const qreal a = M_PI * t / 6;
        p.drawLine(pivot + QPointF(-11 * std::cos(a), -11 * std::sin(a)),
                   pivot + QPointF(-13 * std::cos(a), -13 * std::sin(a)));
    }
    p.restore();
    QPainterPath needle;
    needle.moveTo(pivot + QPointF(-2.4, 0));
    needle.lineTo(pivot + QPointF(0, -13.5));
    needle.lineTo(pivot + QPointF(2.4, 0));
    needle.closeSubpath();
    needle.addEllipse(pivot, 3, 3);
    QTransform swing;
    swing.translate(pivot.x(), pivot.y());
    // The needle swings between -28 and 68 degrees from vertical, positive clockwise.
    swing.rotate(20 + 48 * std::sin(cycle(f, 10)));
    swing.translate(-pivot.x(), -pivot.y());
    drawGoldShape(p, swing.map(needle.simplified()), -1, 0.9);
}

// Four bars rising and falling on a shared base line.
void iconStatistics(QPainter& p, int f) {
    QPainterPath bars;
    for (int k = 0; k < 4; ++k) {
        // Heights run from 6 to 18, each bar 1.4 radians behind the one before it; the bars grow
        // upward from y = 34.
        const qreal height = 6 + 12 * (0.5 + 0.5 * std::sin(cycle(f, 10) + k * 1.4));
        bars.addRect(QRectF(12.5 + 6.2 * k, 34 - height, 4.6, height));
    }
    bars.addRect(QRectF(10.5, 34, 27, 1.8));
    drawGoldShape(p, bars.simplified());
}

// A beating heart inside a pulsing pink glow.
void iconThanks(QPainter& p, int f) {
    const qreal beat = std::sin(cycle(f, 10));
    // The scale ranges from 0.91 to 1.09 over the beat.
    const QPainterPath shape = heart(1 + 0.09 * beat);
    p.save();
    QRadialGradient glow(kCentre, 17);
    // The glow's centre alpha runs from 30 to 150 with the beat.
    glow.setColorAt(0, QColor(255, 80, 200, Round(90 + 60 * beat)));
    glow.setColorAt(1, QColor(255, 80, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(kCentre, 17, 17);
    QRadialGradient fill(QPointF(20, 18), 16);
    fill.setColorAt(0, QColor(255, 170, 225));
    fill.setColorAt(0.5, kMagenta);
    fill.setColorAt(1, kMagentaDeep);
    p.setPen(QPen(QColor(240, 200, 100), 1.6));
    p.setBrush(fill);
    p.drawPath(shape);
    p.restore();
}

// The cup with a glint, and a twinkle that peaks one radian later than a plain sine.
void iconTournament(QPainter& p, int f) {
    drawGoldShape(p, cup(), glintAt(f, 10));
    // Negative sine values give a size of 0, which drawTwinkle skips.
    drawTwinkle(p, QPointF(31, 14), 4 * std::max(0.0, std::sin(cycle(f, 10) - 1)), 240);
}

// Ten dots on a circle with a bright head running clockwise one dot per frame.
void iconWait(QPainter& p, int f) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 10; ++k) {
        // The head dot is brightest; the ones behind it fade out in a tail.
        const int behind = (f - k + 10) % 10;
        // behind counts how many frames ago the head was on dot k; the + 10 keeps it non-negative
        // before %. At f = 3, dot 3 has fade 1, dot 2 has 0.9 and dot 4 has 0.1.
        const qreal a = 2 * M_PI * k / 10;
        const qreal fade = 1 - behind / 10.0;
        QColor c = mix(kMagentaDeep, QColor(255, 226, 120), fade * fade);
        // Alpha runs from 60 to 255 and the radius from 1.6 to 3.0 as fade goes from 0 to 1.
        c.setAlpha(Round(60 + 195 * fade));
        p.setBrush(c);
        p.drawEllipse(kCentre + QPointF(12.5 * std::sin(a), -12.5 * std::cos(a)), 1.6 + 1.4 * fade,
                      1.6 + 1.4 * fade);
    }
    p.restore();
}

// Registered with 20 frames, matching cycle(f, 20) below.
void iconEndGame(QPainter& p, int f) {
    // A chequered flag waving from its pole; the wave grows away from the pole.
    const qreal left = 15;
    const qreal width = 22;
    const qreal top = 11;
    const qreal height = 15;
    const int cols = 6;
    const int rows = 4;
    // Corner (c, r) of the grid. Neighbouring cells share these corners, so the waved cells meet
    // without gaps.
    auto at = [&](int c, int r) {
        const qreal u = qreal(c) / cols;
        // The wave height grows with u, so the edge at the pole (u = 0) stays put and the free
        // edge moves up to 2.4 pixels.
        const qreal wave = 2.4 * u * std::sin(u * 2 * M_PI - cycle(f, 20));
        return QPointF(left + u * width, top + height * r / rows + wave);
    };
    QPainterPath pole;
    pole.addRoundedRect(QRectF(12, 9, 2.6, 29), 1, 1);
    pole.addEllipse(QPointF(13.3, 9), 2.2, 2.2);
    drawGoldShape(p, pole.simplified(), -1, 0.9);
    p.save();
    p.setPen(QPen(kInk, 0.6));
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            QPolygonF cell;
            cell << at(c, r) << at(c + 1, r) << at(c + 1, r + 1) << at(c, r + 1);
            // shade runs from 0.7 to 1.0 along the travelling wave.
            const qreal shade = 0.85 + 0.15 * std::cos(qreal(c) / cols * 2 * M_PI - cycle(f, 20));
            const QColor base = (c + r) % 2 ? QColor(255, 246, 220) : QColor(40, 14, 64);
            // darker(100 / shade) leaves a cell unchanged at shade 1 and darkens it to darker(143)
            // at 0.7.
            p.setBrush(base.darker(Round(100 / shade)));
            p.drawPolygon(cell);
        }
    }
    p.restore();
}

// An icon's name suffix, its frame count and its per-frame drawing; draw receives indices from 0
// to frames - 1.
struct Icon {
    const char* word;
    int frames;
    void (*draw)(QPainter&, int);
};

// Each frame count must match the cycle length used inside its draw function (60 for the count
// hand, 20 for the flag, 10 elsewhere) for the loop to close.
const Icon kIcons[] = {
    {"", 10, iconAbout},          {"Acc", 10, iconAccount},   {"Adv", 10, iconAdvice},
    {"COunt", 60, iconCount},     {"Chat", 10, iconChat},     {"History", 10, iconHistory},
    {"Opt", 10, iconOptions},     {"Pass", 10, iconPassword}, {"Speed", 10, iconSpeed},
    {"Stat", 10, iconStatistics}, {"Thank", 10, iconThanks},  {"Tour", 10, iconTournament},
    {"WT", 10, iconWait},         {"EndG", 20, iconEndGame},
};

} // namespace

// Each icon becomes one PNG entry named "GIcon48" plus its word.
void addWindowIcons(ArtSheet& sheet) {
    for (const Icon& icon : kIcons) {
        // The medallion is repainted under the icon on every frame.
        const QImage strip = frameStrip(icon.frames, kIconSize, kIconSize, [&](QPainter& p, int f) {
            drawMedallion(p);
            icon.draw(p, f);
        });
        sheet.add(QStringLiteral("GIcon48") + QLatin1String(icon.word), strip, Stored::Png);
    }
}

} // namespace varko::graph
