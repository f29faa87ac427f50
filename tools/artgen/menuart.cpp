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

namespace varko {

namespace {

constexpr qreal kPi = 3.14159265358979323846;
const QColor kGoldDark(0x5a, 0x38, 0x08);

// ---------------------------------------------------------------------------------------------
// Shared helpers

// A soft drop shadow under everything drawn on the layer; scaling down and up again is a cheap
// blur that stays the same on every machine.
QImage withShadow(const QImage& layer, QPointF offset, int alpha, int blur) {
    QImage shadow = layer.copy();
    QPainter sp(&shadow);
    sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
    sp.fillRect(shadow.rect(), QColor(0, 0, 0, alpha));
    sp.end();
    if (blur > 1)
        shadow = shadow
                     .scaled(layer.width() / blur, layer.height() / blur, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation)
                     .scaled(layer.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out = newCanvas(layer.width(), layer.height());
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(offset, shadow);
    p.drawImage(0, 0, layer);
    p.end();
    return out;
}

QImage halved(const QImage& image) {
    return image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

QPainterPath stroked(const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).simplified();
}

QPainterPath mirrored(const QPainterPath& path, qreal axisX) {
    return QTransform(-1, 0, 0, 1, 2 * axisX, 0).map(path);
}

// A leaf shaped like an almond, from the origin along +x.
QPainterPath leaf(qreal length, qreal width) {
    QPainterPath l;
    l.moveTo(0, 0);
    l.cubicTo(length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
    l.cubicTo(length * 0.75, width * 0.8, length * 0.3, width, 0, 0);
    l.closeSubpath();
    return l;
}

// A laurel branch: pairs of leaves along the stem, smaller towards its tip, and one leaf ending
// it. Each leaf is painted on its own so that its outline parts it from the one below.
void drawLaurel(QPainter& p, const QPainterPath& stem, int pairs, qreal length, qreal width,
                const QBrush& fill, const QPen& outline, const QPen& stemPen) {
    p.save();
    p.setPen(stemPen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(outline);
    p.setBrush(fill);
    auto place = [&](qreal t, qreal turn, qreal size) {
        const QPointF at = stem.pointAtPercent(t);
        const qreal angle = -stem.angleAtPercent(t) + turn;
        QTransform m;
        m.translate(at.x(), at.y());
        m.rotate(angle);
        p.drawPath(m.map(leaf(length * size, width * size)));
    };
    for (int i = 0; i < pairs; ++i) {
        const qreal t = 0.06 + 0.86 * i / pairs;
        const qreal size = 1.0 - 0.3 * t;
        place(t, -38, size);
        place(std::min(1.0, t + 0.04), 38, size);
    }
    place(0.97, 0, 0.8);
    p.restore();
}

// A four-pointed twinkle with a round glow, strength 0 .. 1.
void drawTwinkle(QPainter& p, QPointF c, qreal size, qreal strength, const QColor& tint) {
    if (strength <= 0.01)
        return;
    p.save();
    QRadialGradient glow(c, size);
    QColor inner = tint;
    inner.setAlphaF(0.55 * strength);
    QColor outer = tint;
    outer.setAlpha(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, size, size);
    const qreal arm = size * (0.6 + 0.5 * strength), waist = size * 0.09;
    QPainterPath star;
    star.moveTo(c.x(), c.y() - arm);
    star.quadTo(c.x() + waist, c.y() - waist, c.x() + arm, c.y());
    star.quadTo(c.x() + waist, c.y() + waist, c.x(), c.y() + arm);
    star.quadTo(c.x() - waist, c.y() + waist, c.x() - arm, c.y());
    star.quadTo(c.x() - waist, c.y() - waist, c.x(), c.y() - arm);
    p.setBrush(QColor(255, 255, 255, int(255 * strength)));
    p.drawPath(star);
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// The emblem under the caption, in reds only: the program makes its other colours by swapping
// the colour channels, so any green or blue here would turn into stray colours there.

const QColor kRedOutline(90, 0, 0);

QLinearGradient redMetal(qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, QColor(255, 214, 204));
    g.setColorAt(0.35, QColor(236, 66, 54));
    g.setColorAt(0.55, QColor(150, 10, 10));
    g.setColorAt(0.8, QColor(238, 96, 82));
    g.setColorAt(1.0, QColor(100, 0, 0));
    return g;
}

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
    const qreal r = 19;
    p.save();
    p.setPen(QPen(kRedOutline, 1.2));
    p.setBrush(redMetal(c.y() - r, c.y() + r));
    p.drawEllipse(c, r, r);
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
    const int side = outer > inner ? 1 : -1;
    const qreal left = std::min(inner, outer), right = std::max(inner, outer);
    p.save();
    p.setPen(QPen(kRedOutline, 1.2));
    p.setBrush(redMetal(y - 4, y + 4));
    p.drawPath(roundedRect(QRectF(left, y - 4, right - left, 8), 3));
    p.setBrush(QColor(150, 10, 10));
    p.setPen(Qt::NoPen);
    const qreal thinLeft = side > 0 ? left : left + 26, thinRight = side > 0 ? right - 26 : right;
    p.drawRect(QRectF(thinLeft, y + 8, thinRight - thinLeft, 2.4));
    p.drawRect(QRectF(thinLeft, y - 10.4, thinRight - thinLeft, 2.4));

    // The curl beyond the lozenge.
    QPainterPath curl;
    curl.moveTo(outer, y);
    curl.cubicTo(outer + side * 12, y - 2, outer + side * 16, y - 14, outer + side * 6, y - 16);
    curl.cubicTo(outer - side * 1, y - 17, outer - side * 2, y - 9, outer + side * 4, y - 9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRedOutline, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curl);
    p.setPen(QPen(QBrush(redMetal(y - 17, y)), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curl);
    p.drawPath(QTransform(1, 0, 0, -1, 0, 2 * y).map(curl));

    const QPolygonF lozenge{
        {outer, y - 11}, {outer + side * 7, y}, {outer, y + 11}, {outer - side * 7, y}};
    p.setPen(QPen(kRedOutline, 1.2));
    p.setBrush(redMetal(y - 11, y + 11));
    p.drawPolygon(lozenge);
    p.restore();
}

// A crown of five points with pearls on their tips and jewels on the band.
void redCrown(QPainter& p, QPointF c, qreal w) {
    const qreal h = w * 0.62;
    const qreal top = c.y() - h / 2, bottom = c.y() + h / 2;
    QPainterPath crown;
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
    p.setClipPath(crown);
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
    const qreal ruleY = 116;

    // The rule runs behind the wreath, which hides its inner ends.
    ruleHalf(p, ruleY, 270, 30);
    ruleHalf(p, ruleY, 330, 570);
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
    stem.moveTo(294, 166);
    stem.cubicTo(232, 164, 204, 100, 226, 30);
    for (const QPainterPath& s : {stem, mirrored(stem, 300)})
        drawLaurel(p, s, 8, 27, 8.5, leafFill, QPen(kRedOutline, 1.1),
                   QPen(QColor(120, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    // The bow tying the branches.
    p.setPen(QPen(kRedOutline, 1.2));
    p.setBrush(redMetal(154, 178));
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(300, 166);
        loop.cubicTo(300 + side * 12, 150, 300 + side * 28, 156, 300 + side * 24, 168);
        loop.cubicTo(300 + side * 19, 177, 300 + side * 9, 173, 300, 166);
        p.drawPath(loop);
    }
    p.drawEllipse(QPointF(300, 166), 5.5, 5.5);

    redCrown(p, QPointF(300, 80), 144);
    // Glints on the crown's top pearl and the rule's ends.
    drawTwinkle(p, QPointF(300, 35), 16, 0.9, QColor(255, 230, 226));
    drawTwinkle(p, QPointF(254, 108), 9, 0.6, QColor(255, 230, 226));
    drawTwinkle(p, QPointF(30, ruleY), 9, 0.6, QColor(255, 230, 226));
    drawTwinkle(p, QPointF(570, ruleY), 9, 0.6, QColor(255, 230, 226));
    p.end();
    return withShadow(layer, QPointF(2.5, 4), 120, 4);
}

// ---------------------------------------------------------------------------------------------
// The two hanging scrolls. Both are symmetric about their vertical centre line; the blinking
// lights the program puts on them rely on that.

constexpr qreal kScrollW = 200, kScrollH = 400;
constexpr qreal kTopRollY = 38, kBottomRollY = 356, kRollRadius = 13;

void paperRoll(QPainter& p, qreal y) {
    const QRectF roll(24, y - kRollRadius, kScrollW - 48, 2 * kRollRadius);
    // The gold rod through the roll, showing beyond its ends.
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(goldGradient(y - 5, y + 5));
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
    p.setBrush(QColor(0, 0, 0, 0));
    p.drawEllipse(QPointF(100, 7), 2.2, 2.2);

    // The sheet.
    const QRectF sheet(30, kTopRollY, kScrollW - 60, kBottomRollY - kTopRollY);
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
    p.drawRect(sheet.adjusted(7, 22, -7, -22));
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x28, 100), 0.8));
    p.drawRect(sheet.adjusted(11, 26, -11, -26));

    // The ornament: a gold ring holding the large suit, curls above and below, small suits at
    // the ends.
    const QPointF centre(100, 198);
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
    inkFlourish(p, centre.y() - ring - 16, -1);
    inkFlourish(p, centre.y() + ring + 16, 1);
    drawPip(p, small, QRectF(91, 88, 18, 18));
    drawPip(p, small, QRectF(91, 290, 18, 18), true);
    for (qreal y : {114.0, 282.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7a, 0x40, 0x18, 160));
        for (int i = -1; i <= 1; i += 2)
            p.drawEllipse(QPointF(100 + i * 16, y), 1.8, 1.8);
    }

    paperRoll(p, kTopRollY);
    paperRoll(p, kBottomRollY);
    p.end();
    return withShadow(layer, QPointF(3, 5), 110, 4);
}

// ---------------------------------------------------------------------------------------------
// The animations, drawn at twice their size and halved, which keeps the card lines fine.

constexpr int kFrameW2 = kMenuAnimFrameWidth * 2, kFrameH2 = kMenuAnimFrameHeight * 2;

// A large face turned by angle about the point `pivot` of the card (in card coordinates), which
// lands at `at`.
void pivotedCard(QPainter& p, QPointF at, QPointF pivot, qreal angle, qreal scale, Suit suit,
                 Rank rank) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.scale(scale, scale);
    p.translate(-pivot);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        const qreal grow = 1 + i * 1.8;
        p.setBrush(QColor(0, 0, 0, 26));
        p.drawPath(
            roundedRect(QRectF(2 - grow, 4 - grow, 146 + 2 * grow, 198 + 2 * grow), 16 + grow));
    }
    paintCardFace(p, suit, rank, true);
    p.restore();
}

// How far the fan is open at a point of the loop: shut at 0, wide open half way, smooth across
// the wrap from the last frame to the first.
qreal fanOpening(qreal phase) {
    return (1 - std::cos(2 * kPi * phase)) / 2;
}

QImage fanFrame(qreal phase) {
    QImage big = newCanvas(kFrameW2, kFrameH2);
    QPainter p;
    beginPainting(p, big);
    const qreal spread = 1.5 + 9.5 * fanOpening(phase);
    const QPointF pivot(73, 176);
    const qreal scale = 1.28;
    const QPointF at(160, 318);
    // A shadow on the cloth under the fan.
    QRadialGradient floor(QPointF(160, 346), 110);
    floor.setColorAt(0, QColor(0, 0, 0, 70));
    floor.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    p.save();
    p.translate(160, 346);
    p.scale(1, 0.22);
    p.drawEllipse(QPointF(0, 0), 110 + 40 * fanOpening(phase), 110);
    p.restore();
    const Suit order[] = {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts};
    for (int i = 0; i < 4; ++i)
        pivotedCard(p, at, pivot, (i - 1.5) * spread, scale, order[i], Rank::Ace);
    p.end();
    return halved(big);
}

// A crown on a cushion; the glint crosses it in the first half of the loop and twinkles light
// up one after another.
void paintCushion(QPainter& p) {
    QPainterPath cushion;
    cushion.moveTo(40, 300);
    cushion.cubicTo(90, 286, 230, 286, 280, 300);
    cushion.cubicTo(294, 318, 294, 336, 280, 352);
    cushion.cubicTo(230, 366, 90, 366, 40, 352);
    cushion.cubicTo(26, 336, 26, 318, 40, 300);
    cushion.closeSubpath();
    QRadialGradient velvet(QPointF(150, 312), 150);
    velvet.setColorAt(0, QColor(0xd8, 0x2a, 0x3a));
    velvet.setColorAt(0.6, QColor(0x8c, 0x0c, 0x1c));
    velvet.setColorAt(1, QColor(0x40, 0x02, 0x0a));
    p.setPen(QPen(kGoldDark, 4));
    p.setBrush(velvet);
    p.drawPath(cushion);
    p.setPen(QPen(QBrush(goldGradient(286, 366)), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cushion);
    // Tassels at the corners.
    for (const QPointF& c : {QPointF(40, 352), QPointF(280, 352)}) {
        QPainterPath tassel;
        tassel.moveTo(c);
        tassel.cubicTo(c + QPointF(-9, 14), c + QPointF(-10, 26), c + QPointF(-7, 32));
        tassel.lineTo(c + QPointF(7, 32));
        tassel.cubicTo(c + QPointF(10, 26), c + QPointF(9, 14), c);
        p.setPen(QPen(kGoldDark, 1));
        p.setBrush(goldGradient(c.y(), c.y() + 32));
        p.drawPath(tassel);
        p.drawEllipse(c, 5, 5);
        p.setPen(QPen(QColor(0x7a, 0x50, 0x10, 160), 0.8));
        for (int k = -2; k <= 2; ++k)
            p.drawLine(c + QPointF(k * 2.2, 14), c + QPointF(k * 2.6, 31));
    }
}

QPainterPath crownArches() {
    QPainterPath arches;
    // The side arches and the front one, all meeting under the orb.
    QPainterPath left;
    left.moveTo(92, 238);
    left.cubicTo(84, 170, 120, 118, 160, 112);
    arches.addPath(stroked(left, 13));
    arches.addPath(stroked(mirrored(left, 160), 13));
    QPainterPath front;
    front.moveTo(160, 238);
    front.cubicTo(152, 190, 152, 140, 160, 112);
    arches.addPath(stroked(front, 13));
    return arches.simplified();
}

void paintCrown(QPainter& p) {
    // The velvet cap inside the arches.
    QPainterPath cap;
    cap.moveTo(92, 240);
    cap.cubicTo(86, 170, 120, 120, 160, 116);
    cap.cubicTo(200, 120, 234, 170, 228, 240);
    cap.closeSubpath();
    QRadialGradient velvet(QPointF(136, 160), 120);
    velvet.setColorAt(0, QColor(0xc8, 0x20, 0x30));
    velvet.setColorAt(1, QColor(0x4a, 0x04, 0x0e));
    p.setPen(Qt::NoPen);
    p.setBrush(velvet);
    p.drawPath(cap);

    const QPainterPath arches = crownArches();
    p.setPen(QPen(kGoldDark, 1.4));
    p.setBrush(goldGradient(110, 240));
    p.drawPath(arches);
    // Pearls along the arches.
    QPainterPath left;
    left.moveTo(92, 238);
    left.cubicTo(84, 170, 120, 118, 160, 112);
    for (int i = 1; i < 7; ++i) {
        const QPointF a = left.pointAtPercent(i / 7.0);
        for (const QPointF& c : {a, QPointF(320 - a.x(), a.y())}) {
            QRadialGradient pearl(c - QPointF(1, 1.5), 4.5);
            pearl.setColorAt(0, QColor(255, 255, 255));
            pearl.setColorAt(1, QColor(0xc8, 0xc0, 0xb4));
            p.setPen(QPen(QColor(0x5a, 0x48, 0x30), 0.6));
            p.setBrush(pearl);
            p.drawEllipse(c, 3.6, 3.6);
        }
    }

    // The orb and cross.
    QRadialGradient orb(QPointF(154, 92), 22);
    orb.setColorAt(0, QColor(0xff, 0xf4, 0xc8));
    orb.setColorAt(0.5, QColor(0xe0, 0xb0, 0x44));
    orb.setColorAt(1, QColor(0x7a, 0x4e, 0x10));
    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(orb);
    p.drawEllipse(QPointF(160, 98), 15, 15);
    QPainterPath cross;
    cross.addRect(QRectF(156, 54, 8, 32));
    cross.addRect(QRectF(148, 62, 24, 8));
    p.setBrush(goldGradient(54, 86));
    p.drawPath(cross.simplified());

    // The band with its points and jewels.
    for (int i = 0; i < 5; ++i) {
        const qreal x = 88 + i * 36;
        QPainterPath point;
        point.moveTo(x - 12, 240);
        point.quadTo(x - 4, 226, x, 210);
        point.quadTo(x + 4, 226, x + 12, 240);
        point.closeSubpath();
        p.setPen(QPen(kGoldDark, 1.2));
        p.setBrush(goldGradient(206, 240));
        p.drawPath(point);
        p.drawEllipse(QPointF(x, 208), 5, 5);
    }
    const QRectF band(76, 236, 168, 40);
    p.setBrush(goldGradient(band.top(), band.bottom()));
    p.drawPath(roundedRect(band, 6));
    p.setPen(QPen(QColor(0x7a, 0x4e, 0x10, 150), 1));
    p.drawLine(QPointF(band.left() + 6, band.top() + 6), QPointF(band.right() - 6, band.top() + 6));
    p.drawLine(QPointF(band.left() + 6, band.bottom() - 6),
               QPointF(band.right() - 6, band.bottom() - 6));
    const QColor stones[] = {QColor(0x1c, 0x8a, 0x3c), QColor(0x20, 0x4c, 0xc8),
                             QColor(0xd8, 0x14, 0x28), QColor(0x20, 0x4c, 0xc8),
                             QColor(0x1c, 0x8a, 0x3c)};
    for (int i = 0; i < 5; ++i) {
        const QPointF c(96 + i * 32, band.center().y());
        const qreal rx = i == 2 ? 11 : 8, ry = i == 2 ? 12 : 9;
        QRadialGradient stone(c - QPointF(rx * 0.3, ry * 0.4), rx * 1.3);
        stone.setColorAt(0, stones[i].lighter(190));
        stone.setColorAt(0.5, stones[i]);
        stone.setColorAt(1, stones[i].darker(220));
        p.setPen(QPen(kGoldDark, 1.4));
        p.setBrush(stone);
        p.drawEllipse(c, rx, ry);
    }
}

QImage crownFrame(qreal phase) {
    QImage crown = newCanvas(kFrameW2, kFrameH2);
    QPainter p;
    beginPainting(p, crown);
    // The crown is drawn a little larger than its own measures, resting on the cushion.
    const QTransform onCushion =
        QTransform::fromTranslate(160, 292).scale(1.12, 1.12).translate(-160, -278);
    p.setTransform(onCushion);
    paintCrown(p);
    p.resetTransform();
    // The glint: a slanted band of light crossing the gold once, out of sight at the wrap.
    const qreal sweep = phase * 2.2 - 0.4;
    if (sweep > -0.1 && sweep < 1.1) {
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        const qreal x = -40 + sweep * 400;
        QLinearGradient light(x - 34, 0, x + 34, 0);
        light.setColorAt(0, QColor(255, 255, 255, 0));
        light.setColorAt(0.5, QColor(255, 255, 240, 190));
        light.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPolygon(QPolygonF{
            {x - 34 + 60, 40}, {x + 34 + 60, 40}, {x + 34 - 60, 300}, {x - 34 - 60, 300}});
    }
    p.end();

    QImage big = newCanvas(kFrameW2, kFrameH2);
    beginPainting(p, big);
    paintCushion(p);
    // The crown's shadow on the cushion.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(164, 296), 100, 13);
    p.drawImage(0, 0, crown);

    struct Sparkle {
        QPointF at;
        qreal size;
        qreal phase;
    };
    const Sparkle sparkles[] = {{{160, 58}, 40, 0.0},  {{222, 150}, 32, 0.14},
                                {{96, 256}, 30, 0.3},  {{160, 256}, 36, 0.45},
                                {{100, 160}, 30, 0.6}, {{262, 318}, 26, 0.74},
                                {{224, 256}, 30, 0.87}};
    for (const Sparkle& s : sparkles) {
        // One flash per loop, peaking at the sparkle's own moment.
        const qreal c = std::cos(2 * kPi * (phase - s.phase));
        drawTwinkle(p, onCushion.map(s.at), s.size, std::pow(std::max(0.0, c), 6),
                    QColor(255, 246, 200));
    }
    p.end();
    return halved(big);
}

QImage strip(const std::function<QImage(qreal)>& frame) {
    QImage out = newCanvas(kMenuAnimFrameWidth * kMenuAnimFrames, kMenuAnimFrameHeight);
    QPainter p(&out);
    for (int f = 0; f < kMenuAnimFrames; ++f)
        p.drawImage(f * kMenuAnimFrameWidth, 0, frame(qreal(f) / kMenuAnimFrames));
    p.end();
    return out;
}

// ---------------------------------------------------------------------------------------------
// The icons of the online parts: ivory symbols on wine-red medallions in gold rims, the colours
// of the menu's buttons.

constexpr qreal kIcon = 96;
const QPointF kIconCentre(48, 48);
const QColor kWine(0x5a, 0x08, 0x14);

// A symbol in ivory with a dark edge and a shadow falling down right.
void ivory(QPainter& p, const QPainterPath& path) {
    const QRectF r = path.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(path.translated(1.5, 2.5));
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, QColor(0xff, 0xfc, 0xf0));
    g.setColorAt(0.6, QColor(0xf6, 0xe6, 0xbc));
    g.setColorAt(1, QColor(0xe0, 0xbc, 0x78));
    p.setPen(QPen(QColor(0x30, 0x08, 0x04, 170), 1.1));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

QImage medallion(const std::function<void(QPainter&)>& symbol) {
    QImage image = newCanvas(int(kIcon), int(kIcon));
    QPainter p;
    beginPainting(p, image);
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(kIconCentre + QPointF(1, 2.5), 47);
    shadow.setColorAt(0.85, QColor(0, 0, 0, 110));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(kIconCentre + QPointF(1, 2.5), 47, 47);

    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(goldGradient(4, 92));
    p.drawEllipse(kIconCentre, 43.5, 43.5);
    QRadialGradient wine(QPointF(40, 34), 44);
    wine.setColorAt(0, QColor(0xb0, 0x26, 0x36));
    wine.setColorAt(0.7, QColor(0x74, 0x0e, 0x1e));
    wine.setColorAt(1, QColor(0x42, 0x04, 0x0c));
    p.setBrush(wine);
    p.drawEllipse(kIconCentre, 36.5, 36.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xe8, 0xc8, 0x70, 150), 1));
    p.drawEllipse(kIconCentre, 33.5, 33.5);

