#pragma once
// What the menu screen's pictures share: shadows, halving, stroked and mirrored outlines, laurel
// leaves and twinkles, and the pictures each part draws for addMenuArt.

#include "suits.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include <functional>

class QBrush;
class QPainter;
class QPen;

namespace varko {

class ArtSheet;

namespace menuart {

inline constexpr qreal kPi = 3.14159265358979323846;
inline const QColor kGoldDark(0x5a, 0x38, 0x08);

QImage withShadow(const QImage& layer, QPointF offset, int alpha, int blur);
QImage halved(const QImage& image);
QPainterPath stroked(const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);
QPainterPath mirrored(const QPainterPath& path, qreal axisX);
QPainterPath leaf(qreal length, qreal width);
void drawLaurel(QPainter& p, const QPainterPath& stem, int pairs, qreal length, qreal width,
                const QBrush& fill, const QPen& outline, const QPen& stemPen);
void drawTwinkle(QPainter& p, QPointF c, qreal size, qreal strength, const QColor& tint);

// The emblem under the caption and the two hanging scrolls (menuemblems.cpp).
QImage menuTitle();
QImage hangingScroll(Suit big, Suit small);
// The two animations: one frame at a phase of the loop 0 .. 1, and the strip of all frames
// (menuanimations.cpp).
QImage fanFrame(qreal phase);
QImage crownFrame(qreal phase);
QImage strip(const std::function<QImage(qreal)>& frame);
// The medallion icons of the online parts (menuiconart.cpp).
void addMenuIcons(ArtSheet& sheet);
// The radio set of the menu screen and the music player's buttons (mediaart.cpp).
void addMediaPictures(ArtSheet& sheet);
// The news and chat indicators and the chat's new-message mark (communityart.cpp).
void addCommunityPictures(ArtSheet& sheet);

// A round gold-rimmed wine disc with a symbol drawn in ivory over it (the music player's
// buttons, the news and chat medallions): the canvas's size, the rim's pen, the gold and wine
// radii, and where the wine's light falls.
struct WineDisc {
    int size;
    qreal rimPen;
    qreal goldRadius;
    qreal wineRadius;
    QPointF glow;
    qreal glowRadius;
};
QImage wineDisc(const WineDisc& disc, const std::function<void(QPainter&)>& symbol);

} // namespace menuart
} // namespace varko
