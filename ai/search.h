#pragma once
// The card-play search of the computer player once the talon is empty: plays the rest of the deal
// out for every card the side to move may choose and picks the one with the best point difference.
//
// It returns exactly what SearchCardPlayLiteral returns (the position and both totals, and the
// same progress calls) for every position, at a small fraction of its cost.

#include "searchposition.h"

namespace varko {

SearchResult SearchCardPlay(const SearchPosition& position, const SearchProgress& progress = {});
// The same, adding what the search cost to `stats`.
SearchResult SearchCardPlayCounted(const SearchPosition& position, const SearchProgress& progress,
                                   SearchStats& stats);

} // namespace varko
