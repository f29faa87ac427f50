// The two animations of the menu screen: the opening fan and the crown.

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

} // namespace varko::menuart
