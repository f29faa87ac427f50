/*
 * Composes the showpieces from card faces, card backs, the felt and gold gradients. The intro is
 * painted in fixed 760 x 500 coordinates on a felt ground, and the painter is scaled so the same
 * drawing serves both 760 x 500 and 1520 x 1000. The two menu pictures are drawn on a roomy 800 x
 * 600 canvas, then cropped by fitted to what was drawn and shrunk into 200 x 150. The icon is
 * painted directly at 256 x 256. placeCard is the shared step that positions, turns and shadows
 * every card.
 */
#include "intropictures.h"

#include "artsheet.h"
#include "cardbacks.h"
#include "cardfaces.h"
#include "feltcloth.h"
#include "painting.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace varko {

namespace {

constexpr qreal kCardWidth = 146, kCardHeight = 198;

struct Card {
    Suit suit;
    Rank rank;
};

// One large face (or back, when back > 0) with its centre at c, turned by angle degrees and
// scaled, over a soft shadow.
void placeCard(QPainter& p, QPointF c, qreal angle, qreal scale, Card card, int back = 0) {
    // Painter transforms apply to coordinates in the reverse of the order they are called: the
    // card is first shifted by half its size, then scaled, rotated and moved, so its centre lands
    // on c whatever the angle.
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(scale, scale);
    p.translate(-kCardWidth / 2, -kCardHeight / 2);
    p.setPen(Qt::NoPen);
    // The shadow is four rounded rectangles offset by 3, 5, each 1.6 larger on every side than the
    // one before. At alpha 22 each, the core where all four overlap is darkest and the shadow
    // fades towards its rim.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(0, 0, 0, 22));
        const qreal grow = 1 + i * 1.6;
        p.drawPath(roundedRect(
            QRectF(3 - grow, 5 - grow, kCardWidth + 2 * grow, kCardHeight + 2 * grow), 16 + grow));
    }
    // back selects the pattern passed to paintCardBack. With back 0 the card's suit and rank are
    // drawn instead, and callers that draw a back pass an empty Card.
    if (back > 0)
        paintCardBack(p, back, true);
    else
        paintCardFace(p, card.suit, card.rank, true);
    p.restore();
}

// A gold swash: a long curve ending in small curls, mirrored about the centre.
void flourish(QPainter& p, QPointF centre, qreal halfWidth, qreal lift) {
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath s;
        s.moveTo(centre.x() + side * 14, centre.y());
        s.cubicTo(centre.x() + side * halfWidth * 0.35, centre.y() - lift,
                  centre.x() + side * halfWidth * 0.7, centre.y() + lift,
                  centre.x() + side * halfWidth, centre.y() - lift * 0.2);
        // The curl at the end.
        const QPointF end(centre.x() + side * halfWidth, centre.y() - lift * 0.2);
        s.cubicTo(end + QPointF(side * 10, -6), end + QPointF(side * 4, -16),
                  end + QPointF(-side * 3, -9));
        s.cubicTo(end + QPointF(-side * 6, -5), end + QPointF(-side * 1, -2),
                  end + QPointF(side * 2, -5));
        // A dark stroke shifted by 1, 1.5 is drawn first as a shadow, then the gold stroke over
        // it, with its gradient spanning the curve's height including the curl.
        p.setPen(QPen(QColor(0x3a, 0x22, 0x06, 150), 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s.translated(1, 1.5));
        p.setPen(QPen(QBrush(goldGradient(centre.y() - lift - 16, centre.y() + lift)), 2.4,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
    }
    // A diamond where the two swashes meet.
    QPolygonF d{{centre.x(), centre.y() - 7},
                {centre.x() + 6, centre.y()},
                {centre.x(), centre.y() + 7},
                {centre.x() - 6, centre.y()}};
    p.setPen(QPen(QColor(0x5a, 0x38, 0x08), 1));
    p.setBrush(goldGradient(centre.y() - 7, centre.y() + 7));
    p.drawPolygon(d);
    p.restore();
}

void title(QPainter& p, const QRectF& box, qreal pixelSize) {
    QFont font = pixelFont(QStringLiteral("DejaVu Serif"), pixelSize, true);
    font.setItalic(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("Varko"));
    const QRectF bounds = text.boundingRect();
    text.translate(box.center() - bounds.center());
    const QRectF at = text.boundingRect();
    p.save();
    // Deep shadow, dark outline, gold body, then a light line along the top for the bevel.
    p.setPen(Qt::NoPen);
    // Six translucent copies, drawn from the farthest (offset 4.8, 6.6) to the nearest, stack into
    // a shadow that is darkest next to the letters.
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 24));
        p.drawPath(text.translated(i * 0.8, i * 1.1));
    }
    // The outline pen straddles the glyph edges, and the gold fill drawn next covers its inner
    // half. That leaves a dark rim outside the letters 0.03 of the size wide, 3.6 pixels at size
    // 120.
    p.setPen(QPen(QColor(0x3a, 0x1e, 0x04), pixelSize * 0.06, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(goldGradient(at.top(), at.bottom()));
    p.drawPath(text);
    // Clipping to the letters trims the light stroke, shifted down and right, to a thin line just
    // inside their upper and left edges; restore removes the clip again.
    p.setClipPath(text);
    p.setPen(QPen(QColor(255, 250, 220, 160), pixelSize * 0.02));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text.translated(pixelSize * 0.012, pixelSize * 0.018));
    p.restore();
}

