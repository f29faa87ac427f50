// The menu screen's news and chat indicators (a blue and a red siren for small windows, a
// newspaper and a speech bubble for the shelf of larger ones) and the chat's mark of a new
// message, in the wine red and gold of the menu icons.

#include "menuartparts.h"

#include "artsheet.h"
#include "painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace varko::menuart {

namespace {

// A flashing lamp on a gold foot: the dome in the lamp's colour with its beams.
QImage siren(const QColor& lamp) {
    QImage image = newCanvas(40, 40);
    QPainter p;
    beginPainting(p, image);
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(goldGradient(30, 38));
    p.drawRoundedRect(QRectF(8, 30, 24, 8), 2, 2);
    QRadialGradient dome(QPointF(17, 16), 14);
    dome.setColorAt(0, lamp.lighter(190));
    dome.setColorAt(0.5, lamp);
    dome.setColorAt(1, lamp.darker(200));
    p.setBrush(dome);
    p.setPen(QPen(lamp.darker(260), 1));
    QPainterPath path;
    path.moveTo(11, 30);
    path.lineTo(11, 18);
    path.arcTo(QRectF(11, 8, 18, 20), 180, -180);
    path.lineTo(29, 30);
    path.closeSubpath();
    p.drawPath(path);
    p.setPen(QPen(lamp.lighter(150), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 10), QPointF(8, 13));
    p.drawLine(QPointF(36, 10), QPointF(32, 13));
    p.drawLine(QPointF(20, 2), QPointF(20, 5));
    p.end();
    return image;
}

// A 72-pixel medallion with a symbol drawn in ivory.
QImage medallion(const std::function<void(QPainter&)>& symbol) {
    return wineDisc({72, 1.4, 34, 28, QPointF(30, 26), 34}, symbol);
}

// A star with eight points, for the newest messages of the chat.
QImage newMark() {
    QImage image = newCanvas(32, 32);
    QPainter p;
    beginPainting(p, image);
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        const qreal r = i % 2 ? 7 : 15;
        const qreal a = i * M_PI / 8;
        const QPointF point(16 + r * std::cos(a), 16 + r * std::sin(a));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    QRadialGradient fill(QPointF(14, 13), 15);
    fill.setColorAt(0, QColor(0xff, 0xf2, 0x80));
    fill.setColorAt(1, QColor(0xf0, 0x80, 0x10));
    p.setPen(QPen(QColor(0x90, 0x30, 0x00), 1));
    p.setBrush(fill);
    p.drawPath(star);
    p.end();
    return image;
}

// The backdrop of a banner place in the games window: a lit parchment bar in a thin gilt rim,
// on which the game's caption is written.
QImage bannerBar() {
    QImage image = newCanvas(400, 80);
    QPainter p;
    beginPainting(p, image);
    QLinearGradient body(0, 0, 0, 80);
    body.setColorAt(0, QColor(0xfa, 0xf0, 0xd2));
    body.setColorAt(0.55, QColor(0xee, 0xd8, 0xa0));
    body.setColorAt(1, QColor(0xc8, 0xa2, 0x5a));
    p.setPen(QPen(QColor(0x7a, 0x54, 0x18), 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(1, 1, 398, 78), 10, 10);
    p.setPen(QPen(QColor(0xff, 0xf8, 0xe0, 210), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 5, 390, 70), 7, 7);
    // Corner flourishes: a small diamond at each end.
    p.setPen(Qt::NoPen);
    p.setBrush(goldGradient(30, 50));
    for (qreal x : {18.0, 382.0})
        p.drawPolygon(
            QPolygonF{QPointF(x, 32), QPointF(x + 8, 40), QPointF(x, 48), QPointF(x - 8, 40)});
    p.end();
    return image;
}

// The games window's button that draws four other games: a green plate with two turning
// arrows.
QImage moreGamesButton() {
    QImage image = newCanvas(120, 32);
    QPainter p;
    beginPainting(p, image);
    drawPlate(p, QRectF(1, 1, 118, 30), 12, QColor(0x2c, 0x9c, 0x40), 1.5);
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(48, 5, 22, 22);
    p.drawArc(ring, 20 * 16, 140 * 16);
    p.drawArc(ring, 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{QPointF(45, 13), QPointF(52, 13), QPointF(48.5, 19)});
    p.drawPolygon(QPolygonF{QPointF(66, 19), QPointF(73, 19), QPointF(69.5, 13)});
    p.end();
    return image;
}

} // namespace

void addCommunityPictures(ArtSheet& sheet) {
    sheet.add(QStringLiteral("AdvBar1"), bannerBar());
    sheet.add(QStringLiteral("AdvButG"), moreGamesButton());
    sheet.add(QStringLiteral("GSirenaB"), siren(QColor(0x20, 0x60, 0xf0)));
    sheet.add(QStringLiteral("GSirenaR"), siren(QColor(0xe8, 0x18, 0x10)));
    // A folded newspaper with its columns.
    sheet.add(QStringLiteral("GNews072"), medallion([](QPainter& p) {
                  p.drawRoundedRect(QRectF(20, 22, 32, 28), 2, 2);
                  p.setBrush(QColor(0x60, 0x10, 0x18));
                  p.drawRect(QRectF(24, 26, 24, 5));
                  for (int i = 0; i < 3; ++i) {
                      p.drawRect(QRectF(24, 34 + i * 5, 10, 2));
                      p.drawRect(QRectF(38, 34 + i * 5, 10, 2));
                  }
              }));
    // A speech bubble with three dots.
    sheet.add(QStringLiteral("GChat072"), medallion([](QPainter& p) {
                  QPainterPath bubble;
                  bubble.addRoundedRect(QRectF(18, 20, 36, 24), 8, 8);
                  QPainterPath tail;
                  tail.moveTo(26, 42);
                  tail.lineTo(22, 52);
                  tail.lineTo(34, 43);
                  tail.closeSubpath();
                  p.drawPath(bubble.united(tail));
                  p.setBrush(QColor(0x60, 0x10, 0x18));
                  for (int i = 0; i < 3; ++i)
                      p.drawEllipse(QPointF(27 + i * 9, 32), 2.5, 2.5);
              }));
    sheet.add(QStringLiteral("GNew"), newMark());
}

} // namespace varko::menuart
