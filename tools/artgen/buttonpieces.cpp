/*
 * Draws the card-style button art in two looks, a classic one filled row by row from a colour
 * table and a red pill with gloss, and registers each as three slices. For each of three heights
 * the whole button is drawn once, two ends wide plus a two-pixel middle, and addPieces cuts the
 * left end, right end and middle from that single image, so the slices join without a seam.
 */
#include "buttonpieces.h"

#include "artsheet.h"
#include "buttongradients.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace varko {

namespace {

// Unpacks a colour stored with red in the low byte, green in the next and blue above them.
QColor fromBgr(std::uint32_t c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int(c >> 16));
}

// The whole button drawn at its nominal height and a width of both ends plus the middle, then
// cut into the three pieces, so that ends and middle meet without a seam.
QImage classicButton(int end, int rows, int nominal) {
    // For example, end 8 gives 8 + 8 + 2 = 18 pixels.
    const int width = 2 * end + 2;
    QImage image(width, rows, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The table is indexed by row from 0 to rows - 1, so it must hold at least rows colours.
    const auto& colours = buttongradient::rows(nominal);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, width, rows), end * 0.9, rows * 0.42);
    p.setClipPath(shape);
    for (int y = 0; y < rows; ++y)
        p.fillRect(0, y, width, 1, fromBgr(colours[std::size_t(y)]));
    p.setClipping(false);
    p.setPen(QPen(QColor(60, 0, 0, 200), 1.0));
    // Shifting by half a pixel puts the 1-pixel pen on pixel centres; intersecting with the
    // unshifted shape keeps the line inside the clipped body.
    p.drawPath(shape.translated(0.5, 0.5).intersected(QPainterPath(shape)));
    return image;
}

// The second set: a softer pill, red where the button takes its colour, with white gloss.
QImage newButton(int end, int rows) {
    const int width = 2 * end + 2;
    QImage image(width, rows, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel pen inside the image; radius rows / 2 rounds each end
    // fully.
    const QRectF body(0.5, 0.5, width - 1, rows - 1);
    QLinearGradient red(0, 0, 0, rows);
    red.setColorAt(0, QColor(255, 40, 40));
    red.setColorAt(0.5, QColor(225, 0, 0));
    red.setColorAt(1, QColor(150, 0, 0));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(red);
    p.drawRoundedRect(body, rows / 2.0, rows / 2.0);
    QLinearGradient gloss(0, 0, 0, rows / 2.0);
    gloss.setColorAt(0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1, QColor(255, 255, 255, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(2, 1.5, width - 4, rows / 2.0 - 1), rows / 4.0, rows / 4.0);
    return image;
}

// With end 8 and rows 29 the whole is 18 wide: "R29_L" takes columns 0-7, "R29_R" columns 10-17
// and "R29_2" columns 8-9.
void addPieces(ArtSheet& sheet, const QString& prefix, int rows, const QImage& whole, int end) {
    sheet.add(QStringLiteral("%1%2_L").arg(prefix).arg(rows), whole.copy(0, 0, end, rows));
    sheet.add(QStringLiteral("%1%2_R").arg(prefix).arg(rows),
              whole.copy(whole.width() - end, 0, end, rows));
    sheet.add(QStringLiteral("%1%2_2").arg(prefix).arg(rows), whole.copy(end, 0, 2, rows));
}

} // namespace

void addButtonPieces(ArtSheet& sheet) {
    struct Class {
        int rows, end, nominal;
    };
    // The gradient is looked up one row taller than the drawn height.
    for (const Class c : {Class{29, 8, 30}, Class{44, 13, 45}, Class{59, 17, 60}}) {
        addPieces(sheet, QStringLiteral("R"), c.rows, classicButton(c.end, c.rows, c.nominal),
                  c.end);
        addPieces(sheet, QStringLiteral("Q"), c.rows, newButton(c.end, c.rows), c.end);
    }
}

} // namespace varko
