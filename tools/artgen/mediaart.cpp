// The menu screen's radio set on its shelf with the three state lamps, and the music player's
// three round buttons, in the wine red and gold of the menu icons.

#include "menuartparts.h"

#include "artsheet.h"
#include "painting.h"

#include <QPainter>
#include <QRadialGradient>

namespace varko::menuart {

namespace {

const QRectF kSet(0, 0, 146, 70); // the radio set; the shelf lies under it at y 65
const QRectF kDial(70, 14, 64, 24);

QImage shelf() {
    QImage image = newCanvas(220, 54);
    QPainter p;
    beginPainting(p, image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(QRectF(6, 10, 212, 14), 4, 4);
    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(goldGradient(2, 18));
    p.drawRoundedRect(QRectF(2, 2, 216, 16), 4, 4);
    // Two brackets under the board.
    for (qreal x : {34.0, 176.0}) {
        QPainterPath bracket;
        bracket.moveTo(x, 18);
        bracket.lineTo(x + 10, 18);
        bracket.lineTo(x + 5, 46);
        bracket.closeSubpath();
        p.setBrush(goldGradient(18, 46));
        p.drawPath(bracket);
    }
    p.end();
    return image;
}

QImage radioSet() {
    QImage image = newCanvas(int(kSet.width()), int(kSet.height()));
    QPainter p;
    beginPainting(p, image);
    p.setPen(QPen(kGoldDark, 1.4));
    p.setBrush(goldGradient(4, 66));
    p.drawRoundedRect(QRectF(3, 4, 140, 62), 10, 10);
    QLinearGradient wine(0, 8, 0, 62);
    wine.setColorAt(0, QColor(0xa4, 0x22, 0x32));
    wine.setColorAt(1, QColor(0x4a, 0x06, 0x10));
    p.setBrush(wine);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 9, 130, 52), 7, 7);
    // The speaker's grille.
    p.setBrush(QColor(0xf0, 0xdc, 0xa8));
    for (int i = 0; i < 6; ++i)
        p.drawRoundedRect(QRectF(16, 16 + i * 7, 44, 3), 1.5, 1.5);
    // The dial and its scale.
    drawWell(p, kDial, 4, QColor(0x20, 0x10, 0x08));
    p.setPen(QPen(QColor(0xe8, 0xc8, 0x70, 180), 1));
    for (int i = 0; i <= 10; ++i) {
        const qreal x = kDial.left() + 6 + i * 5.2;
        p.drawLine(QPointF(x, kDial.top() + 4), QPointF(x, kDial.top() + (i % 5 ? 8 : 11)));
    }
    // Two knobs.
    for (qreal x : {84.0, 120.0}) {
        p.setPen(QPen(kGoldDark, 1));
        p.setBrush(goldGradient(42, 56));
        p.drawEllipse(QPointF(x, 49), 7, 7);
    }
    p.end();
    return image;
}

// The set's state: a glow in the dial and a lamp between the knobs.
QImage radioState(const QColor& lamp, bool glow) {
    QImage image = newCanvas(int(kSet.width()), int(kSet.height()));
    QPainter p;
    beginPainting(p, image);
    if (glow) {
        QRadialGradient light(kDial.center(), kDial.width() / 2);
        light.setColorAt(0, QColor(lamp.red(), lamp.green(), lamp.blue(), 150));
        light.setColorAt(1, QColor(lamp.red(), lamp.green(), lamp.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawRoundedRect(kDial.adjusted(2, 2, -2, -2), 3, 3);
        p.setPen(QPen(QColor(0xff, 0x40, 0x30), 1.6));
        p.drawLine(QPointF(kDial.left() + 38, kDial.top() + 3),
                   QPointF(kDial.left() + 38, kDial.bottom() - 3));
    }
    QRadialGradient bulb(QPointF(101, 47), 6);
    bulb.setColorAt(0, lamp.lighter(170));
    bulb.setColorAt(0.6, lamp);
    bulb.setColorAt(1, lamp.darker(220));
    p.setPen(QPen(QColor(0x20, 0x08, 0x04), 1));
    p.setBrush(bulb);
    p.drawEllipse(QPointF(102, 49), 5, 5);
    p.end();
    return image;
}

// A round button of the music player with its symbol in ivory.
QImage playerButton(const std::function<void(QPainter&)>& symbol) {
    return wineDisc({60, 1.2, 27.5, 22.5, QPointF(25, 22), 28}, symbol);
}

} // namespace

void addMediaPictures(ArtSheet& sheet) {
    sheet.add(QStringLiteral("GPolkaNw"), shelf());
    sheet.add(QStringLiteral("GRadioA"), radioSet());
    sheet.add(QStringLiteral("GRadioB"), radioState(QColor(0x50, 0x50, 0x58), false));
    sheet.add(QStringLiteral("GRadioR"), radioState(QColor(0xd0, 0x18, 0x10), false));
    sheet.add(QStringLiteral("GRadioG"), radioState(QColor(0x30, 0xe0, 0x40), true));
    sheet.add(QStringLiteral("MP_Play"), playerButton([](QPainter& p) {
                  p.drawPolygon(QPolygonF({QPointF(23, 17), QPointF(43, 30), QPointF(23, 43)}));
              }));
    sheet.add(QStringLiteral("MP_Pause"), playerButton([](QPainter& p) {
                  p.drawRoundedRect(QRectF(21, 18, 7, 24), 1.5, 1.5);
                  p.drawRoundedRect(QRectF(32, 18, 7, 24), 1.5, 1.5);
              }));
    sheet.add(QStringLiteral("MP_Next"), playerButton([](QPainter& p) {
                  p.drawPolygon(QPolygonF({QPointF(17, 19), QPointF(30, 30), QPointF(17, 41)}));
                  p.drawPolygon(QPolygonF({QPointF(29, 19), QPointF(42, 30), QPointF(29, 41)}));
                  p.drawRect(QRectF(42, 19, 3, 22));
              }));
    // The volume button: minus on its left half, plus on its right, the number between.
    sheet.add(QStringLiteral("MP_Volume"), playerButton([](QPainter& p) {
                  p.drawRect(QRectF(11, 28.5, 9, 3));
                  p.drawRect(QRectF(40, 28.5, 9, 3));
                  p.drawRect(QRectF(43, 25.5, 3, 9));
              }));
}

} // namespace varko::menuart
