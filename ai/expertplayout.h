#pragma once
// One sampled deal played out from a trick of the open play to its end: both sides follow a quick
// policy while the talon lasts (leading low, taking tricks worth taking, declaring what they can),
// and the closed play is then solved exactly. Cards are the card-play solver's indices.

#include "gamesession.h"
#include "searchsolver.h"

#include <array>

namespace varko {

// A deal with every card placed, seen from the deciding seat: side 0 decides, side 1 opposes.
struct SampledDeal {
    std::array<SearchSolver::Cards, 2> hand{};
    // Draw order, first card first; the face-up card is last.
    std::array<int, GameSession::kDeckSize> talon{};
    int talonCount = 0;
    int talonNext = 0;
    std::array<int, 2> points{};
    std::array<DeclaredSet, 2> declared{};
};

class ExpertPlayout {
  public:
    ExpertPlayout(char trump, bool overtrumpRequired);

    // Side 0's points less side 1's at the end of the deal, after `leader` led `led` and the
    // other side answered `answer` (both still in their hands in `deal`).
    int afterTrick(SampledDeal deal, int leader, int led, int answer);
    // The policy's lead from `hand`, and its answer to the led card.
    int policyLead(SearchSolver::Cards hand) const;
    int policyAnswer(SearchSolver::Cards hand, int led) const;
    // Plays one trick of the open play: takes both cards out of the hands, scores them, lets the
    // winner and then the other side draw while the talon lasts, and lets the winner declare when
    // it leads with nine cards. Returns the winner, who leads next.
    int playTrick(SampledDeal& deal, int leader, int led, int answer) const;
    // Side 0's points less side 1's at the end of the deal, once the talon is empty and `leader`
    // is to lead: the closed play is solved exactly.
    int closedValue(SampledDeal deal, int leader);
    // Best new combination the hand may declare, added to the side's points and declared set.
    void declare(SampledDeal& deal, int side) const;

    int pointsOf(int card) const { return m_points[card]; }
    bool beats(int answer, int led) const;
    char trump() const { return m_trump; }
    int indexOf(CardCode card) const { return SearchSolver::cardIndex(card, m_trump); }
    CardCode codeOf(int card) const { return m_code[card]; }

  private:
    // What a card costs to give away: its points, its rank, and whether it is a trump or helps
    // towards a combination.
    int cost(SearchSolver::Cards hand, int card) const;
    int solveClosed(SearchSolver::Cards leader, SearchSolver::Cards other);

    char m_trump;
    int m_trumpSuit;
    SearchSolver m_solver;
    std::array<int, 32> m_points{};
    std::array<int, 32> m_natural{}; // Rank in sequence order
    std::array<CardCode, 32> m_code{};
};

} // namespace varko
