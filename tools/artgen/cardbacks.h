#pragma once
// The seven card backs, one for each weekday, upright and turned a quarter for the talon.

#include <QImage>

class QPainter;

namespace varko {

class ArtSheet;

// design 1..7; large selects 146 x 198 with rounded transparent corners instead of 69 x 94;
// density multiplies the pixels of the same design.
QImage drawCardBack(int design, bool large, int density = 1);

// Paints the back with its top-left corner at the painter's origin.
void paintCardBack(QPainter& p, int design, bool large);

// Adds "Ob01Mo" .. "Ob07Su", their "B" forms and the turned forms "Ob01MoR", "Ob01MoBR" and
// "Ob01MoRB" (both spellings of the large turned back are in use), and for high-density screens
// "Ob01Mo@2x", "Ob01MoR@2x", "Ob01MoB@2x" and "Ob01MoRB@2x" at twice the pixels.
void addCardBacks(ArtSheet& sheet);

} // namespace varko
