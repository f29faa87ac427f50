#include "cardmarks.h"

#include "artsheet.h"
#include "painting.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace varko {

namespace {

// Small pictures are the 69 x 94 face size, large ones the 146 x 198 one; both are drawn on the
// large design so they match.
void addBothSizes(ArtSheet& sheet, const QString& stem,
                  const std::function<void(QPainter&)>& draw) {
    for (bool large : {false, true}) {
        QImage image = large ? newCanvas(146, 198) : newCanvas(69, 94);
        QPainter p;
        beginPainting(p, image);
        p.scale(image.width() / 146.0, image.height() / 198.0);
        draw(p);
        p.end();
        sheet.add(stem + (large ? QStringLiteral("Bg") : QStringLiteral("Sm")), image);
    }
}

const QRectF kCard(1, 1, 144, 196);

void freePlace(QPainter& p) {
    // A shadowed hollow in the cloth with a dashed outline where a card may go.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(roundedRect(kCard, 14));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.4, Qt::DashLine, Qt::RoundCap));
    p.drawPath(roundedRect(kCard.adjusted(6, 6, -6, -6), 10));
    // A faint star in the middle.
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 ? 9 : 22;
        const QPointF pt(73 + r * std::cos(a), 99 + r * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPath(star);
}

void knockMark(QPainter& p, bool yes) {
    // A round badge in the middle of the card's place: a green tick or a red cross.
    const QColor base = yes ? QColor(0x1e, 0x9a, 0x3c) : QColor(0xc8, 0x1e, 0x28);
    const QPointF c(73, 99);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(2, 3), 44, 44);
    QRadialGradient g(c - QPointF(14, 16), 64);
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(0.6, base);
    g.setColorAt(1, base.darker(150));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 230), 4));
    p.drawEllipse(c, 42, 42);
    QPainterPath sign;
    if (yes) {
        sign.moveTo(c + QPointF(-20, 2));
        sign.lineTo(c + QPointF(-6, 17));
        sign.lineTo(c + QPointF(21, -15));
    } else {
        sign.moveTo(c + QPointF(-16, -16));
        sign.lineTo(c + QPointF(16, 16));
        sign.moveTo(c + QPointF(16, -16));
        sign.lineTo(c + QPointF(-16, 16));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 60), 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign.translated(1, 2));
    p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign);
}

void colourMark(QPainter& p, const QColor& c) {
    // A tint over the whole card with a stronger rim, so the card shows through.
    QColor tint = c;
    tint.setAlpha(95);
    p.setBrush(tint);
    QColor rim = c;
    rim.setAlpha(220);
    p.setPen(QPen(rim, 5));
    p.drawPath(roundedRect(kCard.adjusted(2, 2, -2, -2), 13));
}

} // namespace

void addSpecialCards(ArtSheet& sheet) {
    addBothSizes(sheet, QStringLiteral("GCard0"), freePlace);
    addBothSizes(sheet, QStringLiteral("GKnockY"), [](QPainter& p) { knockMark(p, true); });
    addBothSizes(sheet, QStringLiteral("GKnockN"), [](QPainter& p) { knockMark(p, false); });
    const struct {
        const char* name;
        QColor colour;
    } marks[] = {{"Black", QColor(0x10, 0x10, 0x10)},  {"Red", QColor(0xe0, 0x10, 0x10)},
                 {"Navy", QColor(0x10, 0x20, 0x90)},   {"Green", QColor(0x10, 0xa0, 0x30)},
                 {"Yellow", QColor(0xf0, 0xd0, 0x10)}, {"Violet", QColor(0x90, 0x20, 0xc0)},
                 {"Aqua", QColor(0x10, 0xc8, 0xd8)},   {"Orang", QColor(0xf8, 0x80, 0x10)}};
    for (const auto& mark : marks) {
        const QColor colour = mark.colour;
        addBothSizes(sheet, QStringLiteral("GCard") + QString::fromLatin1(mark.name),
                     [colour](QPainter& p) { colourMark(p, colour); });
    }
}

} // namespace varko
