/*
 * Draws red satin ribbons, one for each width in kWidths and all kHeight tall, and adds each to
 * the sheet under a name built from its width and height. ribbon paints the two notched tails
 * first and the band last, so the band hides the tails' inner ends. satin gives tails and band the
 * same vertical shading.
 */
#include "ribbons.h"

#include "artsheet.h"
#include "painting.h"

#include <QPainter>
#include <QPainterPath>

namespace varko {

namespace {

constexpr int kHeight = 100;
// The window widths less the margins the ribbon keeps on both sides.
constexpr int kWidths[] = {200, 240, 300, 320, 350, 400, 440, 490};

QLinearGradient satin(qreal top, qreal bottom, const QColor& light, const QColor& dark) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, light);
    g.setColorAt(0.45, dark.lighter(125));
    g.setColorAt(0.55, dark);
    g.setColorAt(1, dark.darker(140));
    return g;
}

QImage ribbon(int width) {
    QImage image = newCanvas(width, kHeight);
    QPainter p;
    beginPainting(p, image);
    // The tail is 16% of the width, capped at 60. For width 200 it is 32; for 400 it would be 64
    // and is capped to 60. Every width from 375 up gets 60.
    const qreal tail = std::min(60.0, width * 0.16);
    const qreal bandTop = 8, bandBottom = 58;
    const qreal tailTop = 26, tailBottom = 76;

    // The tails behind the band, notched at their outer ends.
    for (const int side : {-1, 1}) {
        const qreal outer = side < 0 ? 0 : width;
        // The inner end reaches 1.6 tails in from the edge, past the band's end at 1.2 tails, so
        // the band overlaps it. For width 200 the left tail ends at 51.2 and the band starts at
        // 38.4.
        const qreal inner = side < 0 ? tail * 1.6 : width - tail * 1.6;
        QPainterPath path;
        path.moveTo(inner, tailTop);
        path.lineTo(outer, tailTop);
        // The notch point lies 0.45 tails inward at the tail's vertical middle. side flips the
        // direction, so both notches point toward the centre.
        path.lineTo(outer - side * tail * 0.45, (tailTop + tailBottom) / 2);
        path.lineTo(outer, tailBottom);
        path.lineTo(inner, tailBottom);
        path.closeSubpath();
        p.setPen(QPen(QColor(90, 0, 0), 1.2));
        p.setBrush(satin(tailTop, tailBottom, QColor(200, 40, 40), QColor(130, 0, 0)));
        p.drawPath(path);
        // The fold where the tail turns under the band.
        const qreal foldX = side < 0 ? tail * 1.2 : width - tail * 1.2;
        QPainterPath fold;
        fold.moveTo(foldX, bandBottom);
        // The triangle runs 0.4 tails outward from foldX and down to the tail's bottom. It is dark
        // because it is drawn under the band's lower edge.
        fold.lineTo(foldX + side * tail * 0.4, bandBottom);
        fold.lineTo(foldX + side * tail * 0.4, tailBottom);
        fold.closeSubpath();
        p.setBrush(QColor(70, 0, 0));
        p.drawPath(fold);
    }

    // The band, with a gold thread along both edges.
    const QRectF band(tail * 1.2, bandTop, width - 2 * tail * 1.2, bandBottom - bandTop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is drawn before the band and offset 2 right and 3 down, so only that offset stays
    // visible.
    p.drawRect(band.translated(2, 3));
    p.setPen(QPen(QColor(100, 0, 0), 1.2));
    p.setBrush(satin(bandTop, bandBottom, QColor(235, 70, 60), QColor(165, 10, 10)));
    p.drawRect(band);
    p.setPen(QPen(goldGradient(bandTop, bandBottom), 2));
    // The gold threads run 4 px inside the band's top and bottom edges and stop 3 px short of its
    // ends.
    p.drawLine(QPointF(band.left() + 3, bandTop + 4), QPointF(band.right() - 3, bandTop + 4));
    p.drawLine(QPointF(band.left() + 3, bandBottom - 4), QPointF(band.right() - 3, bandBottom - 4));
    p.end();
    return image;
}

} // namespace

void addWindowRibbons(ArtSheet& sheet) {
    // For example, width 200 gives "GLenta200x100".
    for (const int width : kWidths)
        sheet.add(QStringLiteral("GLenta%1x%2").arg(width).arg(kHeight), ribbon(width));
}

} // namespace varko
