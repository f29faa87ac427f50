#pragma once
// The classic player's open-play choice (ComputeOpenPlayFigures and ChooseOpenPlayCard) over the
// solver's card sets: the same card, cheaply enough for the master to expect it of the opponent at
// every node of its tree. The figures count what each card keeps and could still make of the
// combinations; here those combinations are a table of card sets built once per declared set.

#include "expertplayout.h"

#include <array>
#include <vector>

namespace varko {

class RulePlayerModel {
  public:
    using Cards = SearchSolver::Cards;

    explicit RulePlayerModel(const ExpertPlayout& playout);

    // The card the classic player plays from `hand` (nine cards) while the talon lasts, having
    // seen the cards `seen` besides its hand (the finished tricks, the other side's cards it was
    // shown) and having declared `declared`: its lead when `led` is -1, otherwise its answer.
    int choose(Cards hand, Cards seen, const DeclaredSet& declared, int led);

  private:
    struct Combination {
        Cards cards = 0;
        int points = 0;
    };

    // The combinations a hand could still declare after `declared`.
    const std::vector<Combination>& declarable(const DeclaredSet& declared);
    static int valueOf(Cards hand, const std::vector<Combination>& combinations);

    const ExpertPlayout& m_playout;
    // Every card, in the order a sorted hand shows them from left to right.
    std::array<int, 32> m_handOrder{};
    DeclaredSet m_tableFor;
    std::vector<Combination> m_table;
    // The combinations of the table that need each card.
    std::array<std::vector<Combination>, 32> m_needing;
    bool m_tableBuilt = false;
    // Positions 1..n of the hand, kept between choices: a choice is made at every opponent node.
    std::vector<int> m_held;
};

} // namespace varko
