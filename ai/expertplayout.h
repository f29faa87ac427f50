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
    // The policy's answer of `hand` to the led card.
    int policyAnswer(SearchSolver::Cards hand, int led) const;
    // Best new combination the hand may declare, added to the side's points and declared set.
    void declare(SampledDeal& deal, int side) const;

    int pointsOf(int card) const { return m_points[card]; }
    bool beats(int answer, int led) const;
    int indexOf(CardCode card) const { return SearchSolver::cardIndex(card, m_trump); }
    CardCode codeOf(int card) const { return m_code[card]; }

  private:
    int policyLead(SearchSolver::Cards hand) const;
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