    symbol(p);

    // A glassy sheen over the upper half.
    QPainterPath disc;
    disc.addEllipse(kIconCentre, 36, 36);
    p.setClipPath(disc);
    QLinearGradient sheen(0, 12, 0, 48);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(QRectF(20, 10, 56, 38));
    p.end();
    return image;
}

void iconWorldTop(QPainter& p) {
    const QPointF c(48, 42);
    const qreal r = 17;
    QPainterPath globe;
    globe.addEllipse(c, r, r);
    QPainterPath grid;
    grid.addEllipse(c, r * 0.45, r);
    grid.moveTo(c.x() - r, c.y());
    grid.lineTo(c.x() + r, c.y());
    grid.moveTo(c.x(), c.y() - r);
    grid.lineTo(c.x(), c.y() + r);
    for (qreal dy : {-0.55, 0.55}) {
        grid.moveTo(c.x() - r, c.y() + dy * r);
        grid.lineTo(c.x() + r, c.y() + dy * r);
    }
    ivory(p, globe.subtracted(stroked(grid, 2.6)));

    QLinearGradient leaves(0, 30, 0, 80);
    leaves.setColorAt(0, QColor(0xff, 0xf0, 0xb0));
    leaves.setColorAt(1, QColor(0xd8, 0xa8, 0x40));
    QPainterPath stem;
    stem.moveTo(45, 76);
    stem.cubicTo(30, 74, 22, 62, 25, 40);
    for (const QPainterPath& s : {stem, mirrored(stem, 48)})
        drawLaurel(p, s, 4, 10, 3.6, leaves, QPen(QColor(0x30, 0x08, 0x04, 200), 0.8),
                   QPen(QColor(0xe0, 0xbc, 0x60), 2, Qt::SolidLine, Qt::RoundCap));
}

