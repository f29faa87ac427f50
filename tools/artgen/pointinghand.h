#pragma once
// The pointing hand: the turn mark on the score boards and the hand cursor.

#include <QRectF>

class QPainter;

namespace varko {

class ArtSheet;

// Paints the hand pointing right, fitted into the 60 x 40 box at the painter's origin; callers
// turn and scale the painter for other directions and sizes.
void paintPointingHand(QPainter& p);

// Adds "Hand_Right" (60 x 40), "ImageList3_1" (20 x 30, pointing down) and "ImageList3Add_1"
// (30 x 20, pointing right).
void addTurnMarks(ArtSheet& sheet);

} // namespace varko
