/*
 * Draws the double-headed figure of a court card. drawCourtCard builds one CourtLook from suit and
 * rank through lookFor, then calls drawHalf twice in a 100 by 200 unit space, turning the second
 * call half a turn. Each call is clipped to its own side of a tilted dividing line. drawHalf
 * paints back to front: the queen's long hair, robe, sleeves, collar, the other ranks' hair, face
 * and beard, then the headgear, the prop's shaft, the hand and the prop's head. Every piece works
 * in figure units under the painter's transform, so the outline width in CourtLook is divided by
 * the scale to stay the same on screen.
 */
#include "courtfigure.h"

#include "courtparts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace varko {

using namespace court;

namespace {

// The fields are filled in order: suit, rank, robe, panel, trim, hair, line. The first value only
// stays in place for a suit the switch below does not name. For hearts the result is a red robe, a
// gold panel, blue trim and a light hair colour.
CourtLook lookFor(Suit suit, Rank rank, qreal line) {
    // Each suit dresses its three courts in its own colours; the ranks then differ by collar,
    // hair, headgear and what they hold.
    CourtLook look{suit, rank, kRed, kGold, kBlue, QColor(), line};
    switch (suit) {
    case Suit::Hearts:
        look = {suit, rank, kRed, kGold, kBlue, QColor(0xe8, 0xc0, 0x5a), line};
        break;
    case Suit::Diamonds:
        look = {suit, rank, kBlue, kRed, kGold, QColor(0x9a, 0x5a, 0x2a), line};
        break;
    case Suit::Clubs:
        look = {suit, rank, kGold, kBlue, kRed, QColor(0x3a, 0x2a, 0x22), line};
        break;
    case Suit::Spades:
        look = {suit, rank, kBlack, kRed, kGold, QColor(0xd8, 0xd4, 0xc8), line};
        break;
    }
    // Only the spade jack and queen get their own hair colour; the spade king keeps the suit's
    // value.
    if (rank == Rank::Jack && suit == Suit::Spades)
        look.hair = QColor(0x6a, 0x40, 0x20);
    if (rank == Rank::Queen && suit == Suit::Spades)
        look.hair = QColor(0x30, 0x24, 0x20);
    return look;
}

// Sets the brush and a scaled ink pen, then draws the path. The painter keeps that brush and pen
// afterwards, so any later stroke-only drawing must clear the brush itself.
void fillAndInk(QPainter& p, const QPainterPath& path, const QBrush& brush, const CourtLook& look,
                qreal factor = 1.0) {
    p.setBrush(brush);
    p.setPen(inkPen(look, factor));
    p.drawPath(path);
}

// A softer sideways shade than a metal fill: only 125% lighter and darker, with the base colour at
// 60% of the way from x0 to x1.
QBrush shaded(const QColor& c, qreal x0, qreal x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(0.6, c);
    g.setColorAt(1, c.darker(125));
    return g;
}

// A repeating motif over the central band, different for each suit.
void drawPanelPattern(QPainter& p, const CourtLook& look, const QPainterPath& band) {
    // save and restore undo both the clip and the pen and brush set here. Intersecting the clip
    // with the band cuts every motif at the trapezoid's slanted edges.
    p.save();
    p.setClipPath(band, Qt::IntersectClip);
    // This is an exact colour comparison. A gold panel, as for hearts, gets red motifs; every
    // other panel gets gold ones, so the pattern always stands out.
    const QColor motif = look.panel == kGold ? kRed : kGold;
    p.setPen(QPen(motif.darker(115), look.line * 0.8));
    p.setBrush(motif);
    // Eight rows, 7 units apart, from y 64 to 113, with four motifs 8 units apart per row. Odd
    // rows shift 4 right, so row 1 has x 42, 50, 58 and 66; the clip trims the parts that fall
    // outside the band.
    for (int row = 0; row < 8; ++row) {
        const qreal y = 64 + row * 7;
        for (int col = 0; col < 4; ++col) {
            const qreal x = 38 + col * 8 + (row % 2) * 4;
            switch (look.suit) {
            case Suit::Hearts:
                p.drawEllipse(QPointF(x, y), 1.6, 1.6);
                break;
            case Suit::Diamonds: {
                QPolygonF d{{x, y - 2.6}, {x + 2, y}, {x, y + 2.6}, {x - 2, y}};
                p.drawPolygon(d);
                break;
            }
            case Suit::Clubs:
                p.drawPath(suitPath(Suit::Clubs, QRectF(x - 2.2, y - 2.2, 4.4, 4.4)));
                break;
            case Suit::Spades:
                // Spades get a chevron of two strokes rather than a filled shape.
                p.drawLine(QPointF(x - 2.4, y + 1.5), QPointF(x, y - 1.5));
                p.drawLine(QPointF(x, y - 1.5), QPointF(x + 2.4, y + 1.5));
                break;
            }
        }
    }
    p.restore();
}

// The robe runs down to y 114, past the dividing line (y 96 to 104). This way no background gap
// appears along the tilted seam between the halves.
void drawRobe(QPainter& p, const CourtLook& look) {
    QPainterPath robe;
    robe.moveTo(4, 114);
    robe.lineTo(7, 82);
    robe.cubicTo(8, 70, 18, 63, 32, 61);
    robe.lineTo(68, 61);
    robe.cubicTo(82, 63, 92, 70, 93, 82);
    robe.lineTo(96, 114);
    robe.closeSubpath();
    fillAndInk(p, robe, shaded(look.robe, 4, 96), look);

    // Folds of the cloth.
    p.setPen(QPen(look.robe.darker(140), look.line * 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Folds left of the centre bow left and those right of it bow right, so the pairs mirror each
    // other about x 50.
    for (qreal x : {16.0, 24.0, 78.0, 86.0}) {
        QPainterPath fold;
        fold.moveTo(x, 74);
        fold.quadTo(x + (x < 50 ? -2 : 2), 92, x + (x < 50 ? -1 : 1), 112);
        p.drawPath(fold);
    }

    // The band widens from 38..62 at the shoulders to 33..67 at the bottom. It is filled before
    // the pattern and trim so both sit on top of it.
    QPainterPath band;
    band.moveTo(38, 61);
    band.lineTo(62, 61);
    band.lineTo(67, 114);
    band.lineTo(33, 114);
    band.closeSubpath();
    fillAndInk(p, band, shaded(look.panel, 33, 67), look);
    drawPanelPattern(p, look, band);
    // Trim along both edges of the band.
    p.setPen(QPen(look.trim, look.line * 2.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(38.6, 63), QPointF(33.8, 114));
    p.drawLine(QPointF(61.4, 63), QPointF(66.2, 114));
    p.setPen(inkPen(look, 0.6));
    p.drawLine(QPointF(38, 61), QPointF(33, 114));
    p.drawLine(QPointF(62, 61), QPointF(67, 114));
}

void drawSleeves(QPainter& p, const CourtLook& look) {
    // The right arm bends up to the hand that holds the prop; the left one hangs down past the
    // card's middle.
    QPainterPath right;
    // The right sleeve ends at y 81. Its cuff (y 77 to 83) is placed where drawHalf later draws
    // the hand, centred at (77.5, 85).
    right.moveTo(66, 64);
    right.cubicTo(84, 62, 90, 70, 86, 81);
    right.lineTo(70, 81);
    right.cubicTo(72, 74, 70, 70, 64, 67);
    right.closeSubpath();
    fillAndInk(p, right, shaded(look.robe.lighter(108), 64, 90), look);
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(68.5, 77, 19, 6), 2, 2);
    fillAndInk(p, cuff, look.trim, look, 0.8);

    QPainterPath left;
    left.moveTo(34, 64);
    left.cubicTo(18, 64, 11, 78, 12, 112);
    left.lineTo(28, 112);
    left.cubicTo(28, 86, 30, 72, 36, 67);
    left.closeSubpath();
    fillAndInk(p, left, shaded(look.robe.lighter(108), 11, 36), look);
    // The trim stroke follows the inner edge of the hanging left sleeve, down to its end at y 112.
    p.setPen(QPen(look.trim, look.line * 2.4, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath seam;
    seam.moveTo(29.5, 70);
    seam.cubicTo(27.5, 80, 26.6, 92, 26.6, 112);
    p.drawPath(seam);
}

void drawCollar(QPainter& p, const CourtLook& look) {
    // Kings get ermine and queens get lace and pearls; every other rank takes the default collar.
    switch (look.rank) {
    case Rank::King: {
        // Ermine cape: white fur with black tails.
        QPainterPath fur;
        fur.moveTo(22, 64);
        fur.cubicTo(32, 58, 40, 55, 50, 55);
        fur.cubicTo(60, 55, 68, 58, 78, 64);
        fur.cubicTo(70, 74, 60, 78, 50, 78);
        fur.cubicTo(40, 78, 30, 74, 22, 64);
        fur.closeSubpath();
        fillAndInk(p, fur, kWhite, look);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // Each tail is a small triangle pointing down, filled in ink with no outline so that it
        // reads as a spot on the fur.
        for (const QPointF& at : {QPointF(32, 66), QPointF(42, 71), QPointF(58, 71),
                                  QPointF(68, 66), QPointF(50, 74)}) {
            QPainterPath tail;
            tail.moveTo(at + QPointF(-1.1, -1.4));
            tail.lineTo(at + QPointF(1.1, -1.4));
            tail.lineTo(at + QPointF(0, 2.2));
            tail.closeSubpath();
            p.drawPath(tail);
        }
        break;
    }
    case Rank::Queen: {
        // A scalloped lace collar and a string of pearls.
        QPainterPath lace;
        lace.moveTo(30, 62);
        // Eight scallops follow an ellipse centred at (50, 58) with radii 22 and 14, from 0.9π
        // down to 0.1π. Since y grows downward, the arc hangs below the neck. For i = 0 the
        // scallop runs from about (29.1, 62.3) to (32.2, 66.2).
        for (int i = 0; i < 8; ++i) {
            const qreal a0 = M_PI * (0.9 - i * 0.8 / 8), a1 = M_PI * (0.9 - (i + 1) * 0.8 / 8);
            const QPointF p1(50 + 22 * std::cos(a0), 58 + 14 * std::sin(a0));
            const QPointF p2(50 + 22 * std::cos(a1), 58 + 14 * std::sin(a1));
            const QPointF mid = (p1 + p2) / 2;
            // The control point is pushed away from the ellipse centre, by 18% in x and 35% in y,
            // so each segment bulges outward as a scallop.
            const QPointF out(mid.x() + (mid.x() - 50) * 0.18, mid.y() + (mid.y() - 58) * 0.35);
            if (i == 0)
                lace.moveTo(p1);
            lace.quadTo(out, p2);
        }
        // elementAt(0) is the path's start. The closing curve bends through (50, 50), above the
        // neck, back to that point, which closes the collar round the throat.
        lace.quadTo(50, 50, lace.elementAt(0).x, lace.elementAt(0).y);
        fillAndInk(p, lace, kWhite, look, 0.8);
        p.setPen(QPen(kInk, look.line * 0.5));
        p.setBrush(QColor(0xfa, 0xf2, 0xe0));
        // Nine pearls lie on a smaller ellipse (centre (50, 60), radii 13 and 8) between 0.2π and
        // 0.6π + 0.2π, one every 0.075π.
        for (int i = 0; i < 9; ++i) {
            const qreal a = M_PI * (0.2 + i * 0.6 / 8);
            p.drawEllipse(QPointF(50 + 13 * std::cos(a), 60 + 8 * std::sin(a)), 1.5, 1.5);
        }
        break;
    }
    default: {
        // A turned-down collar and a chain with a medallion.
        QPainterPath collar;
        collar.moveTo(36, 58);
        collar.lineTo(50, 66);
        collar.lineTo(64, 58);
        collar.lineTo(66, 64);
        collar.lineTo(50, 72);
        collar.lineTo(34, 64);
        collar.closeSubpath();
        fillAndInk(p, collar, look.trim, look, 0.8);
        p.setPen(QPen(kGold.darker(120), look.line * 1.2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        QPainterPath chain;
        chain.moveTo(38, 66);
        // The chain's lowest point is at y 75 (a quarter of 66, plus half of 84, plus a quarter of
        // 66). The medal's top at 80 − 3.2 = 76.8 therefore hangs just under it.
        chain.quadTo(50, 84, 62, 66);
        p.drawPath(chain);
        QPainterPath medal;
        medal.addEllipse(QPointF(50, 80), 3.2, 3.2);
        fillAndInk(p, medal, kGold, look, 0.6);
        break;
    }
    }
}

void drawHairBack(QPainter& p, const CourtLook& look) {
    QPainterPath hair;
    // Queens' hair reaches y 66, behind the shoulders; every other rank's hair stops at y 54.
    if (look.rank == Rank::Queen) {
        hair.moveTo(37, 30);
        hair.cubicTo(30, 44, 30, 58, 26, 66);
        hair.lineTo(40, 64);
        hair.lineTo(60, 64);
        hair.lineTo(74, 66);
        hair.cubicTo(70, 58, 70, 44, 63, 30);
        hair.closeSubpath();
    } else {
        hair.moveTo(37.5, 28);
        hair.cubicTo(33, 38, 34, 48, 37, 54);
        hair.lineTo(63, 54);
        hair.cubicTo(66, 48, 67, 38, 62.5, 28);
        hair.closeSubpath();
    }
    fillAndInk(p, hair, shaded(look.hair, 30, 70), look, 0.8);
    // Strands.
    p.setPen(QPen(look.hair.darker(150), look.line * 0.6));
    p.setBrush(Qt::NoBrush);
    const qreal bottom = look.rank == Rank::Queen ? 62 : 52;
    for (qreal x : {34.5, 37.5, 62.5, 65.5}) {
        QPainterPath s;
        // Each strand starts 3 units toward the centre and ends 1 unit outward at the hair's
        // bottom. For a queen, x 34.5 runs from (37.5, 34) through (34.5, 48) to (33.5, 62).
        s.moveTo(x < 50 ? x + 3 : x - 3, 34);
        s.quadTo(x, (34 + bottom) / 2, x + (x < 50 ? -1 : 1), bottom);
        p.drawPath(s);
    }
}

void drawFace(QPainter& p, const CourtLook& look) {
    // The neck is drawn first so that the face ellipse, drawn next, covers its top edge.
    QPainterPath neck;
    neck.addRect(QRectF(45, 46, 10, 12));
    fillAndInk(p, neck, kFlesh.darker(106), look, 0.8);

    QPainterPath face;
    face.addEllipse(QPointF(50, 38), 11, 13.5);
    // The gradient's centre sits up and to the left of the face centre (50, 38), so the face is
    // lit from that side.
    QRadialGradient skin(QPointF(47, 34), 15);
    skin.setColorAt(0, kFlesh.lighter(104));
    skin.setColorAt(1, kFlesh.darker(108));
    fillAndInk(p, face, skin, look);

    // Cheeks.
    p.setPen(Qt::NoPen);
    // An alpha of 90 out of 255 keeps the cheeks translucent over the skin gradient.
    p.setBrush(QColor(0xf0, 0x90, 0x90, 90));
    p.drawEllipse(QPointF(43.5, 43), 3, 2);
    p.drawEllipse(QPointF(56.5, 43), 3, 2);

    // Eyes: almond whites, dark irises, lids.
    for (qreal x : {45.0, 55.0}) {
        QPainterPath eye;
        eye.moveTo(x - 3, 36.5);
        eye.quadTo(x, 34.2, x + 3, 36.5);
        eye.quadTo(x, 38.4, x - 3, 36.5);
        p.setBrush(Qt::white);
        p.setPen(inkPen(look, 0.6));
        p.drawPath(eye);
        p.setPen(Qt::NoPen);
        // Clubs and hearts share one iris colour; diamonds and spades share the other.
        p.setBrush(look.suit == Suit::Clubs || look.suit == Suit::Hearts
                       ? QColor(0x2a, 0x5a, 0x9a)
                       : QColor(0x4a, 0x32, 0x20));
        p.drawEllipse(QPointF(x, 36.4), 1.3, 1.3);
        p.setPen(QPen(look.hair.darker(160), look.line * 0.9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath brow;
        brow.moveTo(x - 3.4, 33);
        brow.quadTo(x, 30.6, x + 3.4, 33);
        p.drawPath(brow);
    }
    QPainterPath nose;
    nose.moveTo(50, 37);
    nose.quadTo(48.2, 42.5, 48.5, 44);
    nose.quadTo(50, 45, 51.8, 44);
    p.setPen(QPen(kFlesh.darker(150), look.line * 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(nose);
    QPainterPath mouth;
    mouth.moveTo(47, 47.6);
    mouth.quadTo(50, 49.6, 53, 47.6);
    mouth.quadTo(50, 48.2, 47, 47.6);
    p.setPen(QPen(QColor(0xa8, 0x2a, 0x2a), look.line * 0.7));
    p.setBrush(QColor(0xd0, 0x40, 0x40));
    p.drawPath(mouth);
}

void drawBeard(QPainter& p, const CourtLook& look) {
    // Queens get neither beard nor moustache.
    if (look.rank == Rank::Queen)
        return;
    // The moustache is built before the rank test, so young jacks and kings share one shape.
    QPainterPath moustache;
    moustache.moveTo(50, 45.6);
    moustache.cubicTo(46, 44, 43, 46, 41.5, 48.5);
    moustache.cubicTo(44, 47.2, 47, 47.4, 50, 46.8);
    moustache.cubicTo(53, 47.4, 56, 47.2, 58.5, 48.5);
    moustache.cubicTo(57, 46, 54, 44, 50, 45.6);
    if (look.rank == Rank::Jack) {
        // Jacks are young: a thin moustache only for the black suits.
        if (!isRed(look.suit))
            fillAndInk(p, moustache, look.hair.darker(120), look, 0.5);
        return;
    }
    // The beard runs from (39, 38) down one side to (61, 38) in a shape chosen by suit. It then
    // comes back along a shared inner edge that dips only to y 50.5, just below the mouth, so the
    // mouth stays uncovered.
    QPainterPath beard;
    beard.moveTo(39, 38);
    switch (look.suit) {
    case Suit::Hearts: // forked
        beard.cubicTo(38, 52, 42, 60, 47, 62);
        beard.lineTo(50, 57);
        beard.lineTo(53, 62);
        beard.cubicTo(58, 60, 62, 52, 61, 38);
        break;
    case Suit::Diamonds: // pointed
        beard.cubicTo(38, 52, 44, 60, 50, 66);
        beard.cubicTo(56, 60, 62, 52, 61, 38);
        break;
    case Suit::Clubs: // round
        beard.cubicTo(37, 56, 44, 62, 50, 62);
        beard.cubicTo(56, 62, 63, 56, 61, 38);
        break;
    case Suit::Spades: // square
        beard.cubicTo(38, 50, 39, 60, 41, 61);
        beard.lineTo(59, 61);
        beard.cubicTo(61, 60, 62, 50, 61, 38);
        break;
    }
    beard.cubicTo(59, 46, 55, 50.5, 50, 50.5);
    beard.cubicTo(45, 50.5, 41, 46, 39, 38);
    beard.closeSubpath();
    fillAndInk(p, beard, shaded(look.hair, 38, 62), look, 0.8);
    p.setPen(QPen(look.hair.darker(150), look.line * 0.5));
    // Three hair lines run from y 52 to 58. The outer ones lean outward by 10% of their distance
    // from the centre, so x 44 ends at 43.4.
    for (qreal x : {44.0, 50.0, 56.0}) {
        p.drawLine(QPointF(x, 52), QPointF(x + (x - 50) * 0.1, 58));
    }
    // The moustache is drawn after the beard so it lies over the beard's top.
    fillAndInk(p, moustache, look.hair.darker(115), look, 0.5);
}

void drawHalf(QPainter& p, const CourtLook& look) {
    // The queen's long hair falls behind the shoulders, so it must come before the robe. Other
    // ranks' hair is drawn after the collar.
    if (look.rank == Rank::Queen)
        drawHairBack(p, look);
    drawRobe(p, look);
    drawSleeves(p, look);
    drawCollar(p, look);
    if (look.rank != Rank::Queen)
        drawHairBack(p, look);
    drawFace(p, look);
    drawBeard(p, look);
    drawHeadgear(p, look);
    // Shaft, hand, then prop head: the hand covers the shaft's lower end, and the head, drawn
    // last, sits over the hand.
    drawPropShaft(p, look);
    QPainterPath hand;
    hand.addEllipse(QPointF(77.5, 85), 6, 4.6);
    fillAndInk(p, hand, kFlesh, look, 0.8);
    drawPropHead(p, look);
    // The suit, by the figure's shoulder.
    drawPip(p, look.suit, QRectF(7, 6, 15, 15));
}

} // namespace

void drawCourtCard(QPainter& p, Suit suit, Rank rank, const QRectF& frame, bool large) {
    // The figure space is 100 by 200 units. Dividing the line weight by the smaller scale keeps
    // the outlines at about 0.9 or 0.55 device units along the tighter axis. For a 146 by 198
    // frame, sx is 1.46, sy is 0.99, and line comes to 0.9 / 0.99, about 0.91.
    const qreal sx = frame.width() / 100, sy = frame.height() / 200;
    const CourtLook look = lookFor(suit, rank, (large ? 0.9 : 0.55) / std::min(sx, sy));

    p.save();
    // The background rectangle is drawn in device coordinates before any scaling.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xfb, 0xf0));
    p.drawRect(frame);

    // The two halves meet on a slightly tilted line through the centre; a half turn maps the
    // line onto itself, so the same clip serves both halves.
    QPolygonF halfClip{{0, 0}, {100, 0}, {100, 96}, {0, 104}};
    for (int half = 0; half < 2; ++half) {
        p.save();
        p.translate(frame.topLeft());
        p.scale(sx, sy);
        // For the second half, the translate and then the 180° turn map each point (x, y) to (100
        // − x, 200 − y).
        if (half == 1) {
            p.translate(100, 200);
            p.rotate(180);
        }
        p.setClipRect(QRectF(0, 0, 100, 200));
        QPainterPath clip;
        clip.addPolygon(halfClip);
        clip.closeSubpath();
        p.setClipPath(clip, Qt::IntersectClip);
        drawHalf(p, look);
        p.restore();
    }

    p.save();
    p.translate(frame.topLeft());
    p.scale(sx, sy);
    p.setPen(QPen(kInk, look.line * 1.2));
    // The dividing line is stroked after both halves, so it lies over the edge where their clips
    // meet.
    p.drawLine(QPointF(0, 104), QPointF(100, 96));
    p.restore();

    p.setBrush(Qt::NoBrush);
    // This border pen is set outside the scaled transform, so its width of 1.0 or 0.7 is in device
    // units.
    p.setPen(QPen(QColor(0x3a, 0x3a, 0x44), large ? 1.0 : 0.7));
    p.drawRect(frame);
    p.restore();
}

} // namespace varko
