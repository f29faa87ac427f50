#include "backdrops.h"

#include "artsheet.h"
#include "painting.h"
#include "purplestyle.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace varko::graph {

namespace {

struct Backdrop {
    const char* word;
    int width;
    int height;
};

// The client areas of the windows that show them.
const Backdrop kBackdrops[] = {
    {"About", 420, 360}, {"Acc1", 500, 450}, {"Adv", 500, 400},     {"Chat", 560, 480},
    {"Count", 325, 500}, {"EndG", 500, 400}, {"History", 700, 500}, {"Opt", 500, 400},
    {"Pass", 400, 330},  {"Pw", 400, 330},   {"Radio", 500, 400},   {"ServerW", 450, 400},
    {"Speed", 340, 280}, {"Stat", 560, 480}, {"Thank", 500, 400},   {"TopTen", 500, 520},
    {"Tour", 640, 480},  {"Wait", 540, 70},  {"Link", 460, 200},    {"Stats", 760, 680},
};

// Windows lower than this have no room for a heading; they get the band's darkness all over.
constexpr int kHeadingBand = 100;
constexpr int kLowestWithBand = 200;

// The velvet ground: a vertical gradient with a soft lift in the middle, low cloudy shading
// and a fine grain, computed per pixel so that the gradients never band.
void paintVelvet(QImage& image, int band, std::uint32_t seed) {
    const int w = image.width();
    const int h = image.height();
    const qreal cx = w / 2.0;
    const qreal cy = band + (h - band) * 0.45;
    const qreal reach = std::max(w, h - band) * 0.75;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const bool inBand = y < band;
        const QColor top = inBand ? kBandTop : kBodyTop;
        const QColor bottom = inBand ? kBandBottom : kBodyBottom;
        const qreal t = inBand ? qreal(y) / band : qreal(y - band) / std::max(1, h - band);
        const QColor ground = mix(top, bottom, t);
        for (int x = 0; x < w; ++x) {
            qreal lift = 0;
            if (!inBand) {
                const qreal d = std::hypot(x - cx, (y - cy) * 1.3) / reach;
                lift = std::max(0.0, 1 - d * d) * 0.55;
            }
            const QColor c = mix(ground, kVelvetLight, lift);
            const float cloud = valueNoise(float(x), float(y), 90, seed) - 0.5f;
            const float grain = hashUnit(x, y, seed + 7) - 0.5f;
            const int shade = static_cast<int>(std::lround(cloud * 10 + grain * 5));
            line[x] =
                qRgb(std::clamp(c.red() + shade, 0, 255), std::clamp(c.green() + shade / 2, 0, 255),
                     std::clamp(c.blue() + shade, 0, 255));
        }
    }
}

void paintDamask(QPainter& p, const QRectF& area, qreal tile, const QColor& colour) {
    p.save();
    p.setClipRect(area);
    p.setPen(QPen(colour, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ogeeLattice(area, tile, tile * 1.25));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // A fleuron in the heart of every cell, and a small diamond where the curves cross.
    for (qreal x = area.left(); x <= area.right() + tile; x += tile) {
        for (qreal y = area.top() - tile; y <= area.bottom() + tile; y += tile * 1.25) {
            p.drawPath(fleuron(QPointF(x + tile / 2, y + tile * 0.625), tile * 0.28));
            p.drawPath(diamond(QPointF(x, y), tile * 0.06, tile * 0.09));
        }
    }
    p.restore();
}

void paintCornerFlourish(QPainter& p, const QPointF& corner, qreal size, bool mirrored) {
    p.save();
    p.translate(corner);
    if (mirrored)
        p.scale(-1, 1);
    // One pair of scrolls along the top edge, mirrored across the diagonal down the side.
    QPainterPath along;
    along.addPath(scrollCurl(QPointF(0, 0), size, false));
    const QTransform acrossDiagonal(0, 1, 1, 0, 0, 0);
    QPainterPath curls = along;
    curls.addPath(acrossDiagonal.map(along));
    const QRectF box(-2, -2, size * 1.2, size * 1.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 140), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curls.translated(0.8, 1.2));
    p.setPen(QPen(goldBrush(box), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curls);
    p.setPen(Qt::NoPen);
    p.setBrush(goldBrush(box));
    p.drawPath(fleuron(QPointF(size * 0.3, size * 0.3), size * 0.2));
    drawGem(p, QPointF(size * 0.08, size * 0.08), size * 0.07);
    p.restore();
}

void paintFrame(QPainter& p, const QRectF& r) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    QColor gold(226, 182, 74, 150);
    p.setPen(QPen(gold, 1));
    p.drawRect(r.adjusted(4.5, 4.5, -4.5, -4.5));
    gold.setAlpha(60);
    p.setPen(QPen(gold, 1));
    p.drawRect(r.adjusted(7.5, 7.5, -7.5, -7.5));
    p.restore();
}

