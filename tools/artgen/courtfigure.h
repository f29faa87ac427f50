#pragma once
// The double-headed figure of a jack, queen or king, drawn into the face's central frame.

#include "suits.h"

#include <QRectF>

class QPainter;

namespace varko {

// frame: the rectangle the figure and its border fill; large selects line weights for the
// 146 x 198 face, otherwise for the 69 x 94 one.
void drawCourtCard(QPainter& p, Suit suit, Rank rank, const QRectF& frame, bool large);

} // namespace varko