void suitRow(QPainter& p, QPointF centre, qreal size) {
    const Suit order[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    for (int i = 0; i < 4; ++i) {
        // The symbols are spaced 1.9 sizes apart about the centre; at size 20 they sit at x
        // offsets -57, -19, 19 and 57.
        const qreal x = centre.x() + (i - 1.5) * size * 1.9;
        const QRectF r(x - size / 2, centre.y() - size / 2, size, size);
        p.setPen(QPen(QColor(255, 255, 255, 200), size * 0.12, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(suitPath(order[i], r));
        drawPip(p, order[i], r);
    }
}

// The intro on the 760 x 500 design; the painter carries the scale.
void paintIntro(QPainter& p) {
    // A lamp over the table.
    QRadialGradient lamp(QPointF(380, 200), 420);
    lamp.setColorAt(0, QColor(255, 250, 210, 70));
    lamp.setColorAt(0.6, QColor(255, 250, 210, 0));
    lamp.setColorAt(1, QColor(0, 0, 0, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(lamp);
    p.drawRect(QRectF(0, 0, 760, 500));

    // Gold corner lines framing the picture.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(goldGradient(0, 500)), 2));
    p.drawPath(roundedRect(QRectF(12, 12, 736, 476), 14));
    p.setPen(QPen(QColor(0xe8, 0xc8, 0x70, 120), 0.8));
    p.drawPath(roundedRect(QRectF(18, 18, 724, 464), 10));

    title(p, QRectF(0, 30, 760, 130), 120);
    flourish(p, QPointF(380, 172), 200, 10);
    suitRow(p, QPointF(380, 206), 20);

    const Card fan[] = {{Suit::Clubs, Rank::Jack},
                        {Suit::Diamonds, Rank::Queen},
                        {Suit::Hearts, Rank::King},
                        {Suit::Spades, Rank::Ace},
                        {Suit::Hearts, Rank::Ten}};
    // The five cards lie on a circle of radius 410 about a pivot below the picture, at angles from
    // -24 to 24 degrees in 12-degree steps. The middle card is centred at (380, 310) and the outer
    // ones at about (380 ± 167, 345), each turned to point away from the pivot.
    const QPointF pivot(380, 720);
    const qreal radius = 410;
    for (int i = 0; i < 5; ++i) {
        const qreal angle = (i - 2) * 12.0;
        const qreal a = angle * M_PI / 180;
        placeCard(p, pivot + QPointF(radius * std::sin(a), -radius * std::cos(a)), angle, 0.92,
                  fan[i]);
    }
    // A closed deck at each side.
    for (int k = 0; k < 4; ++k) {
        // Each deck is four backs stepped 1.4 outward and 1.6 up, each later one on top, so the
        // pile shows a stack's thickness.
        placeCard(p, QPointF(92 - k * 1.4, 372 - k * 1.6), -8, 0.8, {}, 7);
        placeCard(p, QPointF(668 + k * 1.4, 372 - k * 1.6), 8, 0.8, {}, 1);
    }
}

QImage intro(int width, int height, qreal scale) {
    QImage image = drawFelt(width, height, scale, 19630917).convertToFormat(QImage::Format_RGB32);
    QPainter p;
    beginPainting(p, image);
    p.scale(scale, scale);
    paintIntro(p);
    p.end();
    return image;
}

// Crops a picture drawn on a roomy canvas to what was drawn and fits it, centred, into the
// final size, so compositions need no exact measuring.
QImage fitted(const QImage& big, int width, int height) {
    // The box starts empty, with left and top at the far edge and right and bottom at -1, and each
    // pixel with alpha above 8 widens it. The threshold leaves the faintest shadow fringes outside
    // the crop.
    int left = big.width(), top = big.height(), right = -1, bottom = -1;
    for (int y = 0; y < big.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(big.constScanLine(y));
        for (int x = 0; x < big.width(); ++x) {
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A QRect built from two points includes both corners, so the crop keeps the outermost drawn
    // pixels. Scaling to 4 less than the target keeps the aspect ratio and leaves at least a
    // 2-pixel margin once the result is centred by integer halving.
    const QImage drawn =
        big.copy(QRect(QPoint(left, top), QPoint(right, bottom)))
            .scaled(width - 4, height - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage image = newCanvas(width, height);
    QPainter p(&image);
    p.drawImage((width - drawn.width()) / 2, (height - drawn.height()) / 2, drawn);
    p.end();
    return image;
}

QImage menuFan() {
    // Four aces fanned.
    QImage big = newCanvas(800, 600);
    QPainter p;
    beginPainting(p, big);
    const Suit order[] = {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts};
    for (int i = 0; i < 4; ++i) {
        // The four aces turn -22.5, -7.5, 7.5 and 22.5 degrees on a circle of radius 400 about
        // (400, 700), which puts the inner two near (400 ± 52, 303).
        const qreal angle = (i - 1.5) * 15;
        const qreal a = angle * M_PI / 180;
        placeCard(p, QPointF(400 + 400 * std::sin(a), 700 - 400 * std::cos(a)), angle, 1.4,
                  {order[i], Rank::Ace});
    }
    p.end();
    return fitted(big, 200, 150);
}

void paintCrown(QPainter& p, QPointF c, qreal w) {
    QPainterPath crown;
    // h is 0.62 of the width, 43.4 for the 70-wide crown of menuCourt. The outline rises from the
    // bottom left to a short point at each side and a tall point at ±0.22 w, with valleys between
    // them and at the centre; the two red jewels sit on the tall points.
    const qreal h = w * 0.62;
    crown.moveTo(c.x() - w / 2, c.y() + h / 2);
    crown.lineTo(c.x() - w / 2, c.y() - h * 0.1);
    crown.lineTo(c.x() - w * 0.3, c.y() + h * 0.1);
    crown.lineTo(c.x() - w * 0.22, c.y() - h / 2);
    crown.lineTo(c.x(), c.y());
    crown.lineTo(c.x() + w * 0.22, c.y() - h / 2);
    crown.lineTo(c.x() + w * 0.3, c.y() + h * 0.1);
    crown.lineTo(c.x() + w / 2, c.y() - h * 0.1);
    crown.lineTo(c.x() + w / 2, c.y() + h / 2);
    crown.closeSubpath();
    p.setPen(QPen(QColor(0x4a, 0x2c, 0x06), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(goldGradient(c.y() - h / 2, c.y() + h / 2));
    p.drawPath(crown);
    p.setBrush(QColor(0xd0, 0x20, 0x30));
    for (qreal dx : {-0.22, 0.22})
        p.drawEllipse(QPointF(c.x() + dx * w, c.y() - h / 2), w * 0.05, w * 0.05);
}

QImage menuCourt() {
    // The king and queen of hearts leaning together under a crown, a back behind them.
    QImage big = newCanvas(800, 600);
    QPainter p;
    beginPainting(p, big);
    // Doubling the painter lets the picture be laid out in 400 x 300 units. The back is drawn
    // first so it stays behind, and the king, drawn last, overlaps the queen.
    p.scale(2, 2);
    placeCard(p, QPointF(200, 172), 0, 1.1, {}, 2);
    placeCard(p, QPointF(146, 184), -16, 1.1, {Suit::Hearts, Rank::Queen});
    placeCard(p, QPointF(254, 184), 16, 1.1, {Suit::Hearts, Rank::King});
    paintCrown(p, QPointF(200, 40), 70);
    p.end();
    return fitted(big, 200, 150);
}

QImage appIcon() {
    QImage image = newCanvas(256, 256);
    const QImage felt = drawFelt(256, 256, 0.6, 7);
    QPainter p;
    beginPainting(p, image);
    // The tile is drawn three times: first a translucent copy 4 lower as its shadow, then the tile
    // filled with the felt image as a brush texture, then a 6-wide gold ring inset by 3 with
    // radius 48 - 3, so the ring's outer edge meets the tile's edge.
    const QRectF tile(8, 8, 240, 240);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(roundedRect(tile.translated(0, 4), 48));
    p.setBrush(QBrush(felt));
    p.drawPath(roundedRect(tile, 48));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(goldGradient(tile.top(), tile.bottom())), 6));
    p.drawPath(roundedRect(tile.adjusted(3, 3, -3, -3), 45));
    placeCard(p, QPointF(102, 134), -14, 0.92, {Suit::Spades, Rank::Ace});
    placeCard(p, QPointF(156, 130), 12, 0.92, {Suit::Hearts, Rank::Ace});
    p.end();
    return image;
}

} // namespace

void addIntroPictures(ArtSheet& sheet) {
    sheet.add(QStringLiteral("Intro"), intro(760, 500, 1.0));
    sheet.add(QStringLiteral("IntroB"), intro(1520, 1000, 2.0));
    sheet.add(QStringLiteral("PngMenu1"), menuFan());
    sheet.add(QStringLiteral("PngMenu2"), menuCourt());
    sheet.add(QStringLiteral("AppIcon"), appIcon());
}

} // namespace varko
