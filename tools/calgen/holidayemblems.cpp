/*
 * Draws a holiday emblem around the fixed point kEmblemCentre. drawEmblem picks a shape by the
 * emblem's Motif, fills it with the emblem's colour and outlines it in that colour darkened. Any
 * motif without its own case goes to drawFlag, which paints a 40 x 26 flag on a gold staff. The
 * helpers starPath, heartPath and stripes build shapes that several motifs share. The caller owns
 * the painter, and drawEmblem leaves the pen and brush as its motif last set them.
 */
#include "holidayemblems.h"

#include "painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <tuple>

namespace varko::calart {

namespace {

// Every coordinate below is an offset from this point, so moving kEmblemCentre moves every motif
// together.
const QPointF kC = kEmblemCentre;

// Builds 2 * points vertices spaced pi / points apart, alternating between the outer and inner
// radius, starting straight up at -pi/2. For points = 5 that gives 10 vertices 36 degrees apart,
// with the first tip at (c.x, c.y - outer).
QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const qreal r = i % 2 ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        // The first vertex opens the subpath; each later vertex adds a straight edge.
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Starts at the bottom tip, s below c. Two mirrored cubic lobes meet at the dip 0.45 * s above c
// and then return to the tip. With s = 15 the tip is 15 px below the centre and the dip 6.75 px
// above it.
QPainterPath heartPath(const QPointF& c, qreal s) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() + s);
    path.cubicTo(c.x() - 1.6 * s, c.y() - 0.1 * s, c.x() - 0.9 * s, c.y() - 1.2 * s, c.x(),
                 c.y() - 0.45 * s);
    path.cubicTo(c.x() + 0.9 * s, c.y() - 1.2 * s, c.x() + 1.6 * s, c.y() - 0.1 * s, c.x(),
                 c.y() + s);
    return path;
}

// Splits r into one equal band per colour, in the order given. Bands are stacked top to bottom
// when across is true and placed left to right otherwise. The maths is floating point: a 26 px
// height with 3 colours gives bands 8.67 px tall, the second starting at r.top() + 8.67.
void stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool across) {
    const int n = int(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const QRectF band =
            across ? QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n)
                   : QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height());
        p.fillRect(band, c);
        ++i;
    }
}

