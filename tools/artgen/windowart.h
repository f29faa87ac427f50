#pragma once
// The decorations of the secondary windows in their gray designs: the cap band, the parchment
// scroll behind the rows, the general count's counter and club emblems, the account badge and
// its lamps.
//
// Animations are strips: frames of equal size side by side in one picture, shown left to right.

#include <QPainterPath>
#include <QPolygonF>

namespace varko {

class ArtSheet;

inline constexpr int kCountFrameWidth = 100; // "GGenCount": 100 x 90 frames
inline constexpr int kCountFrames = 20;
inline constexpr int kEmblemFrameWidth = 60; // "GClubA" .. "GClubG": 60 x 75 frames
inline constexpr int kEmblemFrames = 12;

// Adds "GCap300" (300 x 64), "GSvitok" (315 x 400), "GGenCount", "GClubA", "GClubB", "GClubC",
// "GClubE", "GClubF", "GClubG", "Account48" (48 x 48), "LampR24", "LampY24", "LampG24"
// (24 x 24) and the tournament server's lamps "GTourOn", "GTourOff" (48 x 48).
void addWindowDecorations(ArtSheet& sheet);

// Shapes the emblems share with the other trophies.
QPolygonF starPolygon(QPointF centre, qreal outer, qreal inner);
// A two-handled cup standing in r, handles included in the path.
QPainterPath cupPath(const QRectF& r);

} // namespace varko
