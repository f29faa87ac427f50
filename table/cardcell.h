#pragma once
// How big a card is drawn at a table scale and deck shape.

#include "tablescale.h"

namespace varko {

// Small keeps ready 69 x 94 bitmaps; Scaled and Large resample free-sized pictures to the cell.
enum class CardSizeMode { Small, Scaled, Large };

CardSizeMode CardSizeModeFor(double s);

// Wide faces are the program's own deck and the library decks drawn in the wide shape.
bool WideFacesOf(int deckStyle);

// The place one card takes on the table (picture plus frame), and the talon's extra x offset
// that centres narrow faces.
struct CardCell {
    CardSizeMode mode = CardSizeMode::Small;
    bool wideFaces = true;
    int width = 71;
    int height = 96;
    // A base length (scale it with TableScale::len).
    int narrowShift = 0;

    static CardCell of(const TableScale& scale, bool wideFaces);
};

inline constexpr int kSmallFaceWidth = 69;
inline constexpr int kSmallFaceHeight = 94;

} // namespace varko
