/*
 * Queries over a hand's positions, and the sort that keeps hands in table order. Suits are grouped
 * left to right in an order chosen by the trump, with the trump suit last, and cards run by rank
 * within a suit. SortHand also compacts the hand so that its cards fill positions 1..count, which
 * the queries on positions 1..9 rely on.
 */
#include "hand.h"

namespace varko {

bool HandHasSuit(const Hand& hand, char suitCh) {
    for (int p = 1; p <= 9; ++p)
        if (hand.at(p).code.suit == suitCh && !hand.at(p).code.isEmpty())
            return true;
    return false;
}

bool HandHasCard(const Hand& hand, CardCode card) {
    return HandPositionOf(hand, card) != 0;
}

int HandPositionOf(const Hand& hand, CardCode card) {
    int found = 0;
    // All nine positions are scanned and the last match is kept, so 0 means the card is not in the
    // hand.
    for (int p = 1; p <= 9; ++p)
        if (hand.card(p) == card)
            found = p;
    return found;
}

int HighestRankInSuit(const Hand& hand, char suitCh) {
    int best = 0;
    for (int p = 1; p <= 9; ++p) {
        const HeldCard& c = hand.at(p);
        if (!c.code.isEmpty() && c.code.suit == suitCh && c.rank > best)
            best = c.rank;
    }
    return best;
}

std::array<char, 4> SuitOrderFor(char trump) {
    using namespace cp1251;
    switch (trump) {
    case kClubs:
        return {kHearts, kSpades, kDiamonds, kClubs};
    case kDiamonds:
        return {kClubs, kHearts, kSpades, kDiamonds};
    case kHearts:
        return {kClubs, kDiamonds, kSpades, kHearts};
    default:
        return {kHearts, kClubs, kDiamonds, kSpades};
    }
}

int SortHand(Hand& hand, char trump) {
    // Place of each suit index in the hand order.
    std::array<int, 5> suitPlace{};
    const auto order = SuitOrderFor(trump);
    for (int i = 0; i < 4; ++i)
        suitPlace[SuitIndex(order[i])] = i;

    std::array<int, Hand::kPositions> keys{};
    Hand sorted;
    int count = 0;
    for (const HeldCard& c : hand.cards) {
        // Empty slots and codes that are not pack cards are dropped here, which is what compacts
        // the hand.
        if (!c.code.isPackCard())
            continue;
        // Key is the suit's place times kRankCount plus the rank. For example, with clubs as trump
        // a heart (place 0) sorts before any spade (place 1), whatever their ranks.
        const int key =
            suitPlace[SuitIndex(c.code.suit)] * kRankCount + static_cast<int>(c.code.rankOf());
        int i = count++;
        // This is an insertion sort: larger keys shift one place right, and equal keys keep their
        // arrival order.
        for (; i > 0 && keys[i - 1] > key; --i) {
            keys[i] = keys[i - 1];
            sorted.cards[i] = sorted.cards[i - 1];
        }
        keys[i] = key;
        sorted.cards[i] = c;
    }
    hand = sorted;
    return count;
}

} // namespace varko
