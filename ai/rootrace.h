#pragma once
// The master's moves at the root as a race over the deals drawn: each deal walks every move still
// running, and a move whose loss against the leader on the same deals is clearly more than chance
// is dropped, so that the walks go to the moves that are close. Most hands hold cards that no
// deal makes worth playing, and comparing moves on the same deals keeps the spread of their
// difference small, so they drop out after a few deals.

#include "searchsolver.h"

#include <array>
#include <vector>

namespace varko {

class RootRace {
  public:
    using Cards = SearchSolver::Cards;

    explicit RootRace(Cards moves) : m_running(moves) {}

    Cards running() const { return m_running; }
    // The value of `card` on the deal being walked (side 0's point difference at its end).
    void add(int card, int value);
    // After each deal: drops the running moves whose mean difference to the leader's, over the
    // deals both were walked on, exceeds `sigmas` standard errors of that mean. Nothing drops
    // before kFewestDeals deals, nor with `sigmas` 0.
    void endDeal(double sigmas);
    // The running move with the best mean (all of them were walked on the same deals), the
    // lowest card on a tie.
    int best() const;
    // Mean over the deals the move was walked on.
    double mean(int card) const;

    static constexpr int kFewestDeals = 8;

  private:
    Cards m_running;
    int m_deals = 0;
    std::array<std::vector<int>, 32> m_values;
};

} // namespace varko
