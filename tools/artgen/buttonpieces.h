#pragma once
// The pieces of the card-style button: a left end, a right end and a two-pixel middle for each
// of the three heights, in the red artwork the button recolours, and the "New buttons" set.

namespace varko {

class ArtSheet;
void addButtonPieces(ArtSheet& sheet);

} // namespace varko
