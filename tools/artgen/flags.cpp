/*
 * Paints one small flag per language and adds each to the sheet under "FlagO" followed by the
 * entry's code. addLanguageFlags walks kFlags in table order and opens a painter on a fresh kWidth
 * x kHeight canvas for each entry. The entry's draw function paints the whole area, and a thin
 * translucent edge is then drawn over the result before the painter closes. The draw functions are
 * either named helpers or lambdas that call stripes; star supplies the polygons for the Chinese
 * flag.
 */
#include "flags.h"

#include "artsheet.h"
#include "painting.h"

#include <QPainter>
#include <QtMath>

#include <functional>

namespace varko {

namespace {

// Small enough to sit beside a list entry, wide enough to read the pattern.
constexpr int kWidth = 24;
constexpr int kHeight = 16;

// Splits the flag into equal bands, one per colour in list order, from the left when vertical or
// from the top otherwise. Band i starts at i/n of the side, so three vertical colours give bands
// at x 0, 8 and 16, each 8 wide. The Spanish entry lists yellow twice, so its four 4-pixel bands
// make yellow run from y 4 to 12, twice the height of each red band.
void stripes(QPainter& p, std::initializer_list<QColor> colours, bool vertical) {
    const int n = int(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const QRectF band = vertical
                                ? QRectF(kWidth * i / qreal(n), 0, kWidth / qreal(n), kHeight)
                                : QRectF(0, kHeight * i / qreal(n), kWidth, kHeight / qreal(n));
        p.fillRect(band, c);
        ++i;
    }
}

// Builds a five-pointed star from ten vertices 36 degrees apart, alternating between the outer
// radius and 0.4 times it. The first vertex is at -90 degrees, straight up in the painter's y-down
// space, and turn (in radians) rotates the whole star.
QPolygonF star(QPointF centre, qreal outer, qreal turn = 0) {
    QPolygonF points;
    for (int k = 0; k < 10; ++k) {
        const qreal r = k % 2 ? outer * 0.4 : outer;
        const qreal a = -M_PI / 2 + turn + k * M_PI / 5;
        points << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return points;
}

void english(QPainter& p) {
    // The red cross on white, with the blue field of the union flag behind it.
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(1, 33, 105));
    // Order matters here: the wide white diagonals go first so the narrower red ones stay bordered
    // in white. Likewise the 5-wide white upright cross, centred on y 8 and x 12, is filled before
    // the 3-wide red cross over it.
    p.setPen(QPen(Qt::white, 3.2));
    p.drawLine(QPointF(0, 0), QPointF(kWidth, kHeight));
    p.drawLine(QPointF(kWidth, 0), QPointF(0, kHeight));
    p.setPen(QPen(QColor(200, 16, 46), 1.2));
    p.drawLine(QPointF(0, 0), QPointF(kWidth, kHeight));
    p.drawLine(QPointF(kWidth, 0), QPointF(0, kHeight));
    p.fillRect(QRectF(0, 5.5, kWidth, 5), Qt::white);
    p.fillRect(QRectF(9.5, 0, 5, kHeight), Qt::white);
    p.fillRect(QRectF(0, 6.5, kWidth, 3), QColor(200, 16, 46));
    p.fillRect(QRectF(10.5, 0, 3, kHeight), QColor(200, 16, 46));
}

void chinese(QPainter& p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(222, 41, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 222, 0));
    p.drawPolygon(star({4.5, 4.5}, 3.2));
    for (const QPointF c :
         {QPointF(9, 1.8), QPointF(10.6, 3.8), QPointF(10.6, 6.4), QPointF(9, 8.2)})
        p.drawPolygon(star(c, 1.0, 0.5));
}

void czech(QPainter& p) {
    stripes(p, {Qt::white, QColor(215, 20, 26)}, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(17, 69, 126));
    p.drawPolygon(QPolygonF{{0, 0}, {kWidth / 2.0, kHeight / 2.0}, {0, kHeight}});
}

void japanese(QPainter& p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(188, 0, 45));
    p.drawEllipse(QPointF(kWidth / 2.0, kHeight / 2.0), 4.8, 4.8);
}

void korean(QPainter& p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
    const QPointF c(kWidth / 2.0, kHeight / 2.0);
    const QRectF disc(c.x() - 4.5, c.y() - 4.5, 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 46, 58));
    // Qt pie angles are in sixteenths of a degree, counted anticlockwise from three o'clock, so
    // this call fills the upper half red and the next one fills the lower half blue.
    p.drawPie(disc, 0, 180 * 16);
    p.setBrush(QColor(0, 71, 160));
    p.drawPie(disc, 180 * 16, 180 * 16);
    // The four trigrams as short bars in the corners.
    p.setPen(QPen(Qt::black, 1.0));
    for (const auto& [x, y] : {std::pair{3.5, 3.0}, {18.0, 3.0}, {3.5, 11.0}, {18.0, 11.0}})
        for (int bar = 0; bar < 3; ++bar)
            p.drawLine(QPointF(x, y + bar * 1.3), QPointF(x + 2.5, y + bar * 1.3 + 0.4));
}

// Indexes follow the language list.
const std::pair<const char*, std::function<void(QPainter&)>> kFlags[] = {
    {"Eng", english},
    {"Rus",
     [](QPainter& p) {
         stripes(p, {Qt::white, QColor(0, 57, 166), QColor(213, 43, 30)}, false);
     }},
    {"Deu",
     [](QPainter& p) {
         stripes(p, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
     }},
    {"Fra",
     [](QPainter& p) {
         stripes(p, {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true);
     }},
    {"Spa",
     [](QPainter& p) {
         stripes(
             p,
             {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)},
             false);
     }},
    {"Chi", chinese},
    {"Ita",
     [](QPainter& p) {
         stripes(p, {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}, true);
     }},
    {"Cze", czech},
    {"Jap", japanese},
    {"Kor", korean},
};

} // namespace

void addLanguageFlags(ArtSheet& sheet) {
    for (const auto& [code, draw] : kFlags) {
        QImage image = newCanvas(kWidth, kHeight);
        QPainter p;
        beginPainting(p, image);
        draw(p);
        // A thin dark edge keeps white flags apart from a white list.
        p.setPen(QPen(QColor(0, 0, 0, 110), 1));
        p.setBrush(Qt::NoBrush);
        // The rectangle is inset by half a pixel so the 1-pixel pen lies on the outermost row and
        // column of pixels instead of straddling the canvas edge.
        p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
        p.end();
        sheet.add(QStringLiteral("FlagO") + QLatin1String(code), image);
    }
}

} // namespace varko
