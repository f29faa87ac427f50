#include "cardfaces.h"

#include "artsheet.h"
#include "courtfigure.h"
#include "painting.h"

#include <QPainter>

#include <cmath>

#include <utility>
#include <vector>

namespace varko {

namespace {

// Where things go on one face size. The small face gets relatively larger indices, so that its
// rank stays readable when it is partly covered in a fanned hand.
struct FaceGeometry {
    QSizeF size;
    qreal radius;    // transparent corners; 0 for the opaque small face
    QRectF rankBox;  // top-left index: rank
    qreal rankFont;  // pixel size of the rank
    QRectF indexPip; // top-left index: suit
    QRectF body;     // the area the pips and the court frame fill
    QSizeF pip;      // one pip of the 6..10
    qreal acePip;    // side of the ace's pip
};

FaceGeometry geometry(bool large) {
    if (large)
        return {QSizeF(146, 198),        16,
                QRectF(2, 7, 26, 24),    25,
                QRectF(6.5, 33, 16, 16), QRectF(31, 16, 84, 166),
                QSizeF(23, 25),          62};
    return {QSizeF(69, 94),          0,
            QRectF(1, 2.5, 14, 14),  14,
            QRectF(3.5, 17.5, 9, 9), QRectF(17, 5, 35, 84),
            QSizeF(11, 12),          28};
}

// Pip centres as fractions of the body: x 0 left column, 0.5 middle, 1 right column.
std::vector<QPointF> pipLayout(Rank rank) {
    const qreal third = 1.0 / 3, twoThirds = 2.0 / 3;
    std::vector<QPointF> pips;
    auto columns = [&](std::initializer_list<qreal> ys) {
        for (qreal y : ys) {
            pips.emplace_back(0, y);
            pips.emplace_back(1, y);
        }
    };
    switch (rank) {
    case Rank::Six:
        columns({0, 0.5, 1});
        break;
    case Rank::Seven:
        columns({0, 0.5, 1});
        pips.emplace_back(0.5, 0.25);
        break;
    case Rank::Eight:
        columns({0, 0.5, 1});
        pips.emplace_back(0.5, 0.25);
        pips.emplace_back(0.5, 0.75);
        break;
    case Rank::Nine:
        columns({0, third, twoThirds, 1});
        pips.emplace_back(0.5, 0.5);
        break;
    case Rank::Ten:
        columns({0, third, twoThirds, 1});
        pips.emplace_back(0.5, 1.0 / 6);
        pips.emplace_back(0.5, 5.0 / 6);
        break;
    default:
        break;
    }
    return pips;
}

void drawIndex(QPainter& p, const FaceGeometry& g, Suit suit, Rank rank) {
    const QString label = rankLabel(rank);
    QFont font = pixelFont(QStringLiteral("DejaVu Serif Condensed"), g.rankFont, true);
    if (label.size() > 1)
        font.setLetterSpacing(QFont::AbsoluteSpacing, -g.rankFont * 0.1);
    QPainterPath text;
    text.addText(0, 0, font, label);
    QRectF box = text.boundingRect();
    // Two-character ranks are squeezed sideways to fit the index column.
    const qreal squeeze = std::min(1.0, g.rankBox.width() / box.width());
    QTransform t;
    t.translate(g.rankBox.center().x(), g.rankBox.top());
    t.scale(squeeze, 1);
    t.translate(-box.center().x(), -box.top());
    text = t.map(text);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColor(suit));
    p.drawPath(text);
    drawPip(p, suit, g.indexPip);
}

void drawAceOrnament(QPainter& p, const QRectF& pip, Suit suit, bool large) {
    // A laurel wreath around the pip: two branches rising from the bottom. Angles are measured
    // from the bottom of the circle, so one branch is the mirror image of the other.
    const QPointF c = pip.center();
    const qreal r = pip.width() * 0.74;
    const int leaves = large ? 9 : 6;
    const qreal leafLength = large ? 7.0 : 3.4;
    const qreal from = 0.3, to = 2.55;
    const QColor leaf = isRed(suit) ? QColor(0xb8, 0x8a, 0x22) : QColor(0x9c, 0x7a, 0x2a);
    p.save();
    p.setPen(QPen(leaf.darker(140), large ? 0.9 : 0.5));
    for (int side : {-1, 1}) {
        auto at = [&](qreal t) {
            return QPointF(c.x() + side * r * std::sin(t), c.y() + r * std::cos(t));
        };
        QPainterPath stem;
        stem.moveTo(at(from - 0.15));
        for (qreal t = from; t <= to; t += 0.05)
            stem.lineTo(at(t));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        for (int i = 0; i < leaves; ++i) {
            const qreal t = from + (i + 0.5) * (to - from) / leaves;
            // Direction of growth along the branch, then tilted outward by a fixed angle.
            const qreal dx = side * std::cos(t), dy = -std::sin(t);
            const qreal heading = std::atan2(dy, dx) * 180 / M_PI + side * -32;
            for (int pair : {-1, 1}) {
                p.save();
                p.translate(at(t));
                p.rotate(heading + pair * side * 30);
                QLinearGradient lg(0, -leafLength * 0.4, 0, leafLength * 0.4);
                lg.setColorAt(0, leaf.lighter(140));
                lg.setColorAt(1, leaf);
                p.setBrush(lg);
                p.drawEllipse(QPointF(leafLength * 0.55, 0), leafLength * 0.6, leafLength * 0.24);
                p.restore();
            }
        }
    }
    p.restore();
}

void drawAce(QPainter& p, const FaceGeometry& g, Suit suit, bool large) {
    const QPointF c = g.body.center();
    const QRectF pip(c.x() - g.acePip / 2, c.y() - g.acePip / 2, g.acePip, g.acePip);
    drawAceOrnament(p, pip, suit, large);
    drawPip(p, suit, pip);
    // An engraved line inside the big pip, lit from the upper left.
    const qreal inset = g.acePip * 0.08;
    QPainterPath inner = suitPath(suit, pip.adjusted(inset, inset, -inset, -inset));
    p.setPen(QPen(QColor(255, 255, 255, large ? 110 : 80), large ? 1.0 : 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(inner);
}

} // namespace

QImage drawCardFace(Suit suit, Rank rank, bool large, int density) {
    const FaceGeometry g = geometry(large);
    QImage image = newCanvas(int(g.size.width()) * density, int(g.size.height()) * density,
                             large ? QColor(Qt::transparent) : QColor(Qt::white));
    QPainter p;
    beginPainting(p, image);
    p.scale(density, density);
    paintCardFace(p, suit, rank, large);
    p.end();
    return image;
}

void paintCardFace(QPainter& p, Suit suit, Rank rank, bool large) {
    const FaceGeometry g = geometry(large);
    p.save();
    if (large) {
        QLinearGradient paper(0, 0, g.size.width(), g.size.height());
        paper.setColorAt(0, QColor(0xff, 0xff, 0xff));
        paper.setColorAt(1, QColor(0xf4, 0xf2, 0xec));
        p.setBrush(paper);
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.2));
        p.drawPath(roundedRect(QRectF(0.6, 0.6, g.size.width() - 1.2, g.size.height() - 1.2),
                               g.radius - 0.6));
    }

