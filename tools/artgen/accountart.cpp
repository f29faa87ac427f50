#include "accountart.h"

#include "artsheet.h"
#include "painting.h"
#include "windowart.h"

#include <QPainter>
#include <QRadialGradient>

namespace varko {

namespace {

// A five-pointed star with a lit upper left and a darker rim, so that the three states read
// apart by colour alone and stay clear on light and dark window designs.
QImage stateStar(const QColor& colour) {
    QImage image = newCanvas(32, 32);
    QPainter p;
    beginPainting(p, image);
    const QPolygonF star = starPolygon(QPointF(16, 17), 15, 6.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPolygon(star.translated(0.8, 1.0));
    QRadialGradient body(QPointF(12, 11), 18);
    body.setColorAt(0, colour.lighter(175));
    body.setColorAt(0.45, colour);
    body.setColorAt(1, colour.darker(160));
    p.setPen(QPen(colour.darker(230), 1.1));
    p.setBrush(body);
    p.drawPolygon(star);
    // A glint on the upper arm.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(13.2, 7.5, 3.2, 4.2));
    p.end();
    return image;
}

// The photo frame's placeholder: a soft head-and-shoulders silhouette on a lit backdrop.
QImage noPhoto(bool man) {
    QImage image = newCanvas(200, 250);
    QPainter p;
    beginPainting(p, image);
    QLinearGradient back(0, 0, 0, 250);
    back.setColorAt(0, man ? QColor(0xe4, 0xea, 0xf4) : QColor(0xf6, 0xe6, 0xee));
    back.setColorAt(1, man ? QColor(0xa8, 0xb6, 0xcc) : QColor(0xd8, 0xb0, 0xc2));
    p.fillRect(image.rect(), back);
    QRadialGradient halo(QPointF(100, 95), 120);
    halo.setColorAt(0, QColor(255, 255, 255, 150));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), halo);

    const QColor figure = man ? QColor(0x5a, 0x6e, 0x94) : QColor(0x9a, 0x5c, 0x7c);
    QLinearGradient shade(0, 40, 0, 250);
    shade.setColorAt(0, figure.lighter(125));
    shade.setColorAt(1, figure.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    if (!man) {
        // Long hair falls behind the shoulders.
        QPainterPath hair;
        hair.moveTo(52, 170);
        hair.cubicTo(40, 120, 48, 42, 100, 40);
        hair.cubicTo(152, 42, 160, 120, 148, 170);
        hair.closeSubpath();
        p.setBrush(figure.darker(135));
        p.drawPath(hair);
        p.setBrush(shade);
    }
    QPainterPath body;
    body.moveTo(18, 250);
    body.cubicTo(20, 190, 62, 172, 100, 172);
    body.cubicTo(138, 172, 180, 190, 182, 250);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRect(QRectF(86, 140, 28, 40));
    p.setBrush(shade);
    p.drawEllipse(QRectF(62, 58, 76, 92));
    if (man) {
        // Short hair: the crown of the head, down to a parting line over the brow.
        QPainterPath head;
        head.addEllipse(QRectF(61, 57, 78, 94));
        QPainterPath crown;
        crown.moveTo(56, 104);
        crown.lineTo(56, 50);
        crown.lineTo(144, 50);
        crown.lineTo(144, 104);
        crown.cubicTo(132, 84, 96, 76, 74, 86);
        crown.cubicTo(66, 90, 60, 96, 56, 104);
        p.setBrush(figure.darker(145));
        p.drawPath(head.intersected(crown));
    }
    // A soft light on the face side.
    QRadialGradient light(QPointF(88, 88), 46);
    light.setColorAt(0, QColor(255, 255, 255, 70));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(light);
    p.drawEllipse(QRectF(62, 58, 76, 92));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), 2));
    p.drawRect(QRectF(1, 1, 198, 248));
    p.end();
    return image;
}

// The counters of the desktop program: a small monitor on its stand.
QImage desktopSymbol() {
    QImage image = newCanvas(16, 16);
    QPainter p;
    beginPainting(p, image);
    p.setPen(QPen(QColor(0x20, 0x2c, 0x40), 1));
    QLinearGradient screen(0, 2, 0, 11);
    screen.setColorAt(0, QColor(0x7c, 0xc4, 0xff));
    screen.setColorAt(1, QColor(0x16, 0x5c, 0xb8));
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 9.5), 1.2, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(QRectF(3, 3, 5, 3));
    p.setBrush(QColor(0x50, 0x58, 0x68));
    p.drawRect(QRectF(6.5, 11, 3, 2.5));
    p.drawRoundedRect(QRectF(3.5, 13, 9, 2.2), 1, 1);
    p.end();
    return image;
}

// The counters of the phone edition: a handset with its screen and button.
QImage phoneSymbol() {
    QImage image = newCanvas(16, 16);
    QPainter p;
    beginPainting(p, image);
    p.setPen(QPen(QColor(0x1c, 0x30, 0x1c), 1));
    p.setBrush(QColor(0x3c, 0x44, 0x3c));
    p.drawRoundedRect(QRectF(3.5, 0.5, 9, 15), 2, 2);
    QLinearGradient screen(0, 2, 0, 12);
    screen.setColorAt(0, QColor(0xa8, 0xf0, 0x70));
    screen.setColorAt(1, QColor(0x30, 0xa0, 0x28));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(5, 2.5, 6, 9.5));
    p.setBrush(QColor(0xd0, 0xd8, 0xd0));
    p.drawEllipse(QRectF(7, 12.8, 2, 2));
    p.end();
    return image;
}

// The club's currency: a gold coin stamped with a Q.
QImage qelsCoin() {
    QImage image = newCanvas(128, 128);
    QPainter p;
    beginPainting(p, image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(8, 10, 116, 116));
    p.setBrush(goldGradient(4, 124));
    p.setPen(QPen(QColor(0x7a, 0x50, 0x10), 3));
    p.drawEllipse(QRectF(4, 4, 116, 116));
    p.setBrush(goldGradient(124, 4));
    p.setPen(QPen(QColor(0xff, 0xee, 0xb0), 2));
    p.drawEllipse(QRectF(18, 18, 88, 88));
    QFont font = pixelFont(QStringLiteral("DejaVu Serif"), 72, true);
    drawOutlinedText(p, QRectF(18, 14, 88, 92), QStringLiteral("Q"), font, QColor(0xfa, 0xe0, 0x90),
                     QColor(0x6a, 0x42, 0x08), 3);
    p.end();
    return image;
}

} // namespace

void addAccountPictures(ArtSheet& sheet) {
    sheet.add(QStringLiteral("StarR0"), stateStar(QColor(0xe0, 0x20, 0x18)));
    sheet.add(QStringLiteral("StarY0"), stateStar(QColor(0xf4, 0xc4, 0x10)));
    sheet.add(QStringLiteral("StarG0"), stateStar(QColor(0x20, 0xb0, 0x38)));
    sheet.add(QStringLiteral("GAcNoM"), noPhoto(true));
    sheet.add(QStringLiteral("GAcNoF"), noPhoto(false));
    sheet.add(QStringLiteral("Windows"), desktopSymbol());
    sheet.add(QStringLiteral("Android"), phoneSymbol());
    sheet.add(QStringLiteral("GQels128"), qelsCoin());
}

} // namespace varko
