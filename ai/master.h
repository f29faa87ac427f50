#pragma once
// The master player: searches the open play instead of playing it out by a rule. It deals the cards
// its seat has not seen at random (the opponent's hand and the talon's order) again and again
// (mostly the deals that agree with what the opponent declared and exchanged at its leads), and on
// each deal walks every card it may play down one tree of the moves of both sides while the talon
// lasts, scoring the line by a quick playout whose closed play is solved exactly. Its own moves in
// the tree are chosen by their average over the deals, the opponent's by the quick policy on the
// hand dealt to it. The tree's nodes stand for what both sides have seen played, never for the
// hidden cards, so the master's choices in it cannot follow cards it could not know, and the
// talon's next card stays a matter of chance for both. The card with the best average over the
// deals is played. Once the talon is empty the exact card-play search decides. Declarations and the
// seven's exchange follow the classic computer player.

#include "engine.h"
#include "informationset.h"

#include <cstdint>
#include <functional>

namespace varko {

struct MasterOptions {
    // Decisions depend on the seed and on what the seat knows, never on earlier decisions.
    std::uint64_t seed = 1;
    // Walks down the tree per decision (one per card still in the race on each deal drawn); the
    // decision stops at whichever of the cap and the time budget comes first (the cap after a
    // whole deal, the budget after a whole round of deals), or as soon as a single card is left
    // in the race.
    int iterationCap = 1500;
    std::int64_t budgetMicroseconds = 110000;
    // A move of the root stops being walked once it trails the best on the same deals by this
    // many standard errors of the difference; 0 walks every move on every deal.
    double dropSigmas = 2.0;
    // Threads that walk deals side by side; a decision replays for the same number of threads.
    int threads = 1;
    // A monotonic clock in microseconds; without one only the cap counts, so that every decision
    // replays exactly.
    std::function<std::int64_t()> clockMicroseconds;
};

struct MasterDecision {
    // Hand position 1..9 of the card to play.
    int position = 0;
    int iterations = 0;
};

// The card to play from the view alone.
MasterDecision ChooseMasterPosition(const InformationSet& view, const MasterOptions& options);

// Takes seat 1's decisions at this turn (the classic declaration and exchange at a lead with nine
// cards) and returns the hand position to play, with the walks it took.
MasterDecision ChooseMasterMove(Engine& e, const MasterOptions& options);
int ChooseMasterCard(Engine& e, const MasterOptions& options);

} // namespace varko
