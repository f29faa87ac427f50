/*
 * Copies positions 1..9 of a session hand into search slots.
 */
#include "searchposition.h"

namespace varko {

SearchHand searchHandOf(const Hand& hand) {
    SearchHand out{};
    for (int p = 1; p <= kSearchSlots; ++p)
        out[p - 1] = hand.at(p);
    return out;
}

} // namespace varko
