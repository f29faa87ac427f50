#pragma once
// The seven card backs, one for each weekday, upright and turned a quarter for the talon.

#include <QImage>

class QPainter;

namespace varko {

class ArtSheet;

// design 1..7; large selects 146 x 198 with rounded transparent corners instead of 69 x 94.
QImage drawCardBack(int design, bool large);

// Paints the back with its top-left corner at the painter's origin.
void paintCardBack(QPainter& p, int design, bool large);

// Adds "Ob01Mo" .. "Ob07Su", their "B" forms and the turned forms "Ob01MoR", "Ob01MoBR" and
// "Ob01MoRB" (both spellings of the large turned back are in use).
void addCardBacks(ArtSheet& sheet);

} // namespace varko
