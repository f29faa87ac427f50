/*
 * Holds the follow-rule check and the slot queries the search uses. Every scan skips empty slots.
 * The highest and lowest position lookups step through values 1..10 and take the first slot
 * holding each value, so equal values go to the lowest position.
 */
#include "searchrules.h"

namespace varko {

namespace {
// RankValue runs from 1 (seven) to 10 (trump jack).
constexpr int kLowestValue = 1;
constexpr int kHighestValue = 10;

// Returns the first slot holding the suit at exactly this value, or 0 if none does.
int positionWithValue(const SearchHand& hand, char suitCh, int value) {
    for (int p = 1; p <= kSearchSlots; ++p) {
        const HeldCard& c = hand[p - 1];
        if (!c.code.isEmpty() && c.code.suit == suitCh && c.rank == value)
            return p;
    }
    return 0;
}
} // namespace

// The checks run in order: follow the led suit if it is held, otherwise trump if a trump is held.
// When trump was led and overtrumping is required, a hand able to beat it may not play lower. For
// example, against a led trump worth 5, with trumps worth 8 and 3 in hand, the 3 is refused.
bool IsEndgamePlayable(const SearchHand& hand, CardCode proposed, std::uint8_t proposedValue,
                       CardCode tableCard, std::uint8_t tableValue, char trump,
                       bool overtrumpRequired) {
    const char led = tableCard.suit;
    if (proposed.suit != led && searchHandHasSuit(hand, led))
        return false;
    if (proposed.suit != led && searchHandHasSuit(hand, trump) && proposed.suit != trump)
        return false;
    if (led == trump && overtrumpRequired && highestValueInSuit(hand, trump) > tableValue &&
        proposedValue < tableValue)
        return false;
    return true;
}

bool searchHandHasSuit(const SearchHand& hand, char suitCh) {
    for (const HeldCard& c : hand)
        if (!c.code.isEmpty() && c.code.suit == suitCh)
            return true;
    return false;
}

int searchHandPositionOf(const SearchHand& hand, CardCode card) {
    // Answering 0 for an empty code keeps it from matching an empty slot.
    if (card.isEmpty())
        return 0;
    for (int p = 1; p <= kSearchSlots; ++p)
        if (hand[p - 1].code == card)
            return p;
    return 0;
}

int highestPositionInSuit(const SearchHand& hand, char suitCh) {
    for (int v = kHighestValue; v >= kLowestValue; --v)
        if (const int p = positionWithValue(hand, suitCh, v))
            return p;
    return 0;
}

int lowestPositionInSuit(const SearchHand& hand, char suitCh) {
    for (int v = kLowestValue; v <= kHighestValue; ++v)
        if (const int p = positionWithValue(hand, suitCh, v))
            return p;
    return 0;
}

int highestValueInSuit(const SearchHand& hand, char suitCh) {
    int best = 0;
    for (const HeldCard& c : hand)
        if (!c.code.isEmpty() && c.code.suit == suitCh && c.rank > best)
            best = c.rank;
    return best;
}

int searchHandCount(const SearchHand& hand) {
    int n = 0;
    for (const HeldCard& c : hand)
        n += c.code.isEmpty() ? 0 : 1;
    return n;
}

} // namespace varko
