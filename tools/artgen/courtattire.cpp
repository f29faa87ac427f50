// Headgear and the things the court figures hold: these, more than anything, tell the twelve
// figures apart.

#include "courtparts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace varko {

using namespace court;

namespace {

void fillAndInk(QPainter& p, const QPainterPath& path, const QBrush& brush, const CourtLook& look,
                qreal factor = 1.0) {
    p.setBrush(brush);
    p.setPen(inkPen(look, factor));
    p.drawPath(path);
}

// A sideways gradient in the painter's logical coordinates: lighter at x0, the base colour 45% of
// the way across, darker at x1. For metal(kGold, 36, 64) the base colour falls at x 48.6.
QBrush metal(const QColor& c, qreal x0, qreal x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(0.45, c);
    g.setColorAt(1, c.darker(140));
    return g;
}

void jewel(QPainter& p, const CourtLook& look, QPointF at, qreal r, const QColor& c) {
    // The highlight sits 0.3r up and left of the stone's centre, with a spread of 1.2r. For r =
    // 1.3 that offset is 0.39 units.
    QRadialGradient g(at - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, c.lighter(170));
    g.setColorAt(1, c);
    p.setBrush(g);
    p.setPen(inkPen(look, 0.5));
    p.drawEllipse(at, r, r);
}

void kingCrown(QPainter& p, const CourtLook& look) {
    // Velvet cap inside the crown.
    QPainterPath cap;
    // The velvet cap comes first so that the crown drawn next covers its lower edge.
    cap.moveTo(38, 20);
    cap.cubicTo(38, 6, 62, 6, 62, 20);
    cap.closeSubpath();
    fillAndInk(p, cap, look.panel, look, 0.8);

    // Black suits get three points topped with crosses; red suits get five topped with pearls.
    const int points = look.suit == Suit::Clubs || look.suit == Suit::Spades ? 3 : 5;
    QPainterPath crown;
    crown.moveTo(36, 28);
    crown.lineTo(36, 18);
    for (int i = 0; i < points; ++i) {
        // The width from 36 to 64 is cut into equal spans. With three points each span is about
        // 9.33, so the first tip stands at x 40.67.
        const qreal x0 = 36 + 28.0 * i / points, x1 = 36 + 28.0 * (i + 1) / points;
        const qreal mid = (x0 + x1) / 2;
        // Three-point tips rise to y 7, where the crosses start; five-point tips stop at y 9.
        crown.lineTo(mid, points == 3 ? 7 : 9);
        crown.lineTo(x1, 18);
    }
    crown.lineTo(64, 28);
    crown.closeSubpath();
    fillAndInk(p, crown, metal(kGold, 36, 64), look);
    QPainterPath band;
    // The band is drawn after the crown so it covers the crown's base. It reaches half a unit past
    // each side of 36..64.
    band.addRect(QRectF(35.5, 22, 29, 6));
    fillAndInk(p, band, metal(kGold.darker(110), 35, 65), look, 0.8);
    for (int i = 0; i < points; ++i) {
        // This matches the tip x computed above, so each cross or pearl sits on its own tip.
        const qreal mid = 36 + 28.0 * (i + 0.5) / points;
        if (points == 3) {
            // Crosses on the black suits' crowns.
            p.setPen(QPen(kGold.darker(130), look.line * 1.6));
            p.drawLine(QPointF(mid, 7), QPointF(mid, 2.5));
            p.drawLine(QPointF(mid - 2, 4.3), QPointF(mid + 2, 4.3));
        } else {
            // The pearl's centre at 8.5, with radius 1.3, covers a five-point tip at y 9.
            jewel(p, look, QPointF(mid, 8.5), 1.3, kWhite);
        }
    }
    // The three band stones sit at x 41, 50 and 59. The colour index is rotated by the suit's
    // value, so a suit value of 1 gives blue, green, red.
    const QColor stones[] = {kRed, kBlue, kGreen};
    for (int i = 0; i < 3; ++i)
        jewel(p, look, QPointF(41 + i * 9, 25), 1.8, stones[(i + int(look.suit)) % 3]);
}

void queenCrown(QPainter& p, const CourtLook& look) {
    // A veil falling from the crown behind the hair, then a small open crown.
    QPainterPath veil;
    // Two closed shapes, mirrored about x 50, form the veil. It is drawn before the crown so the
    // crown overlaps its top.
    veil.moveTo(36, 24);
    veil.cubicTo(26, 30, 22, 50, 20, 64);
    veil.lineTo(30, 62);
    veil.cubicTo(32, 46, 34, 34, 40, 26);
    veil.closeSubpath();
    veil.moveTo(64, 24);
    veil.cubicTo(74, 30, 78, 50, 80, 64);
    veil.lineTo(70, 62);
    veil.cubicTo(68, 46, 66, 34, 60, 26);
    veil.closeSubpath();
    fillAndInk(p, veil, look.trim, look, 0.8);

    QPainterPath crown;
    // The zigzag is symmetric about x 50. Its tallest tip is at (50, 10) and its side tips at (44,
    // 13) and (56, 13), which the jewels below reuse.
    crown.moveTo(38, 27);
    crown.lineTo(38, 19);
    crown.lineTo(41, 21);
    crown.lineTo(44, 13);
    crown.lineTo(47, 20);
    crown.lineTo(50, 10);
    crown.lineTo(53, 20);
    crown.lineTo(56, 13);
    crown.lineTo(59, 21);
    crown.lineTo(62, 19);
    crown.lineTo(62, 27);
    crown.closeSubpath();
    fillAndInk(p, crown, metal(kGold, 38, 62), look);
    // The centre stone contrasts with the suit: blue on red suits, red on black ones.
    jewel(p, look, QPointF(50, 10), 1.6, isRed(look.suit) ? kBlue : kRed);
    jewel(p, look, QPointF(44, 13), 1.1, kWhite);
    jewel(p, look, QPointF(56, 13), 1.1, kWhite);
    // Only clubs get a green stone on the band; the other suits get red.
    jewel(p, look, QPointF(50, 24), 1.7, look.suit == Suit::Clubs ? kGreen : kRed);
}

void jackHat(QPainter& p, const CourtLook& look) {
    // Hearts and clubs share the beret and differ only in feather and beret colours. The switch
    // has no default, so a suit value it does not name draws no hat.
    switch (look.suit) {
    case Suit::Hearts:
    case Suit::Clubs: {
        // A beret with a long feather.
        QPainterPath feather;
        // The feather comes first so the beret overlaps its root.
        feather.moveTo(58, 18);
        feather.cubicTo(70, 4, 82, 2, 90, 6);
        feather.cubicTo(80, 8, 70, 14, 62, 22);
        feather.closeSubpath();
        fillAndInk(p, feather, look.suit == Suit::Hearts ? kWhite : kGreen, look, 0.7);
        p.setPen(inkPen(look, 0.4));
        // The quill runs along the length of the feather.
        p.drawLine(QPointF(62, 19), QPointF(86, 5));
        QPainterPath beret;
        beret.moveTo(34, 27);
        beret.cubicTo(28, 14, 52, 6, 68, 16);
        beret.cubicTo(72, 20, 68, 26, 64, 27);
        beret.closeSubpath();
        fillAndInk(p, beret, metal(look.suit == Suit::Hearts ? kBlue : kRed, 30, 70), look);
        QPainterPath rim;
        rim.addRoundedRect(QRectF(36, 24.5, 28, 4.5), 2, 2);
        fillAndInk(p, rim, kGold, look, 0.7);
        break;
    }
    case Suit::Diamonds: {
        // A tall cap with its tail falling to the shoulder.
        QPainterPath tail;
        // The tail is drawn before the cap and hangs to y 56, at shoulder height.
        tail.moveTo(60, 14);
        tail.cubicTo(76, 16, 80, 36, 76, 56);
        tail.lineTo(71, 55);
        tail.cubicTo(74, 38, 70, 24, 60, 22);
        tail.closeSubpath();
        fillAndInk(p, tail, look.panel, look, 0.8);
        QPainterPath cap;
        cap.moveTo(37, 28);
        cap.cubicTo(34, 16, 40, 4, 54, 3);
        cap.cubicTo(62, 6, 66, 16, 63, 28);
        cap.closeSubpath();
        fillAndInk(p, cap, metal(look.panel, 34, 66), look);
        QPainterPath brim;
        brim.addRoundedRect(QRectF(35, 23.5, 30, 5.5), 2.5, 2.5);
        fillAndInk(p, brim, kGold, look, 0.7);
        // The jewel sits in the brim's vertical middle: 23.5 plus half of 5.5 is about 26.2.
        jewel(p, look, QPointF(50, 26.2), 1.5, kBlue);
        break;
    }
    case Suit::Spades: {
        // A broad hat with a turned-up brim and a plume.
        QPainterPath plume;
        // The plume is drawn first; the crown and brim then cover its base.
        plume.moveTo(46, 12);
        plume.cubicTo(42, 4, 34, 0, 27, 1);
        plume.cubicTo(33, 5, 37, 10, 41, 17);
        plume.closeSubpath();
        fillAndInk(p, plume, kRed, look, 0.7);
        QPainterPath crown;
        crown.moveTo(38, 22);
        crown.cubicTo(38, 8, 62, 8, 62, 22);
        crown.closeSubpath();
        fillAndInk(p, crown, metal(kBlack, 36, 64), look);
        QPainterPath brim;
        // The wide brim is drawn last, across the crown's base, spanning x 28 to 72.
        brim.moveTo(28, 26);
        brim.cubicTo(36, 18, 64, 18, 72, 26);
        brim.cubicTo(64, 30, 36, 30, 28, 26);
        brim.closeSubpath();
        fillAndInk(p, brim, metal(kGold, 28, 72), look, 0.8);
        break;
    }
    }
}

// A straight shaft from the hand upward, slightly leaning outward.
void shaft(QPainter& p, const CourtLook& look, qreal top, const QColor& c, qreal width) {
    // A trapezoid from y 100, the card's middle in half coordinates, up to top. Its top is 2.5
    // units further right than its bottom. For width 4.5 it spans x 74.75..79.25 at the bottom and
    // 77.25..81.75 at the top.
    QPainterPath s;
    s.moveTo(77 - width / 2, 100);
    s.lineTo(79.5 - width / 2, top);
    s.lineTo(79.5 + width / 2, top);
    s.lineTo(77 + width / 2, 100);
    s.closeSubpath();
    fillAndInk(p, s, metal(c, 76 - width, 80 + width), look, 0.7);
}

} // namespace

