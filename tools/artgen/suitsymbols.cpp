#include "suitsymbols.h"

#include "artsheet.h"
#include "painting.h"
#include "suits.h"

#include <QPainter>

namespace varko {

namespace {

// The loader keys this exact colour out of the small symbols.
const QColor kKeyColour(192, 192, 192);

QImage smallSymbol(Suit suit) {
    QImage image = newCanvas(20, 20, kKeyColour);
    QPainter p;
    beginPainting(p, image);
    drawPip(p, suit, QRectF(2, 2, 16, 16));
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage largeSymbol(Suit suit) {
    QImage image = newCanvas(60, 60);
    QPainter p;
    beginPainting(p, image);
    const QRectF box(5, 4, 50, 50);
    // A soft shadow under the symbol lifts it off whatever it is drawn on.
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 28));
        p.drawPath(suitPath(
            suit, box.translated(1.2, 1.8).adjusted(-i * 0.6, -i * 0.6, i * 0.6, i * 0.6)));
    }
    p.setPen(QPen(QColor(255, 255, 255, 230), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(suitPath(suit, box));
    drawPip(p, suit, box);
    // A gloss over the upper part.
    QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setClipPath(suitPath(suit, box.adjusted(3, 3, -3, -3)));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(box.left() - 10, box.top() - 34, box.width() + 20, 60));
    p.end();
    return image;
}

} // namespace

void addSuitSymbols(ArtSheet& sheet) {
    for (Suit suit : kSuits) {
        sheet.add(suitSymbolName(suit), smallSymbol(suit));
        sheet.add(suitSymbolName(suit) + QLatin1Char('B'), largeSymbol(suit));
    }
}

} // namespace varko
