/*
 * Paints the calendar pictures into an ArtSheet. addPage draws the blank torn-off page "R_BASE".
 * addSigns draws the twelve round zodiac badges "R_01".."R_12". addAnimals draws one seal picture
 * for each entry of kAnimals, under that entry's name. Each function makes its own canvas, paints
 * it between beginPainting and p.end(), and only then passes the image to sheet.add. The functions
 * share nothing but the constant tables, so they can be called in any order.
 */
#include "calendarframes.h"

#include "artsheet.h"
#include "painting.h"

#include <QPainter>

namespace varko::calart {

namespace {

const QColor kBinding(150, 20, 24);

// The twelve signs as their symbols, Aries first.
constexpr char16_t kSignSymbols[12] = {u'♈', u'♉', u'♊', u'♋', u'♌', u'♍',
                                       u'♎', u'♏', u'♐', u'♑', u'♒', u'♓'};

struct Animal {
    const char* name;
    char16_t sign; // the animal's character, cut like a seal
    QColor ground;
};
// Each entry's name becomes the picture's name in the sheet. Its ground colour fills the plate,
// and the same colour darkened by 150 fills the inner well.
const Animal kAnimals[12] = {
    {"R_VOSKRIS", u'鼠', QColor(120, 110, 120)}, {"R_VOSBULL", u'牛', QColor(120, 80, 40)},
    {"R_VOSTIGR", u'虎', QColor(200, 110, 20)},  {"R_VOSRABB", u'兔', QColor(150, 140, 170)},
    {"R_VOSDRAG", u'龍', QColor(30, 120, 70)},   {"R_VOSSNAK", u'蛇', QColor(80, 130, 40)},
    {"R_VOSHORS", u'馬', QColor(150, 60, 30)},   {"R_VOSKOZA", u'羊', QColor(130, 120, 80)},
    {"R_VOSMONK", u'猴', QColor(170, 100, 50)},  {"R_VOSPETU", u'雞', QColor(190, 40, 30)},
    {"R_VOSDOG0", u'狗', QColor(140, 100, 60)},  {"R_VOSPIG0", u'豬', QColor(200, 110, 120)},
};

} // namespace

void addPage(ArtSheet& sheet) {
    QImage page = newCanvas(kPageWidth, kPageHeight);
    QPainter p;
    beginPainting(p, page);
    // A torn-off calendar sheet: cream paper in a thin gold frame under a red binding strip.
    QLinearGradient paper(0, 0, 0, kPageHeight);
    paper.setColorAt(0, QColor(255, 251, 236));
    paper.setColorAt(1, QColor(236, 224, 196));
    p.setPen(Qt::NoPen);
    // A translucent black copy of the page, offset by 1.5 px, is drawn first so the paper drawn
    // over it leaves only a shadow showing along the right and bottom edges.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(roundedRect(QRectF(1.5, 1.5, kPageWidth - 2, kPageHeight - 2), 4));
    p.setBrush(paper);
    p.setPen(QPen(goldGradient(0, kPageHeight), 1.2));
    p.drawPath(roundedRect(QRectF(0.6, 0.6, kPageWidth - 2.2, kPageHeight - 2.2), 4));
    // The binding strip covers y 1 to 13 across the top of the page.
    drawPlate(p, QRectF(1, 1, kPageWidth - 3, 12), 3, kBinding);
    // Two small pale rings at x 14 and x 44, y 5, sit on the binding like punched holes.
    for (int x : {14, 44}) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(230, 230, 235));
        p.drawEllipse(QPointF(x, 5), 2.2, 2.2);
    }
    // A faint rule under the month name, above the sign.
    p.setPen(QPen(QColor(180, 150, 100, 160), 0.8));
    // The rule sits at y 60 and stops 12 px short of the right edge.
    p.drawLine(QPointF(10, 60), QPointF(kPageWidth - 12, 60));
    p.end();
    sheet.add(QStringLiteral("R_BASE"), page);
}

void addSigns(ArtSheet& sheet) {
    for (int i = 0; i < 12; ++i) {
        QImage sign = newCanvas(kSignSize, kSignSize);
        QPainter p;
        beginPainting(p, sign);
        p.setPen(QPen(QColor(110, 70, 20), 1));
        p.setBrush(goldGradient(0, kSignSize));
        p.drawEllipse(QRectF(1, 1, kSignSize - 2, kSignSize - 2));
        // The gradient's centre (10, 9) lies up and left of the badge's centre (13, 13), so the
        // blue face is lighter toward the upper left.
        QRadialGradient inside(QPointF(10, 9), 12);
        inside.setColorAt(0, QColor(60, 70, 150));
        inside.setColorAt(1, QColor(18, 22, 70));
        p.setBrush(inside);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(3.5, 3.5, kSignSize - 7, kSignSize - 7));
        drawOutlinedText(p, QRectF(0, 0, kSignSize, kSignSize), QString(QChar(kSignSymbols[i])),
                         pixelFont(QStringLiteral("DejaVu Sans"), 13, true), QColor(255, 222, 120),
                         QColor(30, 20, 0), 0.6);
        p.end();
        // The index is padded to two digits: i = 0 (Aries) gives "R_01" and i = 11 gives "R_12".
        sheet.add(QStringLiteral("R_%1").arg(i + 1, 2, 10, QLatin1Char('0')), sign);
    }
}

void addAnimals(ArtSheet& sheet) {
    for (const Animal& animal : kAnimals) {
        QImage picture = newCanvas(kInsetWidth, kInsetHeight);
        QPainter p;
        beginPainting(p, picture);
        drawPlate(p, QRectF(0.5, 0.5, kInsetWidth - 1, kInsetHeight - 1), 5, animal.ground);
        drawWell(p, QRectF(4, 4, kInsetWidth - 8, kInsetHeight - 8), 4, animal.ground.darker(150));
        // The seal: a red round stamp with the animal's character in gold.
        const QPointF centre(kInsetWidth / 2.0, kInsetHeight / 2.0);
        // The gold gradient runs from 22 px above the centre to 22 px below it, just covering the
        // 21 px ring and its 2 px pen. With the inset's 54 x 68 size the centre is (27, 34).
        p.setPen(QPen(goldGradient(centre.y() - 22, centre.y() + 22), 2));
        // The highlight is offset 5 px left and 6 px up, so the stamp looks lit from the upper
        // left.
        QRadialGradient seal(centre - QPointF(5, 6), 24);
        seal.setColorAt(0, QColor(230, 60, 40));
        seal.setColorAt(1, QColor(140, 10, 10));
        p.setBrush(seal);
        p.drawEllipse(centre, 21, 21);
        drawOutlinedText(p, QRectF(centre.x() - 21, centre.y() - 21, 42, 42),
                         QString(QChar(animal.sign)),
                         pixelFont(QStringLiteral("Noto Serif CJK JP"), 28, true),
                         QColor(255, 215, 100), QColor(70, 10, 0), 1.0);
        p.end();
        sheet.add(QLatin1String(animal.name), picture);
    }
}

} // namespace varko::calart
