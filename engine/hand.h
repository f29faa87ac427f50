#pragma once
// A seat's hand: up to ten positions, each a card with its RankValue and CardPoints.

#include "card.h"

#include <array>
#include <cstdint>

namespace varko {

// A card slot together with the two numbers the card carries in this deal.
struct HeldCard {
    CardCode code = EmptyCard;
    std::uint8_t rank = kEmptyValue;
    std::uint8_t points = kEmptyValue;

    static HeldCard empty() { return {}; }
    // An empty table slot, which keeps 0 for both numbers.
    static HeldCard cleared() { return {EmptyCard, 0, 0}; }
    static HeldCard of(CardCode code, char trump) {
        return {code, RankValueOf(code, trump), CardPointsOf(code, trump)};
    }
    friend bool operator==(const HeldCard&, const HeldCard&) = default;
};

// Positions are 1-based as in the game messages: 1..10 (the tenth is used only transiently).
struct Hand {
    static constexpr int kPositions = 10;
    std::array<HeldCard, kPositions> cards{};

    HeldCard& at(int position) { return cards[position - 1]; }
    const HeldCard& at(int position) const { return cards[position - 1]; }
    CardCode card(int position) const { return cards[position - 1].code; }

    friend bool operator==(const Hand&, const Hand&) = default;
};

// The queries look at positions 1..9, as the rules use them on sorted hands of at most nine cards.
bool HandHasSuit(const Hand& hand, char suitCh);
bool HandHasCard(const Hand& hand, CardCode card);
int HandPositionOf(const Hand& hand, CardCode card);
int HighestRankInSuit(const Hand& hand, char suitCh);

// Order of suits in a hand, left to right, for the trump character ('#' for none: spades order).
std::array<char, 4> SuitOrderFor(char trump);

// Sorts and compacts all ten positions; returns the number of cards.
int SortHand(Hand& hand, char trump);

} // namespace varko