void drawHeadgear(QPainter& p, const CourtLook& look) {
    // Kings and queens have their own crowns; every other rank falls through to jackHat.
    switch (look.rank) {
    case Rank::King:
        kingCrown(p, look);
        break;
    case Rank::Queen:
        queenCrown(p, look);
        break;
    default:
        jackHat(p, look);
        break;
    }
}

void drawPropShaft(QPainter& p, const CourtLook& look) {
    const bool king = look.rank == Rank::King, queen = look.rank == Rank::Queen;
    // Some suit and rank pairs draw nothing here, such as the diamond queen's fan and the club
    // king's orb. drawPropHead draws those whole.
    switch (look.suit) {
    case Suit::Hearts:
        if (king) { // sword
            QPainterPath blade;
            // The blade rises to a point at y 4. It ends at y 78, where drawPropHead places the
            // guard.
            blade.moveTo(76, 78);
            blade.lineTo(78, 10);
            blade.lineTo(80, 4);
            blade.lineTo(82, 10);
            blade.lineTo(81, 78);
            blade.closeSubpath();
            fillAndInk(p, blade, metal(kSteel, 76, 82), look, 0.7);
            // A thin stroke down the blade's middle.
            p.setPen(QPen(QColor(0x90, 0x96, 0xa0), look.line * 0.5));
            p.drawLine(QPointF(78.7, 76), QPointF(79.9, 12));
        } else if (queen) { // rose stem
            // The stem is a thick round-capped stroke. It ends at y 50, inside the bloom centred
            // at y 46.
            p.setPen(QPen(kGreen.darker(120), look.line * 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(77, 96), QPointF(80, 50));
        } else { // torch
            shaft(p, look, 44, kWood, 4.5);
        }
        break;
    case Suit::Diamonds:
        // This is true for every rank except queen. The king's axe shaft stops at y 22 and the
        // jack's halberd shaft at y 6.
        if (king || !queen)
            shaft(p, look, king ? 22 : 6, kWood, 3.6); // axe, halberd
        break;
    case Suit::Clubs:
        if (queen) {
            p.setPen(QPen(kGreen.darker(120), look.line * 2.2, Qt::SolidLine, Qt::RoundCap));
            // The stem ends at y 46, inside the tulip that drawPropHead places between y 37 and
            // 53.
            p.drawLine(QPointF(77, 96), QPointF(79, 46));
        } else if (!king) { // arrow
            shaft(p, look, 14, kWood.lighter(130), 2.4);
        }
        break;
    case Suit::Spades:
        // These shaft tops, 22 for the king and 34 for the queen, match the `top` that
        // drawPropHead uses for the lily.
        if (king || queen)
            shaft(p, look, king ? 22 : 34, kGold, king ? 3.2 : 2.6); // sceptres
        else
            shaft(p, look, 14, kWood, 3.0); // lance
        break;
    }
}

void drawPropHead(QPainter& p, const CourtLook& look) {
    const bool king = look.rank == Rank::King, queen = look.rank == Rank::Queen;
    // The branches test suit before rank, so each bare-suit branch only catches what the king and
    // queen tests before it let through. The final else takes spades that are neither king nor
    // queen.
    if (look.suit == Suit::Hearts && king) {
        QPainterPath guard;
        // The guard crosses the blade at y 76 to 79.6, just above the top of the hand at about y
        // 80.4.
        guard.addRoundedRect(QRectF(70, 76, 18, 3.6), 1.5, 1.5);
        fillAndInk(p, guard, metal(kGold, 70, 88), look, 0.7);
    } else if (look.suit == Suit::Hearts && queen) {
        QPainterPath leaf;
        leaf.moveTo(79, 66);
        leaf.quadTo(88, 60, 92, 64);
        leaf.quadTo(86, 70, 79, 66);
        fillAndInk(p, leaf, kGreen, look, 0.6);
        // The gradient centre sits just above the bloom's centre at (80, 46).
        QRadialGradient g(QPointF(79, 45), 9);
        g.setColorAt(0, QColor(0xf0, 0x50, 0x60));
        g.setColorAt(1, QColor(0xb0, 0x10, 0x20));
        QPainterPath bloom;
        bloom.addEllipse(QPointF(80, 46), 7.5, 6.5);
        fillAndInk(p, bloom, g, look, 0.8);
        p.setPen(QPen(QColor(0x80, 0x08, 0x14), look.line * 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(80, 45.6), 4, 3.4);
        // drawArc measures angles in sixteenths of a degree. This arc starts at 30° and sweeps
        // 260°.
        p.drawArc(QRectF(77.5, 43, 5, 4.5), 30 * 16, 260 * 16);
    } else if (look.suit == Suit::Hearts) {
        QPainterPath flame;
        // The flame sits on a torch shaft that ends at y 44. The cup drawn next covers that joint.
        flame.moveTo(80, 22);
        flame.cubicTo(86, 30, 88, 38, 84, 44);
        flame.lineTo(75, 44);
        flame.cubicTo(71, 38, 74, 30, 80, 22);
        // The gradient runs from the flame's tip at y 22 to its base at y 44.
        QLinearGradient g(0, 22, 0, 44);
        g.setColorAt(0, QColor(0xff, 0xe0, 0x40));
        g.setColorAt(1, QColor(0xf0, 0x60, 0x10));
        fillAndInk(p, flame, g, look, 0.7);
        QPainterPath cup;
        cup.addRect(QRectF(74, 44, 11, 4));
        fillAndInk(p, cup, metal(kGold, 74, 85), look, 0.7);
    } else if (look.suit == Suit::Diamonds && king) {
        QPainterPath head;
        // The axe head projects right of the shaft, between y 24 and 42, below the shaft's top at
        // 22.
        head.moveTo(81, 24);
        head.cubicTo(92, 22, 96, 30, 97, 38);
        head.cubicTo(90, 36, 86, 38, 81, 42);
        head.closeSubpath();
        fillAndInk(p, head, metal(kSteel, 80, 97), look, 0.8);
    } else if (look.suit == Suit::Diamonds && queen) {
        // A folding fan held before the chest.
        QPainterPath fan;
        fan.moveTo(74, 82);
        // Starting at the centre (74, 82) and then calling arcTo adds a straight edge to the arc.
        // The arc has radii 20 and 22 and runs from 50° to 130°, which makes a pie slice.
        fan.arcTo(QRectF(54, 60, 40, 44), 50, 80);
        fan.closeSubpath();
        fillAndInk(p, fan, metal(kWhite, 60, 90), look, 0.7);
        p.setPen(QPen(kRed, look.line * 0.6));
        for (int i = 0; i <= 6; ++i) {
            // Seven ribs are set every 13.33° from 50° to 130°. They use the arc's radii and
            // subtract the sine because y grows downward, so each rib ends on the rim. At i = 3
            // (90°) the rib ends at (74, 60).
            const qreal a = (50 + i * 80.0 / 6) * M_PI / 180;
            p.drawLine(QPointF(74, 82), QPointF(74 + 20 * std::cos(a), 82 - 22 * std::sin(a)));
        }
    } else if (look.suit == Suit::Diamonds) {
        QPainterPath blade;
        // The spike starts at y 0, above the halberd shaft's top at 6.
        blade.moveTo(79, 0);
        blade.lineTo(82, 12);
        blade.cubicTo(92, 10, 96, 18, 95, 26);
        blade.cubicTo(90, 22, 86, 22, 81, 24);
        blade.lineTo(77, 24);
        blade.lineTo(70, 18);
        blade.lineTo(77, 13);
        blade.closeSubpath();
        fillAndInk(p, blade, metal(kSteel, 70, 95), look, 0.8);
    } else if (look.suit == Suit::Clubs && king) {
        // The orb with its cross.
        QRadialGradient g(QPointF(76, 70), 10);
        g.setColorAt(0, kGold.lighter(150));
        g.setColorAt(1, kGold.darker(130));
        QPainterPath orb;
        orb.addEllipse(QPointF(78, 74), 8, 8);
        fillAndInk(p, orb, g, look);
        p.setPen(inkPen(look, 0.7));
        // A band goes round the orb's middle and another runs over its upper half. A gold cross
        // then rises from the top, y 66, to y 58.
        p.drawLine(QPointF(70, 74), QPointF(86, 74));
        p.drawLine(QPointF(78, 66), QPointF(78, 74));
        p.setPen(QPen(kGold.darker(140), look.line * 1.8));
        p.drawLine(QPointF(78, 66), QPointF(78, 58));
        p.drawLine(QPointF(75, 61), QPointF(81, 61));
    } else if (look.suit == Suit::Clubs && queen) {
        // A tulip.
        QPainterPath tulip;
        // The tulip's three top points are at y 40 and 37. Its base at y 53 covers the stem's end
        // at 46.
        tulip.moveTo(73, 40);
        tulip.lineTo(76, 44);
        tulip.lineTo(79, 37);
        tulip.lineTo(82, 44);
        tulip.lineTo(85, 40);
        tulip.cubicTo(86, 50, 82, 53, 79, 53);
        tulip.cubicTo(76, 53, 72, 50, 73, 40);
        QLinearGradient g(0, 37, 0, 53);
        g.setColorAt(0, QColor(0xff, 0xd0, 0x40));
        g.setColorAt(1, QColor(0xe0, 0x50, 0x20));
        fillAndInk(p, tulip, g, look, 0.7);
        QPainterPath leaf;
        leaf.moveTo(78, 76);
        leaf.quadTo(68, 64, 70, 56);
        leaf.quadTo(78, 64, 78, 76);
        fillAndInk(p, leaf, kGreen, look, 0.6);
    } else if (look.suit == Suit::Clubs) {
        QPainterPath head;
        // The arrowhead's tip is at y 4, and its base at y 14 meets the arrow shaft's top.
        head.moveTo(79.4, 4);
        head.lineTo(83, 14);
        head.lineTo(76, 14);
        head.closeSubpath();
        fillAndInk(p, head, metal(kSteel, 76, 83), look, 0.7);
        // Fletching below the hand.
        QPainterPath fletch;
        fletch.moveTo(77, 96);
        fletch.lineTo(72, 102);
        fletch.lineTo(77, 100);
        fletch.lineTo(82, 102);
        fletch.closeSubpath();
        fillAndInk(p, fletch, kRed, look, 0.6);
    } else if (look.suit == Suit::Spades && (king || queen)) {
        // A sceptre ending in a lily.
        const qreal top = king ? 22 : 34;
        const qreal s = king ? 1.0 : 0.8;
        QPainterPath lily;
        lily.moveTo(79.5, top - 14 * s);
        lily.cubicTo(83 * 1.0, top - 8 * s, 83, top - 4 * s, 79.5, top);
        lily.cubicTo(76, top - 4 * s, 76, top - 8 * s, 79.5, top - 14 * s);
        // Both side petals spring from just above the knob, at top − 2s, and curve out to x 88 and
        // 71.
        lily.moveTo(79.5, top - 2 * s);
        lily.cubicTo(84, top - 10 * s, 90, top - 8 * s, 88, top - 3 * s);
        lily.cubicTo(86, top - 5 * s, 84, top - 4 * s, 81, top);
        lily.moveTo(79.5, top - 2 * s);
        lily.cubicTo(75, top - 10 * s, 69, top - 8 * s, 71, top - 3 * s);
        lily.cubicTo(73, top - 5 * s, 75, top - 4 * s, 78, top);
        fillAndInk(p, lily, metal(kGold, 70, 89), look, 0.7);
        QPainterPath knob;
        // The knob covers the joint between the lily and the shaft's top.
        knob.addRoundedRect(QRectF(75.5, top, 8, 3.2), 1.4, 1.4);
        fillAndInk(p, knob, metal(kGold, 75, 84), look, 0.6);
    } else {
        // A lance with a pennant.
        QPainterPath head;
        // The lance head runs from y 0 to y 14, where the shaft starts.
        head.moveTo(79.4, 0);
        head.cubicTo(82.5, 6, 82.5, 10, 80.5, 14);
        head.lineTo(78.5, 14);
        head.cubicTo(76.5, 10, 76.5, 6, 79.4, 0);
        fillAndInk(p, head, metal(kSteel, 76, 83), look, 0.7);
        QPainterPath pennant;
        // The pennant hangs from just under the head. It flies right to x 97 and has a notch at
        // (90, 22.5).
        pennant.moveTo(80, 16);
        pennant.lineTo(97, 19);
        pennant.lineTo(90, 22.5);
        pennant.lineTo(97, 26);
        pennant.lineTo(79.6, 28);
        pennant.closeSubpath();
        fillAndInk(p, pennant, look.panel, look, 0.7);
    }
}

} // namespace varko