// Small gold brackets in the body's lower corners echo the flourishes of the band.
void paintLowerCorners(QPainter& p, const QRectF& r) {
    p.save();
    const qreal s = 22;
    p.setPen(QPen(QColor(226, 182, 74, 170), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const int side : {-1, 1}) {
        const qreal x = side < 0 ? r.left() + 10 : r.right() - 10;
        const qreal y = r.bottom() - 10;
        QPainterPath bracket;
        bracket.moveTo(x - side * s, y);
        bracket.lineTo(x, y);
        bracket.lineTo(x, y - s);
        p.drawPath(bracket);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(226, 182, 74, 170));
        p.drawPath(diamond(QPointF(x - side * 5, y - 5), 2.2, 2.2));
        p.setPen(QPen(QColor(226, 182, 74, 170), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
    }
    p.restore();
}

void paintHeadingBand(QPainter& p, qreal width, qreal band) {
    paintDamask(p, QRectF(0, 0, width, band), 34, QColor(120, 60, 190, 34));
    // A soft magenta glow in the middle of the band, where the title stands.
    QRadialGradient glow(QPointF(width / 2, band * 0.5), width * 0.4);
    glow.setColorAt(0, QColor(170, 40, 150, 70));
    glow.setColorAt(1, QColor(170, 40, 150, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.scale(1, 0.45);
    p.drawRect(QRectF(0, 0, width, band / 0.45));
    p.restore();

    // The band casts a short shadow onto the body.
    QLinearGradient shade(0, band, 0, band + 10);
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, band, width, 10), shade);

    p.save();
    p.setPen(QPen(QColor(214, 48, 170, 150), 1));
    p.drawLine(QPointF(12, band + 3.5), QPointF(width - 12, band + 3.5));
    p.restore();
    drawGoldRule(p, 8, width - 8, band - 0.5, 2.2, true);
    for (const qreal f : {0.25, 0.75})
        drawGem(p, QPointF(width * f, band - 0.5), 2.6);

    const qreal flourish = std::min(46.0, band * 0.5);
    paintCornerFlourish(p, QPointF(10, 10), flourish, false);
    paintCornerFlourish(p, QPointF(width - 10, 10), flourish, true);
}

void paintVeil(QPainter& p, const QRectF& body) {
    // The faintest damask in the body: present when looked for, silent under the controls.
    paintDamask(p, body, 46, QColor(150, 90, 220, 11));
}

} // namespace

QImage drawBackdrop(QSize size, std::uint32_t seed) {
    const int w = size.width();
    const int h = size.height();
    const int band = h >= kLowestWithBand ? kHeadingBand : h;
    QImage image(w, h, QImage::Format_RGB32);
    paintVelvet(image, band, seed);

    QPainter p;
    beginPainting(p, image);
    const QRectF all(0, 0, w, h);
    if (band < h) {
        paintVeil(p, QRectF(0, band, w, h - band));
        paintHeadingBand(p, w, band);
        paintLowerCorners(p, all);
    } else {
        // A slim window: the damask all over and a gem-tipped rule at each end.
        paintDamask(p, all, 30, QColor(120, 60, 190, 30));
        for (const int side : {-1, 1}) {
            const qreal x = side < 0 ? 16 : w - 16;
            drawGem(p, QPointF(x, h / 2.0), 4);
        }
    }
    paintFrame(p, all);
    p.end();
    return image;
}

QImage drawTableBackground() {
    // 1520 x 1000 is 8 x 5 tiles of 190 x 200, and the noise wraps with the same period, so
    // the picture repeats seamlessly when the table is larger.
    const int w = 1520;
    const int h = 1000;
    const qreal tileW = 190;
    const qreal tileH = 200;
    QImage image(w, h, QImage::Format_RGB32);
    const QColor deep(66, 10, 118);
    const QColor light(98, 24, 160);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Squeezing y a little makes a whole number of noise cells fit each way.
            const float cloud = valueNoise(float(x), float(y) * 0.95f, 95, 311, 16, 10) * 0.65f +
                                valueNoise(float(x), float(y) * 0.988f, 38, 312, 40, 26) * 0.35f;
            const float grain = hashUnit(x, y, 313) - 0.5f;
            QColor c = mix(deep, light, cloud);
            const int g = static_cast<int>(std::lround(grain * 6));
            line[x] = qRgb(std::clamp(c.red() + g, 0, 255), std::clamp(c.green() + g / 2, 0, 255),
                           std::clamp(c.blue() + g, 0, 255));
        }
    }
    QPainter p;
    beginPainting(p, image);
    p.setPen(QPen(QColor(170, 110, 235, 40), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ogeeLattice(QRectF(0, 0, w, h), tileW, tileH));
    p.setPen(Qt::NoPen);
    for (qreal x = 0; x <= w; x += tileW) {
        for (qreal y = 0; y <= h; y += tileH) {
            p.setBrush(QColor(160, 90, 230, 34));
            p.drawPath(fleuron(QPointF(x + tileW / 2, y + tileH / 2), tileW * 0.22));
            p.setBrush(QColor(230, 190, 90, 40));
            p.drawPath(diamond(QPointF(x, y), 5, 7));
            p.drawPath(diamond(QPointF(x + tileW / 2, y + tileH / 2), 3, 4));
        }
    }
    p.end();
    return image;
}

void addBackdrops(ArtSheet& sheet) {
    std::uint32_t seed = 101;
    for (const Backdrop& b : kBackdrops) {
        sheet.add(QStringLiteral("GForm") + QLatin1String(b.word),
                  drawBackdrop(QSize(b.width, b.height), seed++), Stored::Jpeg);
    }
    sheet.add(QStringLiteral("BGLilu"), drawTableBackground(), Stored::Jpeg);
}

} // namespace varko::graph
