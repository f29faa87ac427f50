/*
 * Builds the four suit outlines in a unit square and scales them into rectangles for drawing. It
 * also maps Suit and Rank values to resource names, labels and colours. The outlines and the
 * lookup tables are indexed by the enum's integer value, so they depend on the order Hearts,
 * Diamonds, Clubs, Spades and Six through Ace. suitShape builds the paths once, suitPath fits one
 * into a rectangle, and drawPip fills it.
 */
#include "suits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

namespace varko {

namespace {

// Two lobes meet at the dip (0.5, 0.25) and the point at (0.5, 1.0). Each curve on the right
// mirrors one on the left about x = 0.5.
QPainterPath heartShape() {
    QPainterPath p;
    p.moveTo(0.5, 0.25);
    p.cubicTo(0.47, 0.08, 0.33, 0.0, 0.22, 0.0);
    p.cubicTo(0.08, 0.0, 0.0, 0.13, 0.0, 0.29);
    p.cubicTo(0.0, 0.55, 0.33, 0.72, 0.5, 1.0);
    p.cubicTo(0.67, 0.72, 1.0, 0.55, 1.0, 0.29);
    p.cubicTo(1.0, 0.13, 0.92, 0.0, 0.78, 0.0);
    p.cubicTo(0.67, 0.0, 0.53, 0.08, 0.5, 0.25);
    p.closeSubpath();
    return p;
}

QPainterPath diamondShape() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.63, 0.27, 0.88, 0.5);
    p.quadTo(0.63, 0.73, 0.5, 1.0);
    p.quadTo(0.37, 0.73, 0.12, 0.5);
    p.quadTo(0.37, 0.27, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

QPainterPath spadeShape() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.6, 0.2, 1.0, 0.36, 1.0, 0.6);
    p.cubicTo(1.0, 0.76, 0.88, 0.84, 0.75, 0.84);
    p.cubicTo(0.65, 0.84, 0.57, 0.79, 0.53, 0.72);
    p.cubicTo(0.54, 0.86, 0.62, 0.96, 0.75, 1.0);
    p.lineTo(0.25, 1.0);
    p.cubicTo(0.38, 0.96, 0.46, 0.86, 0.47, 0.72);
    p.cubicTo(0.43, 0.79, 0.35, 0.84, 0.25, 0.84);
    p.cubicTo(0.12, 0.84, 0.0, 0.76, 0.0, 0.6);
    p.cubicTo(0.0, 0.36, 0.4, 0.2, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

// Three leaves of radius 0.225, a core circle filling the gap between them, and a flared stem are
// united and simplified into one outline. A stroke drawn around the club then follows only its
// outer edge.
QPainterPath clubShape() {
    QPainterPath leaves;
    const qreal r = 0.225;
    leaves.addEllipse(QPointF(0.5, 0.235), r, r);
    leaves.addEllipse(QPointF(0.235, 0.56), r, r);
    leaves.addEllipse(QPointF(0.765, 0.56), r, r);
    QPainterPath core;
    core.addEllipse(QPointF(0.5, 0.5), 0.16, 0.16);
    QPainterPath stem;
    stem.moveTo(0.46, 0.55);
    stem.cubicTo(0.46, 0.8, 0.38, 0.94, 0.25, 1.0);
    stem.lineTo(0.75, 1.0);
    stem.cubicTo(0.62, 0.94, 0.54, 0.8, 0.54, 0.55);
    stem.closeSubpath();
    return leaves.united(core).united(stem).simplified();
}

} // namespace

QString faceName(Suit suit, Rank rank) {
    static const char* const prefixes[] = {"Ch", "Bu", "Kr", "Pi"};
    // Pip ranks give two digits and face ranks a digit and a letter. Clubs and Ace give "Kr" +
    // "5A" = "Kr5A".
    static const char* const ranks[] = {"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
    return QString::fromLatin1(prefixes[static_cast<int>(suit)]) +
           QString::fromLatin1(ranks[static_cast<int>(rank)]);
}

QString suitSymbolName(Suit suit) {
    static const char* const names[] = {"Cher", "Bubi", "Kres", "Piki"};
    return QString::fromLatin1(names[static_cast<int>(suit)]);
}

QString rankLabel(Rank rank) {
    static const char* const labels[] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return QString::fromLatin1(labels[static_cast<int>(rank)]);
}

bool isRed(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

QColor suitColor(Suit suit) {
    return isRed(suit) ? QColor(0xc6, 0x12, 0x1f) : QColor(0x16, 0x16, 0x1a);
}

QColor suitColorLight(Suit suit) {
    return isRed(suit) ? QColor(0xf0, 0x4a, 0x50) : QColor(0x5a, 0x5e, 0x68);
}

const QPainterPath& suitShape(Suit suit) {
    // The array is built on the first call, in enum order, and lives for the whole program, so the
    // returned reference stays valid.
    static const std::array<QPainterPath, 4> shapes{heartShape(), diamondShape(), clubShape(),
                                                    spadeShape()};
    return shapes[static_cast<int>(suit)];
}

QPainterPath suitPath(Suit suit, const QRectF& rect) {
    // The smaller side sets the square, which keeps the shape's proportions. For an 11 x 12 rect
    // at (17, 29) the side is 11 and the square's corner is at (17, 29.5).
    const qreal side = std::min(rect.width(), rect.height());
    QTransform t;
    t.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
    t.scale(side, side);
    return t.map(suitShape(suit));
}

void drawPip(QPainter& p, Suit suit, const QRectF& rect, bool upsideDown) {
    p.save();
    QPainterPath path = suitPath(suit, rect);
    if (upsideDown) {
        QTransform flip;
        // The rotation turns about the rect's centre, so an upside-down pip stays in the same
        // place.
        flip.translate(rect.center().x(), rect.center().y());
        flip.rotate(180);
        flip.translate(-rect.center().x(), -rect.center().y());
        path = flip.map(path);
    }
    QLinearGradient g(rect.topLeft(), rect.bottomRight());
    g.setColorAt(0.0, suitColorLight(suit));
    g.setColorAt(0.45, suitColor(suit));
    g.setColorAt(1.0, suitColor(suit).darker(115));
    p.setPen(Qt::NoPen);
    // Only rects at least 14 wide get the gradient; narrower pips are filled with the flat suit
    // colour. The 11-wide pips of the deal counter are flat, while 16-wide pips get the gradient.
    p.setBrush(rect.width() >= 14 ? QBrush(g) : QBrush(suitColor(suit)));
    p.drawPath(path);
    p.restore();
}

} // namespace varko
