#pragma once
// The expert player: decides from what its seat may know (an InformationSet) by sampling the
// unseen cards into the opponent's hand and the talon, playing every card it may play out on each
// sample, and choosing the card with the best average point difference at the end of the deal.
// Once the talon is empty nothing is hidden any more and the card-play search decides exactly.
// Declarations and the seven's exchange follow the classic computer player.

#include "engine.h"
#include "informationset.h"

#include <cstdint>
#include <functional>

namespace varko {

struct ExpertOptions {
    // Decisions depend on the seed and on what the seat knows, never on earlier decisions.
    std::uint64_t seed = 1;
    // Samples of the hidden cards per decision; the decision stops at whichever of the cap and the
    // time budget comes first.
    int sampleCap = 24;
    std::int64_t budgetMicroseconds = 150000;
    // A monotonic clock in microseconds; without one only the cap counts, so that every decision
    // replays exactly.
    std::function<std::int64_t()> clockMicroseconds;
};

struct ExpertDecision {
    // Hand position 1..9 of the card to play.
    int position = 0;
    int samples = 0;
};

// The card to play from the view alone.
ExpertDecision ChooseExpertPosition(const InformationSet& view, const ExpertOptions& options);

// Takes seat 1's decisions at this turn (the classic declaration and exchange at a lead with nine
// cards) and returns the hand position to play.
int ChooseExpertCard(Engine& e, const ExpertOptions& options);

} // namespace varko
