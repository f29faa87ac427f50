#pragma once
// What the card-play search is asked and what it answers, as plain values.

#include "hand.h"

#include <array>
#include <cstdint>
#include <functional>

namespace varko {

inline constexpr int kSearchSlots = 9;

// Nine hand positions; an empty slot holds EmptyCard (its two numbers are then ignored).
using SearchHand = std::array<HeldCard, kSearchSlots>;

// Positions 1..9 of a session hand, as the search takes them.
SearchHand searchHandOf(const Hand& hand);

// The rest of a deal once the talon is empty, seen from the side to move.
struct SearchPosition {
    SearchHand mover{};
    SearchHand other{};
    // The card the other side has led in this trick; cleared when the mover leads.
    HeldCard table = HeldCard::cleared();
    char trump = cp1251::kSpades;
    // Running totals of the deal so far.
    std::int32_t moverTotal = 0;
    std::int32_t otherTotal = 0;
    // Progress is reported only by a top-level search, which the caller starts at depth 1.
    std::uint8_t depth = 1;
    // Restricts the answers tried to a few representative cards; switched on for long hands.
    bool pruning = false;
    // Whether a led trump must be beaten when the hand can beat it.
    bool overtrumpRequired = true;
};

struct SearchResult {
    // Hand position 1..9 of the card to play; 0 only when the mover has no card to play.
    int position = 0;
    // Totals at the end of the deal along the line the search expects.
    std::int32_t moverTotal = 0;
    std::int32_t otherTotal = 0;

    friend bool operator==(const SearchResult&, const SearchResult&) = default;
};

// What a search cost, added up over the searches it is handed to.
struct SearchStats {
    int searches = 0;
    // Positions the search visited: every lead and every answer it considered, the root included.
    std::int64_t nodes = 0;
};

// Called by a top-level search of seven or more cards before each card of the mover's hand, with
// the card's ordinal among the cards held (1..count) and the count, so that a long think can be
// shown as it goes.
using SearchProgress = std::function<void(int card, int count)>;

} // namespace varko
