#pragma once
// The exact solver behind SearchCardPlay: the points the side to move can collect from a position
// to the end of the deal, under the same move rules (follow rules and the optional pruning of
// answers) as the step-by-step search, found by alpha-beta with a table of bounds per position.

#include "card.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace varko {

class SearchSolver {
  public:
    // One bit per card: suit index (0..3) times 8 plus the card's place in its suit's RankValue
    // order, so that a higher bit of a suit beats a lower one and neighbours in that order are
    // neighbouring bits.
    using Cards = std::uint32_t;
    static constexpr Cards bit(int index) { return Cards{1} << index; }
    // The index of the `n`th card of `cards` (0 for the lowest).
    static int nthCard(Cards cards, int n) {
        for (; n > 0; --n)
            cards &= cards - 1;
        return std::countr_zero(cards);
    }
    static int cardIndex(CardCode card, char trump);

    SearchSolver(int trumpSuit, bool pruning, bool overtrumpRequired, int cardsInHands);

    // Card points still to be collected, with the last trick's bonus.
    int remainingPoints(Cards mover, Cards other, int table) const;
    // The answers the rules let the hand try to the table card.
    Cards answers(Cards hand, int table) const;

    // Points the mover collects to the end of the deal after leading the card, or after answering
    // the table card with it. Fail-soft: exact when strictly inside (alpha, beta), otherwise a
    // bound on the same side of the window.
    int afterLead(Cards mover, Cards other, int card, int remaining, int alpha, int beta);
    int afterAnswer(Cards mover, Cards leader, int table, int card, int remaining, int alpha,
                    int beta);

    // Leads and answers visited so far.
    std::int64_t nodes() const { return m_nodes; }

  private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint8_t lower = 0;
        std::uint8_t upper = 0;
        std::int8_t move = -1;
    };

    int lead(Cards mover, Cards other, int remaining, int alpha, int beta);
    int answer(Cards mover, Cards leader, int table, int remaining, int alpha, int beta);
    bool beats(int card, int table) const;
    Entry& slot(std::uint64_t key);
    // The best value over the moves at a position of the table of results, probing and filling
    // the table; after(card, alpha, beta) plays a move out. `firstMoves` are tried before the
    // others (after the move the table remembers as best).
    template <typename After>
    int bestMove(Cards moves, Cards firstMoves, std::uint64_t key, int alpha, int beta,
                 After after);
    // Move ordering, which alone decides how much of the tree alpha-beta cuts off: answers that
    // take the trick first (cheapest first), and leads of a suit's highest card while it beats
    // every card of that suit the other side holds.
    Cards winners(Cards moves, int table) const;
    Cards topCards(Cards mover, Cards other) const;
    static void store(Entry& e, std::uint64_t key, int value, int alpha, int beta, int move);

    Cards m_trumpCards;
    bool m_pruning;
    bool m_overtrumpRequired;
    std::array<int, 32> m_points{};
    // Cards worth the same points as the card just below them in their suit.
    Cards m_samePointsAsBelow = 0;
    std::vector<Entry> m_table;
    int m_tableShift;
    std::int64_t m_nodes = 0;
};

} // namespace varko
