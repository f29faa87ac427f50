#pragma once
// The green cloth of the table, also the ground of the intro picture.

#include <QImage>

namespace varko {

class ArtSheet;

// scale 1 is the 760 x 500 table; scale 2 draws the same cloth for 1520 x 1000. The same seed
// always gives the same cloth.
QImage drawFelt(int width, int height, double scale, unsigned seed);

// Adds "FonG" and "FonGB".
void addTableCloth(ArtSheet& sheet);

} // namespace varko
