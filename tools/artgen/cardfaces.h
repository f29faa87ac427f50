#pragma once
// The 36 card faces in the two stored sizes: 69 x 94 opaque for the small table and
// 146 x 198 with rounded transparent corners for the scaled and large tables; each also drawn at
// twice the pixels for high-density screens.

#include "suits.h"

#include <QImage>

class QPainter;

namespace varko {

class ArtSheet;

// density multiplies the pixels of the same design.
QImage drawCardFace(Suit suit, Rank rank, bool large, int density = 1);

// Paints the face with its top-left corner at the painter's origin; the large face is the one
// to scale for pictures that show cards at other sizes.
void paintCardFace(QPainter& p, Suit suit, Rank rank, bool large);

// Adds "Ch06" .. "Pi5A", "Ch06B" .. "Pi5AB", and each of them with "@2x".
void addCardFaces(ArtSheet& sheet);

} // namespace varko