void iconStatistics(QPainter& p) {
    QPainterPath chart;
    chart.addRoundedRect(QRectF(25, 66, 46, 5), 2, 2);
    const qreal heights[] = {14, 24, 34};
    for (int i = 0; i < 3; ++i)
        chart.addRoundedRect(QRectF(28 + i * 14.5, 64 - heights[i], 11, heights[i] + 2), 2, 2);
    ivory(p, chart.simplified());
    // A rising line over the bars.
    QPainterPath trend;
    trend.moveTo(27, 44);
    trend.lineTo(40, 34);
    trend.lineTo(52, 38);
    trend.lineTo(66, 24);
    QPainterPath arrow = stroked(trend, 3.2);
    QPainterPath head;
    head.addPolygon(QPolygonF{{70, 20}, {58, 22}, {68, 32}});
    ivory(p, arrow.united(head));
}

void iconTournament(QPainter& p) {
    QPainterPath cup;
    cup.moveTo(33, 26);
    cup.lineTo(63, 26);
    cup.cubicTo(63, 46, 57, 54, 48, 55);
    cup.cubicTo(39, 54, 33, 46, 33, 26);
    cup.closeSubpath();
    QPainterPath handle;
    handle.moveTo(34, 31);
    handle.cubicTo(22, 30, 22, 46, 38, 47);
    cup = cup.united(stroked(handle, 4)).united(stroked(mirrored(handle, 48), 4));
    cup.addRect(QRectF(45, 54, 6, 9));
    cup.addRoundedRect(QRectF(38, 62, 20, 5), 2, 2);
    cup.addRoundedRect(QRectF(33, 66, 30, 6), 2, 2);
    // A star pressed into the bowl.
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -kPi / 2 + i * kPi / 5;
        const qreal rr = i % 2 ? 2.8 : 7;
        const QPointF pt(48 + rr * std::cos(a), 38 + rr * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    ivory(p, cup.simplified().subtracted(star));
}

void iconNews(QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(27, 28);
    sheet.lineTo(63, 28);
    sheet.lineTo(69, 34);
    sheet.lineTo(69, 70);
    sheet.lineTo(27, 70);
    sheet.closeSubpath();
    QPainterPath print;
    print.addRect(QRectF(32, 33, 30, 6));
    for (int i = 0; i < 4; ++i) {
        print.addRect(QRectF(32, 44 + i * 6.5, 14, 3));
        print.addRect(QRectF(50, 44 + i * 6.5, 14, 3));
    }
    ivory(p, sheet.subtracted(print));
}

QPainterPath bubble(const QRectF& r, qreal tailX, int tailDir) {
    QPainterPath b;
    b.addRoundedRect(r, r.height() / 2.4, r.height() / 2.4);
    QPainterPath tail;
    tail.moveTo(tailX - 5, r.bottom() - 3);
    tail.lineTo(tailX + tailDir * 4, r.bottom() + 9);
    tail.lineTo(tailX + 6, r.bottom() - 3);
    tail.closeSubpath();
    return b.united(tail);
}

void iconChat(QPainter& p) {
    ivory(p, bubble(QRectF(42, 25, 30, 21), 62, 1));
    const QPainterPath front = bubble(QRectF(24, 38, 36, 25), 34, -1);
    // A rim of the medallion's colour lets the front bubble stand off the one behind.
    p.setPen(QPen(QColor(0x6a, 0x0c, 0x1a), 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(front);
    QPainterPath dots;
    for (int i = -1; i <= 1; ++i)
        dots.addEllipse(QPointF(42 + i * 8.5, 50.5), 2.6, 2.6);
    ivory(p, front.subtracted(dots));
}

void iconRadio(QPainter& p) {
    QPainterPath mast;
    mast.moveTo(60, 46);
    mast.lineTo(67, 22);
    QPainterPath set = stroked(mast, 3);
    set.addEllipse(QPointF(67, 21), 3.5, 3.5);
    QPainterPath body;
    body.addRoundedRect(QRectF(23, 44, 50, 29), 6, 6);
    set = set.united(body);
    QPainterPath cut;
    // The speaker's grille and the dial.
    for (int i = 0; i < 4; ++i)
        cut.addRoundedRect(QRectF(29, 50 + i * 5, 20, 2.4), 1, 1);
    cut.addRect(QRectF(54, 50, 13, 6));
    set = set.subtracted(cut);
    ivory(p, set);
    p.setPen(QPen(QColor(0x30, 0x08, 0x04, 200), 1));
    p.setBrush(QColor(0x8a, 0x14, 0x24));
    p.drawEllipse(QPointF(60.5, 64.5), 4, 4);
    // Waves from the antenna's tip.
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 2; ++k) {
        const qreal rr = 5 + k * 5;
        const QRectF arc(67 - rr, 21 - rr, 2 * rr, 2 * rr);
        p.setPen(QPen(QColor(0, 0, 0, 110), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(arc.translated(1, 1.5), 16 * 150, 16 * 70);
        p.setPen(QPen(QColor(0xf6, 0xe6, 0xbc), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(arc, 16 * 150, 16 * 70);
    }
}

void iconHome(QPainter& p) {
    QPainterPath house;
    house.addPolygon(
        QPolygonF{{21, 50}, {48, 25}, {75, 50}, {69, 50}, {69, 72}, {27, 72}, {27, 50}});
    house.addRect(QRectF(58, 28, 7, 14));
    house = house.simplified();
    QPainterPath cut;
    cut.addRoundedRect(QRectF(36, 55, 10, 17), 2, 2);
    cut.addRect(QRectF(52, 54, 10, 9));
    ivory(p, house.subtracted(cut));
}

void iconGames(QPainter& p) {
    auto card = [&](QPointF c, qreal angle, Suit suit) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        ivory(p, roundedRect(QRectF(-14, -20, 28, 40), 4));
        drawPip(p, suit, QRectF(-8.5, -7, 17, 17));
        p.setFont(pixelFont(QStringLiteral("DejaVu Serif"), 10, true));
        p.setPen(suitColor(suit));
        p.drawText(QRectF(-13, -19, 10, 11), Qt::AlignCenter, QStringLiteral("A"));
        p.restore();
    };
    card(QPointF(39, 50), -16, Suit::Spades);
    card(QPointF(57, 48), 12, Suit::Hearts);
}

void iconSupport(QPainter& p) {
    ivory(p, suitPath(Suit::Hearts, QRectF(25, 26, 46, 44)));
}

void iconDownload(QPainter& p) {
    QPainterPath arrow;
    arrow.addPolygon(
        QPolygonF{{43, 20}, {53, 20}, {53, 38}, {62, 38}, {48, 54}, {34, 38}, {43, 38}, {43, 20}});
    QPainterPath tray;
    tray.moveTo(26, 52);
    tray.lineTo(26, 68);
    tray.lineTo(70, 68);
    tray.lineTo(70, 52);
    ivory(p, stroked(tray, 5.5).united(arrow));
}

void iconLink(QPainter& p) {
    // Two links turned across each other; the second passes over the first at one crossing
    // and under it at the other.
    auto link = [](QPointF c) {
        QTransform m;
        m.translate(c.x(), c.y());
        m.rotate(-45);
        QPainterPath ring;
        ring.addRoundedRect(QRectF(-17, -8.5, 34, 17), 8.5, 8.5);
        return stroked(m.map(ring), 5.5);
    };
    const QPainterPath a = link(QPointF(40, 56)), b = link(QPointF(56, 40));
    ivory(p, a);
    ivory(p, b);
    p.save();
    QPainterPath crossing;
    crossing.addRect(QRectF(36, 36, 12, 12));
    p.setClipPath(crossing);
    ivory(p, a);
    p.restore();
}

} // namespace

void addMenuArt(ArtSheet& sheet) {
    sheet.add(QStringLiteral("MenuTitle"), menuTitle());
    sheet.add(QStringLiteral("SvLeft"), hangingScroll(Suit::Hearts, Suit::Diamonds));
    sheet.add(QStringLiteral("SvRight"), hangingScroll(Suit::Spades, Suit::Clubs));

    sheet.add(QStringLiteral("GifMenu1"), strip(fanFrame));
    sheet.add(QStringLiteral("GifMenu2"), strip(crownFrame));
    // Without animation the fan shows itself open and the crown between two glints.
    sheet.add(QStringLiteral("GifMenu1Still"), fanFrame(0.5));
    sheet.add(QStringLiteral("GifMenu2Still"), crownFrame(1.0 / kMenuAnimFrames));

    const std::pair<const char*, void (*)(QPainter&)> icons[] = {{"IconWorldTop", iconWorldTop},
                                                                 {"IconStatistics", iconStatistics},
                                                                 {"IconTournament", iconTournament},
                                                                 {"IconNews", iconNews},
                                                                 {"IconChat", iconChat},
                                                                 {"IconRadio", iconRadio},
                                                                 {"IconHome", iconHome},
                                                                 {"IconGames", iconGames},
                                                                 {"IconSupport", iconSupport},
                                                                 {"IconDownload", iconDownload},
                                                                 {"IconLink", iconLink}};
    for (const auto& [name, symbol] : icons)
        sheet.add(QString::fromLatin1(name), medallion(symbol));
}

} // namespace varko
