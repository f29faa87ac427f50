// The emblem under the caption and the two hanging scrolls of the menu screen.

#include "menuartparts.h"

#include "menuart.h"

#include "artsheet.h"
#include "cardfaces.h"
#include "painting.h"
#include "suits.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>

namespace varko::menuart {

// ---------------------------------------------------------------------------------------------
// The emblem under the caption, in reds only: the program makes its other colours by swapping
// the colour channels, so any green or blue here would turn into stray colours there.

const QColor kRedOutline(90, 0, 0);

// Builds a vertical gradient between the two y values a shape spans, so each caller's bands line
// up with that shape. The dark stop at 0.55 followed by a lighter one at 0.8 gives the banded,
// polished look shared by the rule, plaques, crown and bow.
QLinearGradient redMetal(qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, QColor(255, 214, 204));
    g.setColorAt(0.35, QColor(236, 66, 54));
    g.setColorAt(0.55, QColor(150, 10, 10));
    g.setColorAt(0.8, QColor(238, 96, 82));
    g.setColorAt(1.0, QColor(100, 0, 0));
    return g;
}

// Red suits get bright reds and black suits near-black dark reds, so both stay within the red
// family. The gradient runs diagonally across r from top-left to bottom-right. Pen and brush are
// changed without save/restore, so the caller must save first if it needs them afterwards;
// suitPlaque does.
void drawRedSuit(QPainter& p, Suit suit, const QRectF& r) {
    const QPainterPath path = suitPath(suit, r);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    if (isRed(suit)) {
        g.setColorAt(0, QColor(255, 130, 116));
        g.setColorAt(0.45, QColor(226, 24, 20));
        g.setColorAt(1, QColor(140, 0, 0));
    } else {
        g.setColorAt(0, QColor(120, 30, 28));
        g.setColorAt(0.45, QColor(48, 0, 0));
        g.setColorAt(1, QColor(16, 0, 0));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// A suit on a small round plaque set into the rule.
void suitPlaque(QPainter& p, QPointF c, Suit suit) {
    // Radius 19 with the face drawn at r - 4 = 15 leaves a 4 px metal rim. The 19 x 19 suit box
    // has a half-diagonal of about 13.4, so it fits inside the face.
    const qreal r = 19;
    p.save();
    p.setPen(QPen(kRedOutline, 1.2));
    p.setBrush(redMetal(c.y() - r, c.y() + r));
    p.drawEllipse(c, r, r);
    // The face's light source sits 4 px left and 5 px above the centre.
    QRadialGradient face(c - QPointF(4, 5), r);
    face.setColorAt(0, QColor(255, 250, 248));
    face.setColorAt(1, QColor(240, 196, 188));
    p.setBrush(face);
    p.drawEllipse(c, r - 4, r - 4);
    drawRedSuit(p, suit, QRectF(c.x() - 9.5, c.y() - 9.5, 19, 19));
    p.restore();
}

// One half of the rule, from the centre outwards, ending in a lozenge and a curl.
void ruleHalf(QPainter& p, qreal y, qreal inner, qreal outer) {
    // The direction comes from the argument order. In menuTitle, (270, 30) gives side -1, running
    // leftwards, and (330, 570) gives +1. left and right are ordered so the bar's width is
    // positive; the first call gives a bar from 30 to 270, 240 wide.
    const int side = outer > inner ? 1 : -1;
    const qreal left = std::min(inner, outer), right = std::max(inner, outer);
    p.save();
    p.setPen(QPen(kRedOutline, 1.2));
    p.setBrush(redMetal(y - 4, y + 4));
    p.drawPath(roundedRect(QRectF(left, y - 4, right - left, 8), 3));
    p.setBrush(QColor(150, 10, 10));
    p.setPen(Qt::NoPen);
    // The thin lines above and below the 8 px bar stop 26 px short of the outer end to leave room
    // for the lozenge and curl. For side -1 with 30..270 they run from 56 to 270.
    const qreal thinLeft = side > 0 ? left : left + 26, thinRight = side > 0 ? right - 26 : right;
    p.drawRect(QRectF(thinLeft, y + 8, thinRight - thinLeft, 2.4));
    p.drawRect(QRectF(thinLeft, y - 10.4, thinRight - thinLeft, 2.4));

    // The curl beyond the lozenge.
    QPainterPath curl;
    // The curl starts at the outer end, swings outwards and up to about y - 16, then hooks back. A
    // 5 px dark stroke is drawn under a 3 px gradient stroke to give it an outline.
    curl.moveTo(outer, y);
    curl.cubicTo(outer + side * 12, y - 2, outer + side * 16, y - 14, outer + side * 6, y - 16);
    curl.cubicTo(outer - side * 1, y - 17, outer - side * 2, y - 9, outer + side * 4, y - 9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRedOutline, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curl);
    p.setPen(QPen(QBrush(redMetal(y - 17, y)), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curl);
    // QTransform(1, 0, 0, -1, 0, 2y) reflects the curl across the horizontal line through y. The
    // copy below is drawn with the current 3 px pen only.
    p.drawPath(QTransform(1, 0, 0, -1, 0, 2 * y).map(curl));

    // The lozenge is painted last so it covers the curl's start and the bar's end. It is 22 tall
    // and 14 wide, centred on outer.
    const QPolygonF lozenge{
        {outer, y - 11}, {outer + side * 7, y}, {outer, y + 11}, {outer - side * 7, y}};
    p.setPen(QPen(kRedOutline, 1.2));
    p.setBrush(redMetal(y - 11, y + 11));
    p.drawPolygon(lozenge);
    p.restore();
}

// A crown of five points with pearls on their tips and jewels on the band.
void redCrown(QPainter& p, QPointF c, qreal w) {
    // The height is 0.62 of the width. For menuTitle's w = 144 this gives h ≈ 89.3 and top ≈ 35.4,
    // which is where the top-pearl twinkle is placed.
    const qreal h = w * 0.62;
    const qreal top = c.y() - h / 2, bottom = c.y() + h / 2;
    QPainterPath crown;
    // The outline runs from the bottom-left through five tips: the outer tips at ±0.5w, the middle
    // ones at ±0.24w and the centre at the top, with valleys at ±0.3w and ±0.1w. The pearl
    // positions below repeat these tip coordinates and must be kept in step with them.
    crown.moveTo(c.x() - w * 0.42, bottom);
    crown.lineTo(c.x() - w * 0.5, top + h * 0.3);
    crown.lineTo(c.x() - w * 0.3, top + h * 0.5);
    crown.lineTo(c.x() - w * 0.24, top + h * 0.08);
    crown.lineTo(c.x() - w * 0.1, top + h * 0.45);
    crown.lineTo(c.x(), top);
    crown.lineTo(c.x() + w * 0.1, top + h * 0.45);
    crown.lineTo(c.x() + w * 0.24, top + h * 0.08);
    crown.lineTo(c.x() + w * 0.3, top + h * 0.5);
    crown.lineTo(c.x() + w * 0.5, top + h * 0.3);
    crown.lineTo(c.x() + w * 0.42, bottom);
    crown.closeSubpath();
    p.save();
    p.setPen(QPen(kRedOutline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(redMetal(top, bottom));
    p.drawPath(crown);
    // Rounding: darker towards both sides, as on a ring seen from the front.
    p.save();
    // Clipping to the crown lets a plain rectangle shade only the crown. The inner save/restore
    // drops the clip again before the band is drawn.
    p.setClipPath(crown);
    // This is a horizontal gradient across the full width. It is darkest at both edges, clear in
    // between, and has a faint pale highlight a little left of centre at 0.42.
    QLinearGradient round(c.x() - w / 2, 0, c.x() + w / 2, 0);
    round.setColorAt(0, QColor(40, 0, 0, 120));
    round.setColorAt(0.3, QColor(40, 0, 0, 0));
    round.setColorAt(0.42, QColor(255, 230, 226, 70));
    round.setColorAt(0.55, QColor(40, 0, 0, 0));
    round.setColorAt(1, QColor(40, 0, 0, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(round);
    p.drawRect(crown.boundingRect());
    p.restore();
    // The band.
    const QRectF band(c.x() - w * 0.44, bottom - h * 0.26, w * 0.88, h * 0.26);
    p.setBrush(redMetal(band.top(), band.bottom()));
    p.drawPath(roundedRect(band, 3));
    // Five jewels sit 0.17w apart. For i = ±1, i % 2 is ±1, which is nonzero, so they get pale
    // round stones. For i = -2, 0 and 2 they get red diamonds. The centre stone is larger: 0.085h
    // against 0.06h.
    for (int i = -2; i <= 2; ++i) {
        const QPointF at(c.x() + i * w * 0.17, band.center().y());
        const qreal r = i == 0 ? h * 0.085 : h * 0.06;
        QRadialGradient jewel(at - QPointF(r * 0.3, r * 0.4), r * 1.2);
        jewel.setColorAt(0, i % 2 ? QColor(255, 246, 244) : QColor(255, 120, 110));
        jewel.setColorAt(1, i % 2 ? QColor(200, 150, 146) : QColor(110, 0, 0));
        p.setPen(QPen(kRedOutline, 1));
        p.setBrush(jewel);
        if (i % 2)
            p.drawEllipse(at, r, r);
        else
            p.drawPolygon(QPolygonF{{at.x(), at.y() - r * 1.3},
                                    {at.x() + r, at.y()},
                                    {at.x(), at.y() + r * 1.3},
                                    {at.x() - r, at.y()}});
    }
    // Pearls on the tips.
    const QPointF tips[] = {{c.x() - w * 0.5, top + h * 0.3},
                            {c.x() - w * 0.24, top + h * 0.08},
                            {c.x(), top},
                            {c.x() + w * 0.24, top + h * 0.08},
                            {c.x() + w * 0.5, top + h * 0.3}};
    for (const QPointF& t : tips) {
        // The centre tip is recognised by exact equality, which holds because its x was built from
        // c.x() itself. For w = 144 the radii are about 7.9 and 6.0.
        const qreal r = t.x() == c.x() ? w * 0.055 : w * 0.042;
        QRadialGradient pearl(t - QPointF(r * 0.35, r * 0.45), r * 1.3);
        pearl.setColorAt(0, QColor(255, 255, 255));
        pearl.setColorAt(1, QColor(214, 150, 146));
        p.setPen(QPen(kRedOutline, 1));
        p.setBrush(pearl);
        p.drawEllipse(t, r, r);
    }
    p.restore();
}

QImage menuTitle() {
    QImage layer = newCanvas(600, 180);
    QPainter p;
    beginPainting(p, layer);
    // The rule, plaques and curls are all centred on this y, and the outer twinkles use it too.
    const qreal ruleY = 116;

    // The rule runs behind the wreath, which hides its inner ends.
    ruleHalf(p, ruleY, 270, 30);
    ruleHalf(p, ruleY, 330, 570);
    // The plaques are symmetric about x = 300: 86 pairs with 514 and 162 with 438.
    suitPlaque(p, QPointF(86, ruleY), Suit::Spades);
    suitPlaque(p, QPointF(162, ruleY), Suit::Hearts);
    suitPlaque(p, QPointF(438, ruleY), Suit::Clubs);
    suitPlaque(p, QPointF(514, ruleY), Suit::Diamonds);

    // The wreath: two branches rising from a bow round the crown.
    QLinearGradient leafFill(0, 20, 0, 176);
    leafFill.setColorAt(0, QColor(255, 140, 124));
    leafFill.setColorAt(0.5, QColor(214, 30, 24));
    leafFill.setColorAt(1, QColor(120, 0, 0));
    QPainterPath stem;
    // The left branch rises from near the bow at (294, 166) to (226, 30). Mirroring it about x =
    // 300 gives the right branch, from (306, 166) to (374, 30).
    stem.moveTo(294, 166);
    stem.cubicTo(232, 164, 204, 100, 226, 30);
    // Both branches share one leaf gradient spanning y 20..176, so their shading matches. Each
    // branch gets 8 leaf pairs, 27 long and 8.5 wide.
    for (const QPainterPath& s : {stem, mirrored(stem, 300)})
        drawLaurel(p, s, 8, 27, 8.5, leafFill, QPen(kRedOutline, 1.1),
                   QPen(QColor(120, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    // The bow tying the branches.
    p.setPen(QPen(kRedOutline, 1.2));
    p.setBrush(redMetal(154, 178));
    // Each loop leaves the knot at (300, 166) and returns to it. The knot disc drawn afterwards
    // hides where the two loops meet.
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(300, 166);
        loop.cubicTo(300 + side * 12, 150, 300 + side * 28, 156, 300 + side * 24, 168);
        loop.cubicTo(300 + side * 19, 177, 300 + side * 9, 173, 300, 166);
        p.drawPath(loop);
    }
    p.drawEllipse(QPointF(300, 166), 5.5, 5.5);

    // The crown is drawn after the wreath so it sits in front of the branches, centred between
    // them.
    redCrown(p, QPointF(300, 80), 144);
    // Glints on the crown's top pearl and the rule's ends.
    drawTwinkle(p, QPointF(300, 35), 16, 0.9, QColor(255, 230, 226));
    drawTwinkle(p, QPointF(254, 108), 9, 0.6, QColor(255, 230, 226));
    // x = 30 and 570 are the outer ends passed to ruleHalf, where the lozenges sit.
    drawTwinkle(p, QPointF(30, ruleY), 9, 0.6, QColor(255, 230, 226));
    drawTwinkle(p, QPointF(570, ruleY), 9, 0.6, QColor(255, 230, 226));
    p.end();
    // With blur 4, the 600 x 180 shadow is shrunk to 150 x 45 and scaled back up, which softens
    // it.
    return withShadow(layer, QPointF(2.5, 4), 120, 4);
}

// ---------------------------------------------------------------------------------------------
// The two hanging scrolls. Both are symmetric about their vertical centre line; the blinking
// lights the program puts on them rely on that.

constexpr qreal kScrollW = 200, kScrollH = 400;
// The sheet spans between the two roll lines, and every horizontal position below is chosen
// symmetrically about x = 100.
constexpr qreal kTopRollY = 38, kBottomRollY = 356, kRollRadius = 13;

void paperRoll(QPainter& p, qreal y) {
    // The roll runs from x = 24 to 176 and is 26 px tall, centred on y.
    const QRectF roll(24, y - kRollRadius, kScrollW - 48, 2 * kRollRadius);
    // The gold rod through the roll, showing beyond its ends.
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(goldGradient(y - 5, y + 5));
    // The rod spans x = 10..190, wider than the roll, and is drawn first so the roll covers its
    // middle and only its ends show.
    p.drawPath(roundedRect(QRectF(10, y - 5, kScrollW - 20, 10), 4));

    QLinearGradient cylinder(0, roll.top(), 0, roll.bottom());
    cylinder.setColorAt(0.0, QColor(0xc8, 0xa4, 0x62));
    cylinder.setColorAt(0.3, QColor(0xfb, 0xef, 0xcf));
    cylinder.setColorAt(0.7, QColor(0xd8, 0xb8, 0x78));
    cylinder.setColorAt(1.0, QColor(0x8a, 0x62, 0x2a));
    p.setPen(QPen(QColor(0x7a, 0x54, 0x22), 1));
    p.setBrush(cylinder);
    p.drawPath(roundedRect(roll, 6));
    // Gilded edges and the spiral of the rolled sheet at both ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(goldGradient(roll.top(), roll.bottom())), 2.4));
    p.drawLine(QPointF(roll.left() + 6, y), QPointF(roll.right() - 6, y));
    // At each end, a filled ellipse 5 wide and 13 tall forms the cap, and a smaller unfilled one
    // inside it suggests the rolled spiral.
    for (qreal x : {roll.left(), roll.right()}) {
        p.setPen(QPen(QColor(0x7a, 0x54, 0x22), 1));
        p.setBrush(QColor(0xe8, 0xd0, 0x9c));
        p.drawEllipse(QPointF(x, y), 5, kRollRadius);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x, y), 2.5, kRollRadius * 0.55);
    }
    // The finials.
    for (qreal x : {12.0, kScrollW - 12}) {
        QRadialGradient ball(QPointF(x - 3, y - 4), 11);
        ball.setColorAt(0, QColor(0xff, 0xf4, 0xc8));
        ball.setColorAt(0.45, QColor(0xe0, 0xb0, 0x44));
        ball.setColorAt(1, QColor(0x7a, 0x4e, 0x10));
        p.setPen(QPen(kGoldDark, 1));
        p.setBrush(ball);
        p.drawEllipse(QPointF(x, y), 9, 9);
    }
}

// A curl of brown ink, mirrored left and right of the centre line.
void inkFlourish(QPainter& p, qreal y, qreal dir) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x7a, 0x40, 0x18, 200), 2, Qt::SolidLine, Qt::RoundCap));
    // side mirrors each curl about x = 100. dir flips it vertically, so -1 sends the curls
    // upwards, above the ring.
    for (int side : {-1, 1}) {
        QPainterPath s;
        s.moveTo(100, y);
        s.cubicTo(100 + side * 18, y + dir * 14, 100 + side * 40, y - dir * 6, 100 + side * 52,
                  y + dir * 4);
        s.cubicTo(100 + side * 60, y + dir * 10, 100 + side * 52, y + dir * 20, 100 + side * 45,
                  y + dir * 12);
        p.drawPath(s);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7a, 0x40, 0x18, 200));
    p.drawEllipse(QPointF(100, y), 3, 3);
    p.restore();
}

QImage hangingScroll(Suit big, Suit small) {
    QImage layer = newCanvas(int(kScrollW), int(kScrollH));
    QPainter p;
    beginPainting(p, layer);

    // The cord it hangs by, tied to the rod inside the finials.
    QPainterPath cord;
    // The cord runs from (22, 34) up to (100, 8) and back down to (178, 34). Its ends are later
    // covered by the top roll and the finials.
    cord.moveTo(22, kTopRollY - 4);
    cord.quadTo(70, 14, 100, 8);
    cord.quadTo(130, 14, kScrollW - 22, kTopRollY - 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGoldDark, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cord);
    p.setPen(QPen(QBrush(goldGradient(6, 36)), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cord);
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(goldGradient(0, 12));
    p.drawEllipse(QPointF(100, 7), 5, 5);
    // This brush has zero alpha, so the small circle adds only its dark outline inside the gold
    // bead.
    p.setBrush(QColor(0, 0, 0, 0));
    p.drawEllipse(QPointF(100, 7), 2.2, 2.2);

    // The sheet.
    const QRectF sheet(30, kTopRollY, kScrollW - 60, kBottomRollY - kTopRollY);
    // The stops are symmetric about 0.5, shading both side edges of the paper alike.
    QLinearGradient paper(sheet.left(), 0, sheet.right(), 0);
    paper.setColorAt(0.0, QColor(0xd8, 0xba, 0x80));
    paper.setColorAt(0.1, QColor(0xf2, 0xe0, 0xb6));
    paper.setColorAt(0.5, QColor(0xfa, 0xee, 0xd0));
    paper.setColorAt(0.9, QColor(0xf2, 0xe0, 0xb6));
    paper.setColorAt(1.0, QColor(0xd8, 0xba, 0x80));
    p.setPen(QPen(QColor(0x9c, 0x78, 0x40), 1));
    p.setBrush(paper);
    p.drawRect(sheet);
    p.save();
    // Clipping keeps the stains and the roll's shadow within the paper instead of spilling onto
    // the transparent margins.
    p.setClipRect(sheet);
    p.setPen(Qt::NoPen);
    for (const QPointF& c : {QPointF(60, 110), QPointF(140, 250), QPointF(70, 300)}) {
        QRadialGradient stain(c, 34);
        stain.setColorAt(0, QColor(0xb8, 0x8c, 0x40, 34));
        stain.setColorAt(1, QColor(0xb8, 0x8c, 0x40, 0));
        p.setBrush(stain);
        p.drawEllipse(c, 34, 34);
    }
    // The sheet's shadow under the top roll.
    QLinearGradient under(0, kTopRollY, 0, kTopRollY + 24);
    under.setColorAt(0, QColor(0x5a, 0x3a, 0x10, 110));
    under.setColorAt(1, QColor(0x5a, 0x3a, 0x10, 0));
    p.setBrush(under);
    p.drawRect(QRectF(sheet.left(), kTopRollY, sheet.width(), 24));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x28, 170), 1.4));
    // The outer frame is inset 7 px at the sides and 22 px at the top and bottom: with the sheet
    // at 30..170 by 38..356, it spans 37..163 by 60..334. The inner frame sits 4 px further in.
    p.drawRect(sheet.adjusted(7, 22, -7, -22));
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x28, 100), 0.8));
    p.drawRect(sheet.adjusted(11, 26, -11, -26));

    // The ornament: a gold ring holding the large suit, curls above and below, small suits at
    // the ends.
    const QPointF centre(100, 198);
    // A 36 px gold ring with its face at 31 leaves a 5 px rim. The large pip fills a 40 x 40 box
    // centred on it.
    const qreal ring = 36;
    QRadialGradient face(centre - QPointF(8, 10), ring);
    face.setColorAt(0, QColor(0xff, 0xfc, 0xf2));
    face.setColorAt(1, QColor(0xec, 0xd8, 0xa8));
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(goldGradient(centre.y() - ring, centre.y() + ring));
    p.drawEllipse(centre, ring, ring);
    p.setBrush(face);
    p.drawEllipse(centre, ring - 5, ring - 5);
    drawPip(p, big, QRectF(centre.x() - 20, centre.y() - 20, 40, 40));
    // The flourishes sit 16 px beyond the ring, at y = 146 curling up and y = 250 curling down.
    inkFlourish(p, centre.y() - ring - 16, -1);
    inkFlourish(p, centre.y() + ring + 16, 1);
    // Both small pips are 18 px boxes centred on x = 100, beyond the flourishes.
    drawPip(p, small, QRectF(91, 88, 18, 18));
    drawPip(p, small, QRectF(91, 290, 18, 18), true);
    for (qreal y : {114.0, 282.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7a, 0x40, 0x18, 160));
        // i takes only -1 and 1, placing the dots at x = 84 and 116.
        for (int i = -1; i <= 1; i += 2)
            p.drawEllipse(QPointF(100 + i * 16, y), 1.8, 1.8);
    }

    // The rolls are drawn last so they cover the sheet's top and bottom edges and the cord's ends.
    paperRoll(p, kTopRollY);
    paperRoll(p, kBottomRollY);
    p.end();
    // This shadow is offset (3, 5) and a little lighter than the emblem's, with the same blur.
    return withShadow(layer, QPointF(3, 5), 110, 4);
}

} // namespace varko::menuart
