/*
 * Picks the card cell size and mode from the table scale and the deck's face width.
 */
#include "cardcell.h"

#include "rounding.h"

namespace varko {

// For example, s = 1.0 gives Small, s = 1.5 gives Scaled, and s = 2.0 or more gives Large.
CardSizeMode CardSizeModeFor(double s) {
    if (s < 1.3) {
        return CardSizeMode::Small;
    }
    return s < 2.0 ? CardSizeMode::Scaled : CardSizeMode::Large;
}

bool WideFacesOf(int deckStyle) {
    return deckStyle <= 27 || deckStyle == 40 || deckStyle == 45;
}

CardCell CardCell::of(const TableScale& scale, bool wideFaces) {
    CardCell c;
    c.mode = CardSizeModeFor(scale.s);
    c.wideFaces = wideFaces;
    switch (c.mode) {
    case CardSizeMode::Small:
        c.width = 71;
        c.height = 96;
        break;
    case CardSizeMode::Scaled:
        // At s = 1.5 a wide face gets Round(106.5) and a narrow one Round(91.5), each 144 high.
        c.width = Round((wideFaces ? 71 : 61) * scale.s);
        c.height = Round(96 * scale.s);
        break;
    case CardSizeMode::Large:
        c.width = wideFaces ? 146 : 126;
        c.height = 198;
        break;
    }
    // The 5-pixel shift applies only to narrow faces outside the small window.
    c.narrowShift = (wideFaces || scale.windowSize == kWindowSmall) ? 0 : 5;
    return c;
}

} // namespace varko
