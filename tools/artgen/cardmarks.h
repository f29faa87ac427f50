#pragma once
// Pictures drawn in a card's place instead of a card: the free place, the knock marks and the
// coloured marks laid over a card.

namespace varko {

class ArtSheet;

// Adds "GCard0Sm"/"GCard0Bg", "GKnockYSm" "GKnockNSm" "GKnockYBg" "GKnockNBg" and the eight
// coloured marks "GCardBlackSm" .. "GCardOrangSm" with their "Bg" forms.
void addSpecialCards(ArtSheet& sheet);

} // namespace varko
