#pragma once
// The emblems of the holiday pictures: simple shapes and flags drawn around the middle of the
// picture, in one colour with a darker outline.

#include "calendarframes.h"

#include <QColor>
#include <QPointF>

class QPainter;

namespace varko::calart {

enum class Motif {
    Star,
    Heart,
    Cross,
    Egg,
    Tree,
    Candle,
    Book,
    Globe,
    Rocket,
    Flower,
    Bell,
    Crown,
    Sun,
    Moon,
    Leaf,
    Anchor,
    Wreath,
    Dove,
    Fireworks,
    Pumpkin,
    Gift,
    Note,
    Shield,
    Wall,
    Satellite,
    Mask,
    Brackets,
    FlagRussia,
    FlagUsa,
    FlagEngland,
    FlagScotland,
    FlagGermany,
    FlagFrance,
    FlagSpain
};

inline const QColor kGold(240, 196, 70), kRed(205, 30, 35), kWhite(250, 250, 245),
    kGreen(40, 150, 60), kBlue(40, 80, 190), kYellow(250, 215, 40), kPink(240, 110, 150),
    kOrange(235, 130, 30), kSilver(210, 215, 225);

// Where the emblem is centred on a holiday picture.
inline const QPointF kEmblemCentre(kInsetWidth / 2.0, kInsetHeight / 2.0 + 2);

struct Emblem {
    Motif motif;
    QColor colour;
};

void drawEmblem(QPainter& p, const Emblem& e);

} // namespace varko::calart
