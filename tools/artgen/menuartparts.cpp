// The drawing helpers the menu screen's pictures share.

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

QPainterPath stroked(const QPainterPath& path, qreal width, Qt::PenCapStyle cap) {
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

QImage wineDisc(const WineDisc& disc, const std::function<void(QPainter&)>& symbol) {
    QImage image = newCanvas(disc.size, disc.size);
    QPainter p;
    beginPainting(p, image);
    const QPointF centre(disc.size / 2.0, disc.size / 2.0);
    p.setPen(QPen(kGoldDark, disc.rimPen));
    p.setBrush(goldGradient(2, disc.size - 2));
    p.drawEllipse(centre, disc.goldRadius, disc.goldRadius);
    QRadialGradient wine(disc.glow, disc.glowRadius);
    wine.setColorAt(0, QColor(0xb0, 0x26, 0x36));
    wine.setColorAt(1, QColor(0x42, 0x04, 0x0c));
    p.setBrush(wine);
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, disc.wineRadius, disc.wineRadius);
    p.setPen(QPen(QColor(0x30, 0x08, 0x04, 170), 1));
    p.setBrush(QColor(0xf6, 0xe6, 0xbc));
    symbol(p);
    p.end();
    return image;
}

} // namespace varko::menuart