    // Each index is drawn once, then again turned half round for the opposite corner.
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            p.translate(g.size.width(), g.size.height());
            p.rotate(180);
        }
        drawIndex(p, g, suit, rank);
        p.restore();
    }

    if (rank == Rank::Ace) {
        drawAce(p, g, suit, large);
    } else if (rank == Rank::Jack || rank == Rank::Queen || rank == Rank::King) {
        drawCourtCard(p, suit, rank, g.body.adjusted(-1, -2, 1, 2), large);
    } else {
        for (const QPointF& f : pipLayout(rank)) {
            const qreal x =
                g.body.left() + g.pip.width() / 2 + f.x() * (g.body.width() - g.pip.width());
            const qreal y =
                g.body.top() + g.pip.height() / 2 + f.y() * (g.body.height() - g.pip.height());
            const QRectF r(x - g.pip.width() / 2, y - g.pip.height() / 2, g.pip.width(),
                           g.pip.height());
            drawPip(p, suit, r, f.y() > 0.5);
        }
    }
    p.restore();
}

void addCardFaces(ArtSheet& sheet) {
    for (Suit suit : kSuits) {
        for (Rank rank : kRanks) {
            sheet.add(faceName(suit, rank), drawCardFace(suit, rank, false));
            sheet.add(faceName(suit, rank) + QStringLiteral("@2x"),
                      drawCardFace(suit, rank, false, 2));
            sheet.add(faceName(suit, rank) + QLatin1Char('B'), drawCardFace(suit, rank, true));
            sheet.add(faceName(suit, rank) + QStringLiteral("B@2x"),
                      drawCardFace(suit, rank, true, 2));
        }
    }
}

} // namespace varko
