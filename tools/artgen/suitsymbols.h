#pragma once
// The suit symbols shown beside the talon: a small keyed set and a large set with alpha.

namespace varko {

class ArtSheet;

// Adds "Cher" "Bubi" "Kres" "Piki" (20 x 20 on the key colour 0xC0C0C0) and their "B" forms
// (60 x 60 with alpha).
void addSuitSymbols(ArtSheet& sheet);

} // namespace varko
