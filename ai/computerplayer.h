#pragma once
// The computer player at seat 1: at its lead it may exchange the seven of trumps and declare a
// combination (through the engine's actions), then it chooses the card to play.

#include "engine.h"
#include "searchposition.h"

#include <array>
#include <vector>

namespace varko {

struct ComputerPlayerOptions {
    // Shows the totals the card-play search expects at the end of the deal.
    bool forecast = false;
    // When set, told what each card-play search cost.
    SearchStats* searchStats = nullptr;
};

// The combination seat 1 declares from the ids it could lay out now; 0 for none.
int ChooseDeclaration(const DeclaredSet& possible);

// Seat 1 about to lead with nine cards: exchanges the seven of trumps and declares the combination
// the classic rules choose, through the engine's actions.
void DeclareAtLead(Engine& e);

// Per-position figures of the open-play heuristic, exposed for tests.
struct OpenPlayFigures {
    std::array<int, 10> keep{};      // K(i)
    std::array<int, 10> potential{}; // P(i)
    std::array<int, 10> gain{};      // W(i), answering only
    std::array<int, 10> loss{};      // L(i), answering only
};
OpenPlayFigures ComputeOpenPlayFigures(const GameSession& s);
// The open-play choice among the held positions from their figures.
int ChooseOpenPlayCard(const OpenPlayFigures& f, const std::vector<int>& held, bool answering);

// Takes seat 1's decisions at this turn and returns the hand position to play (1..9).
int ChooseComputerCard(Engine& e, const ComputerPlayerOptions& options);

// One move of seat 1 on the main tick: choose, guard the position, and play it.
void PlayComputerTurn(Engine& e, const ComputerPlayerOptions& options);

} // namespace varko