void drawFlag(QPainter& p, Motif motif) {
    // The flag is 40 x 26 and centred on kC.
    const QRectF r(kC.x() - 20, kC.y() - 13, 40, 26);
    p.save();
    // The clip stops Scotland's 5 px diagonals from spilling past the cloth. restore() removes the
    // clip again before the border and staff are drawn.
    p.setClipRect(r);
    switch (motif) {
    case Motif::FlagRussia:
        stripes(p, r, {kWhite, QColor(0, 57, 166), QColor(213, 43, 30)}, true);
        break;
    case Motif::FlagGermany:
        stripes(p, r, {QColor(20, 20, 20), QColor(220, 0, 0), QColor(255, 204, 0)}, true);
        break;
    case Motif::FlagFrance:
        stripes(p, r, {QColor(0, 35, 149), kWhite, QColor(237, 41, 57)}, false);
        break;
    case Motif::FlagSpain:
        // Four equal bands with the two middle ones yellow give a yellow band twice as tall as
        // each red one.
        stripes(
            p, r,
            {QColor(198, 11, 30), QColor(255, 196, 0), QColor(255, 196, 0), QColor(198, 11, 30)},
            true);
        break;
    case Motif::FlagUsa: {
        // Thirteen bands in a 26 px height make each stripe 2 px tall. The 17 x 14 canton then
        // takes twelve dots, in 3 rows of 4, spaced 4 px across and 4.3 px down.
        stripes(p, r,
                {kRed, kWhite, kRed, kWhite, kRed, kWhite, kRed, kWhite, kRed, kWhite, kRed, kWhite,
                 kRed},
                true);
        const QRectF canton(r.left(), r.top(), 17, 14);
        p.fillRect(canton, QColor(40, 50, 120));
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                p.drawEllipse(QPointF(canton.left() + 2.5 + x * 4, canton.top() + 2.5 + y * 4.3),
                              0.9, 0.9);
        break;
    }
    case Motif::FlagEngland:
        p.fillRect(r, kWhite);
        p.fillRect(QRectF(kC.x() - 3, r.top(), 6, r.height()), QColor(200, 16, 46));
        p.fillRect(QRectF(r.left(), kC.y() - 3, r.width(), 6), QColor(200, 16, 46));
        break;
    // Any motif that reaches drawFlag without a case of its own is drawn as this blue flag with a
    // white saltire.
    default: // Scotland
        p.fillRect(r, QColor(0, 94, 184));
        p.setPen(QPen(kWhite, 5));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        break;
    }
    p.restore();
    p.setPen(QPen(QColor(30, 20, 10), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    // The staff.
    p.fillRect(QRectF(r.left() - 3, r.top() - 2, 2.2, 34), goldGradient(r.top(), r.bottom() + 8));
}

} // namespace

void drawEmblem(QPainter& p, const Emblem& e) {
    // darker(220) divides the brightness by 2.2 to get the outline colour used by most motifs.
    const QColor dark = e.colour.darker(220);
    p.setPen(QPen(dark, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(e.colour);
    const qreal x = kC.x(), y = kC.y();
    switch (e.motif) {
    case Motif::Star:
        p.drawPath(starPath(kC, 19, 8, 5));
        break;
    case Motif::Heart:
        p.drawPath(heartPath(kC, 15));
        break;
    case Motif::Cross:
        // The 7 x 40 upright is centred; the 26 px crossbar is placed 10 px above the centre, so
        // the cross is taller below the bar.
        p.drawRoundedRect(QRectF(x - 3.5, y - 20, 7, 40), 1.5, 1.5);
        p.drawRoundedRect(QRectF(x - 13, y - 10, 26, 7), 1.5, 1.5);
        break;
    case Motif::Egg: {
        p.drawEllipse(QRectF(x - 13, y - 18, 26, 34));
        p.setPen(QPen(kGold, 2));
        p.drawLine(QPointF(x - 12, y), QPointF(x + 12, y));
        p.setPen(QPen(kWhite, 1.5, Qt::DotLine));
        p.drawLine(QPointF(x - 11, y - 7), QPointF(x + 11, y - 7));
        p.drawLine(QPointF(x - 11, y + 7), QPointF(x + 11, y + 7));
        break;
    }
    case Motif::Tree: {
        QPolygonF tree;
        // The tree has two tiers: the top point, the notches at y - 6 and the wide base at y + 10.
        // The trunk is filled below the base, and fillRect draws no outline.
        tree << QPointF(x, y - 22) << QPointF(x + 10, y - 6) << QPointF(x + 5, y - 6)
             << QPointF(x + 16, y + 10) << QPointF(x - 16, y + 10) << QPointF(x - 5, y - 6)
             << QPointF(x - 10, y - 6);
        p.drawPolygon(tree);
        p.fillRect(QRectF(x - 3, y + 10, 6, 8), QColor(110, 60, 20));
        p.setBrush(kGold);
        // The star sits on the tree's top point with a gold fill, still outlined in the dark pen.
        p.drawPath(starPath(QPointF(x, y - 22), 5, 2, 5));
        p.setPen(Qt::NoPen);
        for (const QPointF& ball :
             {QPointF(x - 6, y + 4), QPointF(x + 7, y + 2), QPointF(x, y - 8)})
            p.setBrush(kRed), p.drawEllipse(ball, 2, 2);
        break;
    }
    case Motif::Candle: {
        p.drawRect(QRectF(x - 5, y - 6, 10, 26));
        // The glow is painted before the flame so the flame lies on top of it. It fades to fully
        // transparent at radius 12, centred on the flame's middle.
        QRadialGradient glow(QPointF(x, y - 13), 12);
        glow.setColorAt(0, QColor(255, 240, 160, 220));
        glow.setColorAt(1, QColor(255, 200, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, y - 13), 12, 12);
        QPainterPath flame;
        flame.moveTo(x, y - 22);
        flame.quadTo(x + 5, y - 12, x, y - 8);
        flame.quadTo(x - 5, y - 12, x, y - 22);
        p.setBrush(kOrange);
        p.drawPath(flame);
        break;
    }
    case Motif::Book: {
        QPainterPath left, right;
        left.moveTo(x, y - 12);
        left.quadTo(x - 10, y - 17, x - 20, y - 12);
        left.lineTo(x - 20, y + 14);
        left.quadTo(x - 10, y + 9, x, y + 14);
        left.closeSubpath();
        // Mirrors the left page about the vertical line through x: scaling by -1 and then
        // translating by 2x maps each x' to 2x - x'. For example, the outer corner at x - 20 lands
        // at x + 20.
        right = QTransform().translate(2 * x, 0).scale(-1, 1).map(left);
        p.setBrush(kWhite);
        p.drawPath(left);
        p.drawPath(right);
        p.setPen(QPen(e.colour, 1.4));
        // Four text lines per page, 5 px apart from y - 7 to y + 8, drawn in the emblem colour so
        // they show on the white pages.
        for (int i = 0; i < 4; ++i) {
            p.drawLine(QPointF(x - 16, y - 7 + 5 * i), QPointF(x - 4, y - 7 + 5 * i));
            p.drawLine(QPointF(x + 4, y - 7 + 5 * i), QPointF(x + 16, y - 7 + 5 * i));
        }
        break;
    }
    case Motif::Globe:
        // The sea is always the same blue and the two land blobs take the emblem colour. A narrow
        // ellipse and the equator are then traced in translucent white as grid lines.
        p.setBrush(QColor(60, 130, 210));
        p.drawEllipse(kC, 18, 18);
        p.setBrush(e.colour);
        p.drawEllipse(QPointF(x - 6, y - 5), 7, 9);
        p.drawEllipse(QPointF(x + 8, y + 6), 6, 5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
        p.drawEllipse(kC, 8, 18);
        p.drawLine(QPointF(x - 18, y), QPointF(x + 18, y));
        break;
    case Motif::Rocket: {
        QPainterPath body;
        body.moveTo(x, y - 22);
        body.cubicTo(x + 9, y - 12, x + 8, y + 6, x + 6, y + 12);
        body.lineTo(x - 6, y + 12);
        body.cubicTo(x - 8, y + 6, x - 9, y - 12, x, y - 22);
        p.setBrush(kRed);
        p.drawPolygon(QPolygonF() << QPointF(x - 6, y + 2) << QPointF(x - 13, y + 16)
                                  << QPointF(x - 5, y + 12));
        p.drawPolygon(QPolygonF() << QPointF(x + 6, y + 2) << QPointF(x + 13, y + 16)
                                  << QPointF(x + 5, y + 12));
        p.setBrush(e.colour);
        p.drawPath(body);
        p.setBrush(QColor(120, 200, 255));
        p.drawEllipse(QPointF(x, y - 6), 3.5, 3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(kOrange);
        p.drawEllipse(QRectF(x - 4, y + 12, 8, 9));
        break;
    }
    case Motif::Flower:
        // Six petals, one every 60 degrees, each an ellipse reaching from 3 to 19 px out from the
        // centre.
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(kC);
            p.rotate(60 * i);
            p.drawEllipse(QRectF(-5.5, -19, 11, 16));
            p.restore();
        }
        // The centre disc is yellow unless the petals are already yellow, in which case it is
        // orange so it stays visible.
        p.setBrush(e.colour == kYellow ? kOrange : kYellow);
        p.drawEllipse(kC, 6, 6);
        break;
    case Motif::Bell: {
        QPainterPath bell;
        bell.moveTo(x - 16, y + 12);
        bell.cubicTo(x - 10, y + 6, x - 12, y - 18, x, y - 18);
        bell.cubicTo(x + 12, y - 18, x + 10, y + 6, x + 16, y + 12);
        bell.closeSubpath();
        p.drawPath(bell);
        p.drawEllipse(QPointF(x, y + 15), 3.5, 3.5);
        p.drawEllipse(QPointF(x, y - 20), 2.5, 2.5);
        break;
    }
    case Motif::Crown: {
        QPolygonF crown;
        crown << QPointF(x - 18, y + 10) << QPointF(x - 20, y - 10) << QPointF(x - 9, y)
              << QPointF(x, y - 16) << QPointF(x + 9, y) << QPointF(x + 20, y - 10)
              << QPointF(x + 18, y + 10);
        p.drawPolygon(crown);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(x, y + 4), 3, 3);
        break;
    }
    case Motif::Sun:
        // Twelve rays, one every 30 degrees. Each is a triangle with its base on radius 13, spread
        // 0.2 rad either side, and its tip at radius 21. The disc of radius 12 is drawn afterwards
        // over the rays' inner ends.
        for (int i = 0; i < 12; ++i) {
            const qreal a = i * M_PI / 6;
            p.drawPolygon(QPolygonF()
                          << QPointF(x + 13 * std::cos(a - 0.2), y + 13 * std::sin(a - 0.2))
                          << QPointF(x + 21 * std::cos(a), y + 21 * std::sin(a))
                          << QPointF(x + 13 * std::cos(a + 0.2), y + 13 * std::sin(a + 0.2)));
        }
        p.drawEllipse(kC, 12, 12);
        break;
    case Motif::Moon: {
        QPainterPath moon;
        // The crescent is a disc of radius 18 minus a disc of radius 16 shifted 9 px right and 5
        // px up, which leaves a lit rim on the lower left. The small star uses the dark pen with a
        // white fill.
        moon.addEllipse(kC, 18, 18);
        QPainterPath bite;
        bite.addEllipse(QPointF(x + 9, y - 5), 16, 16);
        p.drawPath(moon.subtracted(bite));
        p.setBrush(kWhite);
        p.drawPath(starPath(QPointF(x + 12, y + 8), 5, 2, 5));
        break;
    }
    case Motif::Leaf: {
        // Three round leaves on a stem, like a clover.
        p.setPen(QPen(dark, 2.5));
        p.drawLine(QPointF(x, y + 2), QPointF(x + 4, y + 20));
        p.setPen(QPen(dark, 1.2));
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.translate(x, y + 2);
            // The leaves point at -90, 30 and 150 degrees, so the first points straight up and the
            // three are 120 degrees apart.
            p.rotate(-90 + 120 * i);
            p.drawEllipse(QRectF(2, -6, 15, 12));
            p.restore();
        }
        break;
    }
    case Motif::Anchor:
        p.setBrush(Qt::NoBrush);
        // The anchor is only stroked, 4 px wide in the emblem colour; there is no fill.
        p.setPen(QPen(e.colour, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(QPointF(x, y - 16), 4, 4);
        p.drawLine(QPointF(x, y - 12), QPointF(x, y + 16));
        p.drawLine(QPointF(x - 9, y - 6), QPointF(x + 9, y - 6));
        // Qt gives arc angles in sixteenths of a degree. A start of 180 degrees with a 180 degree
        // span draws the lower half of the 32 x 20 ellipse, so the arms curve down to y + 18.
        p.drawArc(QRectF(x - 16, y - 2, 32, 20), 180 * 16, 180 * 16);
        break;
    case Motif::Wreath:
        // Sixteen leaf slots, 22.5 degrees apart on radius 16, start at pi/2, which points
        // straight down in Qt's y-down coordinates. Slot 0 (bottom) and slot 15 (next to it) are
        // skipped, leaving a gap where the red berry sits at y + 17.
        for (int i = 0; i < 16; ++i) {
            if (i == 0 || i == 15)
                continue;
            const qreal a = M_PI / 2 + i * 2 * M_PI / 16;
            p.save();
            p.translate(x + 16 * std::cos(a), y + 16 * std::sin(a));
            // Rotating by the slot's angle turns each leaf's long axis to follow the circle.
            p.rotate(qRadiansToDegrees(a));
            p.drawEllipse(QRectF(-3, -6, 6, 12));
            p.restore();
        }
        p.setBrush(kRed);
        p.drawEllipse(QPointF(x, y + 17), 3.5, 3.5);
        break;
    case Motif::Dove: {
        QPainterPath dove;
        dove.moveTo(x - 20, y + 2);
        dove.quadTo(x - 6, y - 4, x + 4, y + 2);
        dove.quadTo(x + 12, y - 2, x + 18, y - 6);
        dove.quadTo(x + 16, y + 4, x + 8, y + 8);
        dove.quadTo(x - 6, y + 14, x - 20, y + 2);
        p.drawPath(dove);
        QPainterPath wing;
        wing.moveTo(x - 4, y);
        wing.quadTo(x - 10, y - 18, x + 6, y - 22);
        wing.quadTo(x + 2, y - 8, x + 4, y + 1);
        p.drawPath(wing);
        p.setPen(QPen(kGreen, 2));
        p.drawLine(QPointF(x + 17, y - 5), QPointF(x + 22, y - 1));
        break;
    }
    case Motif::Fireworks:
        // Three bursts, each given as a centre, radius and colour. Each burst draws 12 spokes
        // running from 0.35 r to r. For r = 13 that is from 4.55 px to 13 px out.
        for (const auto& [cx, cy, r, c] :
             {std::tuple{x - 6, y - 8, 13.0, e.colour}, std::tuple{x + 9, y + 8, 9.0, kRed},
              std::tuple{x - 8, y + 12, 6.0, kSilver}}) {
            p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 12; ++i) {
                const qreal a = i * M_PI / 6;
                p.drawLine(QPointF(cx + 0.35 * r * std::cos(a), cy + 0.35 * r * std::sin(a)),
                           QPointF(cx + r * std::cos(a), cy + r * std::sin(a)));
            }
        }
        break;
    case Motif::Pumpkin:
        // Three ellipses 8 px apart overlap to form the ribs. The stem is filled over the top, and
        // two dark triangles and a lower-half chord form the face.
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(QPointF(x + 8 * i, y + 2), 11, 15);
        p.fillRect(QRectF(x - 2, y - 19, 4, 7), QColor(60, 120, 30));
        p.setBrush(QColor(60, 30, 0));
        p.drawPolygon(QPolygonF() << QPointF(x - 9, y - 4) << QPointF(x - 4, y - 4)
                                  << QPointF(x - 6.5, y - 9));
        p.drawPolygon(QPolygonF() << QPointF(x + 9, y - 4) << QPointF(x + 4, y - 4)
                                  << QPointF(x + 6.5, y - 9));
        p.drawChord(QRectF(x - 10, y, 20, 12), 180 * 16, 180 * 16);
        break;
    case Motif::Gift:
        // The lid is 36 px wide, overhanging the 32 px box by 2 px on each side. A 6 px gold
        // ribbon is filled down both. The bow is two ellipses stroked in 3 px gold with no fill.
        p.drawRect(QRectF(x - 16, y - 8, 32, 26));
        p.setBrush(kGold);
        p.drawRect(QRectF(x - 18, y - 14, 36, 7));
        p.fillRect(QRectF(x - 3, y - 14, 6, 32), kGold);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGold, 3));
        p.drawEllipse(QRectF(x - 12, y - 22, 11, 8));
        p.drawEllipse(QRectF(x + 1, y - 22, 11, 8));
        break;
    case Motif::Note:
        p.drawEllipse(QPointF(x - 10, y + 12), 6, 4.5);
        p.drawEllipse(QPointF(x + 10, y + 8), 6, 4.5);
        // The stems are 3 px wide. The 5 px beam joins their tops, slanting up from y - 15 to y -
        // 19.
        p.setPen(QPen(e.colour, 3));
        p.drawLine(QPointF(x - 5, y + 11), QPointF(x - 5, y - 16));
        p.drawLine(QPointF(x + 15, y + 7), QPointF(x + 15, y - 20));
        p.setPen(QPen(e.colour, 5));
        p.drawLine(QPointF(x - 5, y - 15), QPointF(x + 15, y - 19));
        break;
    case Motif::Shield: {
        QPainterPath shield;
        shield.moveTo(x - 16, y - 18);
        shield.lineTo(x + 16, y - 18);
        shield.cubicTo(x + 16, y + 2, x + 8, y + 14, x, y + 20);
        shield.cubicTo(x - 8, y + 14, x - 16, y + 2, x - 16, y - 18);
        p.drawPath(shield);
        p.setBrush(kGold);
        p.drawPath(starPath(QPointF(x, y - 2), 9, 4, 5));
        break;
    }
    case Motif::Wall:
        // Five brick rows 7.5 px apart, with bricks 13 px wide on a 14 px pitch and odd rows
        // shifted 7 px. qMax and qMin trim each brick to x - 20 .. x + 20. In row 1, column -1
        // starts at x - 27 and is trimmed to a 6 px brick. In row 0, column -1 comes out -1 px
        // wide, and the width test skips it.
        for (int row = 0; row < 5; ++row)
            for (int col = -1; col < 3; ++col) {
                const qreal left = x - 20 + col * 14 + (row % 2 ? 7 : 0);
                const QRectF brick(qMax(left, x - 20), y - 16 + row * 7.5,
                                   qMin(left + 13, x + 20) - qMax(left, x - 20), 6.5);
                if (brick.width() > 1)
                    p.drawRect(brick);
            }
        break;
    case Motif::Satellite:
        p.drawEllipse(kC, 9, 9);
        p.setPen(QPen(e.colour, 1.5));
        // Four lines at fixed angles run from radius 6 to radius 22. The minus on the cosine
        // mirrors them left to right, and the +4 lowers each outer end.
        for (qreal a : {0.6, 1.4, 2.6, 3.5})
            p.drawLine(QPointF(x - 6 * std::cos(a), y + 6 * std::sin(a)),
                       QPointF(x - 22 * std::cos(a), y + 22 * std::sin(a) + 4));
        break;
    case Motif::Mask: {
        QPainterPath mask;
        mask.moveTo(x - 20, y - 8);
        mask.quadTo(x, y - 16, x + 20, y - 8);
        mask.quadTo(x + 20, y + 10, x + 6, y + 8);
        mask.quadTo(x, y + 2, x - 6, y + 8);
        mask.quadTo(x - 20, y + 10, x - 20, y - 8);
        QPainterPath eyes;
        eyes.addEllipse(QPointF(x - 9, y - 2), 4.5, 3);
        eyes.addEllipse(QPointF(x + 9, y - 2), 4.5, 3);
        // Subtracting the eyes cuts real holes in the mask, so whatever lies behind it shows
        // through. A pink line then adds the stick.
        p.drawPath(mask.subtracted(eyes));
        p.setPen(QPen(kPink, 2));
        p.drawLine(QPointF(x + 14, y - 12), QPointF(x + 20, y - 22));
        break;
    }
    case Motif::Brackets:
        // The braces are drawn as outlined text in a monospace font, in the emblem colour with the
        // dark outline.
        drawOutlinedText(p, QRectF(x - 24, y - 20, 48, 40), QStringLiteral("{;}"),
                         pixelFont(QStringLiteral("DejaVu Sans Mono"), 20, true), e.colour, dark,
                         1.0);
        break;
    default:
        // Every motif without its own case here, the flags among them, goes to drawFlag.
        drawFlag(p, e.motif);
        break;
    }
}

} // namespace varko::calart
