/*
 * Paints the wooden and ivory pieces that sit around the cards and adds them to the sheet. Most
 * pieces go through addScaled, which runs a drawing function at the base size and, when a large
 * name is given, again with the painter scaled by 2. Because of that, every drawing function uses
 * base-size coordinates only. The drawing functions are built from helpers: woodPlate draws the
 * board, then ivoryField and rivet are laid on top of it. The recording cloth is the one piece
 * added directly, without addScaled.
 */
#include "tablepieces.h"

#include "artsheet.h"
#include "painting.h"
#include "suits.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace varko {

namespace {

const QColor kIvory(0xfb, 0xf5, 0xe2);
const QColor kMahogany(0x5a, 0x22, 0x10);

// Draws a piece on its base design and, when a large name is given, again at twice the size, so
// both stored sizes are drawn as vectors rather than resampled.
void addScaled(ArtSheet& sheet, const QString& small, const QString& large, int width, int height,
               const std::function<void(QPainter&)>& draw) {
    // When the large name is empty, the loop stops after factor 1, so only the base size is added.
    for (int factor : {1, 2}) {
        QImage image = newCanvas(width * factor, height * factor);
        QPainter p;
        beginPainting(p, image);
        // The scale is set before draw, so a scoreBoard drawn for 155 x 95 fills the 310 x 190
        // canvas at factor 2.
        p.scale(factor, factor);
        draw(p);
        p.end();
        sheet.add(factor == 1 ? small : large, image);
        if (large.isEmpty())
            break;
    }
}

// Polished dark wood with a gold rim: the board everything numeric sits on.
void woodPlate(QPainter& p, const QRectF& r, qreal radius) {
    // The wood is shaded vertically, light at the top and darkest at the bottom.
    QLinearGradient wood(r.topLeft(), r.bottomLeft());
    wood.setColorAt(0, kMahogany.lighter(150));
    wood.setColorAt(0.12, kMahogany.lighter(115));
    wood.setColorAt(0.7, kMahogany);
    wood.setColorAt(1, kMahogany.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawPath(roundedRect(r, radius));
    // Grain.
    p.save();
    // The clip keeps the grain lines inside the rounded corners. The restore afterwards removes
    // the clip before the rim is stroked.
    p.setClipPath(roundedRect(r, radius));
    for (int i = 0; i < 9; ++i) {
        // Each of the nine lines is centred in its own ninth of the height. For the score board,
        // with top 0.5 and height 94, the first line lies at about 5.7.
        const qreal y = r.top() + (i + 0.5) * r.height() / 9;
        QPainterPath grain;
        grain.moveTo(r.left(), y);
        for (qreal x = r.left(); x <= r.right(); x += 4)
            grain.lineTo(x, y + 1.6 * std::sin(x * 0.05 + i * 1.7) + 0.8 * std::sin(x * 0.17 + i));
        // The alpha cycles 36, 46, 56 over every three lines.
        p.setPen(QPen(QColor(0, 0, 0, 36 + (i % 3) * 10), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(grain);
    }
    p.restore();
    // Gold rim and a dark line inside it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(goldGradient(r.top(), r.bottom())), 2.0));
    // The rim and the dark line are inset by 1 and 2.4, and each radius shrinks by the same inset,
    // so their corners stay concentric.
    p.drawPath(roundedRect(r.adjusted(1, 1, -1, -1), radius - 1));
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.drawPath(roundedRect(r.adjusted(2.4, 2.4, -2.4, -2.4), radius - 2.4));
}

// An ivory field set into the board, with a thin gold border.
void ivoryField(QPainter& p, const QRectF& r, qreal radius = 4) {
    drawWell(p, r, radius, kIvory, 1.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xc8, 0x9a, 0x38), 0.8));
    // The border lies 0.8 outside the field and its radius grows by 0.8 to match.
    p.drawPath(roundedRect(r.adjusted(-0.8, -0.8, 0.8, 0.8), radius + 0.8));
}

void rivet(QPainter& p, QPointF at, qreal r) {
    // The gradient's centre is shifted up and left by 0.4 r, which puts the highlight at the top
    // left.
    QRadialGradient g(at - QPointF(r * 0.4, r * 0.4), r * 1.4);
    g.setColorAt(0, QColor(0xff, 0xf0, 0xb0));
    g.setColorAt(0.6, QColor(0xc8, 0x94, 0x30));
    g.setColorAt(1, QColor(0x6a, 0x44, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

void scoreBoard(QPainter& p) {
    // The rivets sit 7 px in from each corner of the plate: 147.5 = 0.5 + 154 - 7.
    woodPlate(p, QRectF(0.5, 0.5, 154, 94), 9);
    for (QPointF at :
         {QPointF(7.5, 7.5), QPointF(147.5, 7.5), QPointF(7.5, 87.5), QPointF(147.5, 87.5)})
        rivet(p, at, 2.2);
    // One wide field sits on top and three fields sit below it, 35, 45 and 35 wide with 5 px gaps.
    // Both rows end at x = 140.
    ivoryField(p, QRectF(15, 15, 125, 31));
    ivoryField(p, QRectF(15, 50, 35, 31));
    ivoryField(p, QRectF(55, 50, 45, 31));
    ivoryField(p, QRectF(105, 50, 35, 31));
}

void dealCounterFrame(QPainter& p) {
    woodPlate(p, QRectF(0.5, 0.5, 129, 69), 10);
    ivoryField(p, QRectF(11, 11, 108, 48), 6);
    // A red and a black pip guard the number from both sides.
    drawPip(p, Suit::Hearts, QRectF(17, 29, 11, 12));
    drawPip(p, Suit::Spades, QRectF(102, 29, 11, 12));
}

void messageFrame(QPainter& p) {
    woodPlate(p, QRectF(0.5, 0.5, 129, 89), 9);
    ivoryField(p, QRectF(9, 9, 112, 72), 5);
    // Faint ruled lines under the four message lines.
    p.setPen(QPen(QColor(0x9a, 0xb4, 0xd0, 110), 0.6));
    for (int line = 1; line <= 4; ++line) {
        // The lines fall at y = 31, 45, 59 and 73, all inside the field's span of 9 to 81.
        const qreal y = 14 * line + 3 + 14;
        p.drawLine(QPointF(14, y), QPointF(116, y));
    }
}

void namePlate(QPainter& p, const QColor& c) {
    const QRectF r(0.5, 0.5, 159, 19);
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, c.lighter(150));
    body.setColorAt(0.45, c);
    body.setColorAt(1, c.darker(150));
    p.setPen(QPen(c.darker(200), 1));
    p.setBrush(body);
    // The radius 9.5 is half the height 19, so both ends are semicircles.
    p.drawPath(roundedRect(r, 9.5));
    // Gloss on the upper half and a gold inlay line.
    QLinearGradient gloss(0, 1, 0, 10);
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawPath(roundedRect(QRectF(4, 1.6, 152, 8.4), 4.2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xf0, 0xd0, 0x80, 150), 0.6));
    p.drawPath(roundedRect(r.adjusted(2.2, 2.2, -2.2, -2.2), 7.5));
}

void talonCounter(QPainter& p) {
    const QRectF r(0.5, 0.5, 58, 24);
    p.setPen(QPen(QBrush(goldGradient(r.top(), r.bottom())), 1.6));
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, QColor(0xff, 0xff, 0xfa));
    body.setColorAt(1, QColor(0xe6, 0xdc, 0xc0));
    p.setBrush(body);
    // After the 0.5 inset the height is 23, and the radius 11.5 is half of that, so the ends are
    // fully round.
    p.drawPath(roundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 11.5));
    p.setPen(QPen(QColor(0xb0, 0x88, 0x38, 120), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedRect(r.adjusted(3, 3, -3, -3), 9));
}

void emptyTalonPlate(QPainter& p) {
    const QPointF c(30, 30);
    QRadialGradient ring(c - QPointF(8, 8), 40);
    ring.setColorAt(0, QColor(0xff, 0xf0, 0xb0));
    ring.setColorAt(0.5, QColor(0xd0, 0x9c, 0x38));
    ring.setColorAt(1, QColor(0x6a, 0x44, 0x10));
    p.setPen(QPen(QColor(0x50, 0x30, 0x08), 0.8));
    p.setBrush(ring);
    // The gold disc has radius 29 and the ivory disc 22.5. The beads at 25.8 fall on the gold ring
    // between them.
    p.drawEllipse(c, 29, 29);
    QRadialGradient ivory(c - QPointF(5, 6), 26);
    ivory.setColorAt(0, QColor(0xff, 0xff, 0xfa));
    ivory.setColorAt(1, QColor(0xe4, 0xd8, 0xb8));
    p.setBrush(ivory);
    p.setPen(QPen(QColor(0x6a, 0x44, 0x10), 1));
    p.drawEllipse(c, 22.5, 22.5);
    // A ring of beads on the gold.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf4, 0xc8, 200));
    for (int i = 0; i < 24; ++i) {
        // There are 24 beads, 15 degrees apart.
        const qreal a = i * 2 * M_PI / 24;
        p.drawEllipse(c + QPointF(25.8 * std::cos(a), 25.8 * std::sin(a)), 1, 1);
    }
    p.setPen(QPen(QColor(0xc0, 0x98, 0x48, 140), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 18.5, 18.5);
}

void timerPlate(QPainter& p, const QColor& c) {
    const QRectF r(1, 1, 38, 38);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is drawn before drawPlate and offset 0.6 right and 0.8 down.
    p.drawPath(roundedRect(r.translated(0.6, 0.8), 8));
    drawPlate(p, r, 8, c, 1.6);
    p.setPen(QPen(c.darker(190), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedRect(r, 8));
    QLinearGradient gloss(0, 2, 0, 20);
    gloss.setColorAt(0, QColor(255, 255, 255, 130));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawPath(roundedRect(QRectF(4, 3, 32, 16), 6));
}

// The cloth of recorded deals: one flat colour, so that consecutive frames of a recording differ
// only where the cards and numbers change.
QImage recordingCloth() {
    QImage image = newCanvas(760, 500, QColor(0x1e, 0x6c, 0x38));
    QPainter p;
    beginPainting(p, image);
    // Antialiasing is off, so the 2 px border adds no blended edge pixels to the flat cloth.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0x14, 0x4e, 0x28), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(1, 1, 757, 497));
    return image;
}

// The plate that says a recording is being written.
void recordingPlate(QPainter& p) {
    drawPlate(p, QRectF(0.5, 0.5, 174, 39), 8, QColor(0xf2, 0xe6, 0xc4), 1.5);
}

} // namespace

void addTablePieces(ArtSheet& sheet) {
    sheet.add(QStringLiteral("GIFBackGr"), recordingCloth());
    // Without a large name this plate exists at base size only.
    addScaled(sheet, QStringLiteral("AdvBar3"), QString(), 175, 40, recordingPlate);

    addScaled(sheet, QStringLiteral("TabloSm"), QStringLiteral("TabloBg"), 155, 95, scoreBoard);
    addScaled(sheet, QStringLiteral("RamkaDBSm"), QStringLiteral("RamkaDBBg"), 130, 70,
              dealCounterFrame);
    addScaled(sheet, QStringLiteral("RamkaERSm"), QStringLiteral("RamkaERBg"), 130, 90,
              messageFrame);

    const struct {
        const char* name;
        QColor colour;
    } plates[] = {{"SPBlue", QColor(0x1e, 0x50, 0xb4)},
                  {"SPGreen", QColor(0x1c, 0x86, 0x3a)},
                  {"SPRed", QColor(0xb8, 0x1e, 0x28)},
                  {"SPYellow", QColor(0xc8, 0x92, 0x10)},
                  {"SPFiolet", QColor(0x74, 0x2c, 0xa4)}};
    for (const auto& plate : plates) {
        const QString name = QString::fromLatin1(plate.name);
        const QColor colour = plate.colour;
        // The colour is captured by value. Each plate is added at 160 x 20 and as its "B" form at
        // 320 x 40, such as "SPBlue" and "SPBlueB".
        addScaled(sheet, name, name + QLatin1Char('B'), 160, 20,
                  [colour](QPainter& p) { namePlate(p, colour); });
    }

    addScaled(sheet, QStringLiteral("GKolodaSmall"), QStringLiteral("GKolodaSmallB"), 59, 25,
              talonCounter);
    addScaled(sheet, QStringLiteral("GKolodaLarge"), QStringLiteral("GKolodaLargeB"), 60, 60,
              emptyTalonPlate);
    // The timer plates are added at base size only.
    addScaled(sheet, QStringLiteral("GTimerR"), QString(), 40, 40,
              [](QPainter& p) { timerPlate(p, QColor(0xc8, 0x1c, 0x24)); });
    addScaled(sheet, QStringLiteral("GTimerY"), QString(), 40, 40,
              [](QPainter& p) { timerPlate(p, QColor(0xf0, 0xc4, 0x20)); });
}

} // namespace varko
