#pragma once
// Endgame positions for timing the card-play search: random deals from fixed seeds, cut at every
// moment the computer player searches (leading with 1-8 cards, answering with 1-9).

#include "searchposition.h"

#include <vector>

namespace varko::bench {

struct EndgameSet {
    bool leading = true;
    int cards = 0; // in the mover's hand
    std::vector<SearchPosition> positions;
};

// One set per moment, each of perSet positions; the same on every run and every platform.
std::vector<EndgameSet> endgameCorpus(int perSet);

} // namespace varko::bench
