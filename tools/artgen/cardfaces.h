#pragma once
// The 36 card faces in the two stored sizes: 69 x 94 opaque for the small table and
// 146 x 198 with rounded transparent corners for the scaled and large tables.

#include "suits.h"

#include <QImage>

class QPainter;

namespace varko {

class ArtSheet;

QImage drawCardFace(Suit suit, Rank rank, bool large);

// Paints the face with its top-left corner at the painter's origin; the large face is the one
// to scale for pictures that show cards at other sizes.
void paintCardFace(QPainter& p, Suit suit, Rank rank, bool large);

// Adds "Ch06" .. "Pi5A" and "Ch06B" .. "Pi5AB".
void addCardFaces(ArtSheet& sheet);

} // namespace varko
