#include "pointinghand.h"

#include "artsheet.h"
#include "painting.h"

#include <QPainter>

namespace varko {

namespace {

const QColor kSkin(0xf8, 0xd8, 0xb8);
const QColor kOutline(0x4a, 0x24, 0x10);

QPainterPath roundBox(qreal x, qreal y, qreal w, qreal h) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), std::min(w, h) / 2, std::min(w, h) / 2);
    return path;
}

} // namespace

void paintPointingHand(QPainter& p) {
    p.save();
    // The silhouette: the back of the hand, the extended index finger and the three curled
    // fingers under it.
    QPainterPath back;
    back.moveTo(11, 13);
    back.cubicTo(17, 9.5, 26, 9, 33, 10);
    back.lineTo(33, 35.5);
    back.cubicTo(25, 37, 17, 36, 11, 33);
    back.closeSubpath();
    QPainterPath hand = back.united(roundBox(27, 9.6, 31, 9.4));
    const QRectF curled[] = {QRectF(27, 18.6, 15, 6.6), QRectF(27, 24.6, 14, 6.2),
                             QRectF(26, 30.2, 12, 5.6)};
    for (const QRectF& r : curled)
        hand = hand.united(roundBox(r.x(), r.y(), r.width(), r.height()));
    hand = hand.simplified();

    // Shadow, body with a soft light from above, outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPath(hand.translated(1.2, 1.6));
    QLinearGradient skin(0, 9, 0, 36);
    skin.setColorAt(0, kSkin.lighter(108));
    skin.setColorAt(1, kSkin.darker(118));
    p.setBrush(skin);
    p.setPen(QPen(kOutline, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hand);

    // Creases between the curled fingers, knuckle line of the index finger, its nail.
    p.setPen(QPen(kOutline, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(33, 24.9), QPointF(40.5, 24.9));
    p.drawLine(QPointF(32, 30.5), QPointF(38.5, 30.5));
    p.drawLine(QPointF(34, 19), QPointF(41.5, 19));
    p.setPen(QPen(kOutline.lighter(160), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(44, 12), QPointF(44, 16.5));
    p.setBrush(QColor(0xfc, 0xea, 0xe2));
    p.drawRoundedRect(QRectF(50.5, 11, 5, 4.6), 1.8, 1.8);

    // The thumb lies along the curled middle finger, its nail towards the front.
    QPainterPath thumb = roundBox(17, 19.4, 19, 6.4);
    p.setBrush(skin);
    p.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(thumb);
    p.setBrush(QColor(0xfc, 0xea, 0xe2));
    p.setPen(QPen(kOutline.lighter(160), 0.6));
    p.drawRoundedRect(QRectF(30.2, 20.6, 4.2, 3.8), 1.6, 1.6);

    // A red sleeve and a white cuff at the wrist.
    QLinearGradient red(0, 9, 0, 36);
    red.setColorAt(0, QColor(0xe8, 0x48, 0x48));
    red.setColorAt(1, QColor(0x90, 0x14, 0x18));
    p.setBrush(red);
    p.setPen(QPen(kOutline, 1.0));
    p.drawPath(roundedRect(QRectF(0.8, 10, 8, 25), 2.5));
    QLinearGradient white(0, 8, 0, 37);
    white.setColorAt(0, QColor(0xff, 0xff, 0xff));
    white.setColorAt(1, QColor(0xd8, 0xd4, 0xcc));
    p.setBrush(white);
    p.drawPath(roundedRect(QRectF(7.5, 8, 6, 29), 2.5));
    p.restore();
}

void addTurnMarks(ArtSheet& sheet) {
    // Each picture maps the 60 x 40 design into its own box, turned as needed.
    struct Mark {
        const char* name;
        int width, height;
        bool down;
    };
    for (const Mark& m : {Mark{"Hand_Right", 60, 40, false}, Mark{"ImageList3_1", 20, 30, true},
                          Mark{"ImageList3Add_1", 30, 20, false}}) {
        QImage image = newCanvas(m.width, m.height);
        QPainter p;
        beginPainting(p, image);
        if (m.down) {
            p.translate(m.width, 0);
            p.rotate(90);
            p.scale(m.height / 60.0, m.width / 40.0);
        } else {
            p.scale(m.width / 60.0, m.height / 40.0);
        }
        paintPointingHand(p);
        p.end();
        sheet.add(QString::fromLatin1(m.name), image);
    }
}

} // namespace varko
