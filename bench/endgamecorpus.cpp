#include "endgamecorpus.h"

#include <array>
#include <cstdint>
#include <random>
#include <utility>

namespace varko::bench {

namespace {

// Fisher-Yates on the raw generator: std::shuffle and the distributions differ between standard
// libraries, and the corpus must not.
void shuffleDeck(std::array<CardCode, 32>& deck, std::mt19937& rng) {
    for (int i = 31; i > 0; --i)
        std::swap(deck[i], deck[rng() % static_cast<std::uint32_t>(i + 1)]);
}

SearchHand sortedHand(const std::array<CardCode, 32>& deck, int from, int count, char trump) {
    Hand hand;
    for (int i = 0; i < count; ++i)
        hand.at(i + 1) = HeldCard::of(deck[from + i], trump);
    SortHand(hand, trump);
    return searchHandOf(hand);
}

// Seat 1 to move with the talon empty: both hands held, the rest of the pack already taken in
// tricks that went to either seat at random.
SearchPosition endgame(std::mt19937& rng, bool leading, int cards) {
    std::array<CardCode, 32> deck = pack();
    shuffleDeck(deck, rng);
    SearchPosition p;
    p.trump = deck[31].suit;
    p.pruning = cards >= 8;
    p.overtrumpRequired = true;
    const int otherCards = leading ? cards : cards - 1;
    p.mover = sortedHand(deck, 0, cards, p.trump);
    p.other = sortedHand(deck, cards, otherCards, p.trump);
    int next = cards + otherCards;
    if (!leading)
        p.table = HeldCard::of(deck[next++], p.trump);
    for (; next + 1 < 32; next += 2) {
        const int trick = CardPointsOf(deck[next], p.trump) + CardPointsOf(deck[next + 1], p.trump);
        (rng() % 2 == 0 ? p.moverTotal : p.otherTotal) += trick;
    }
    return p;
}

} // namespace

std::vector<EndgameSet> endgameCorpus(int perSet) {
    std::vector<EndgameSet> sets;
    for (const bool leading : {true, false})
        for (int cards = 1; cards <= (leading ? 8 : 9); ++cards) {
            EndgameSet set{leading, cards, {}};
            std::mt19937 rng(1000u + 10u * static_cast<unsigned>(cards) + (leading ? 1u : 0u));
            for (int i = 0; i < perSet; ++i)
                set.positions.push_back(endgame(rng, leading, cards));
            sets.push_back(std::move(set));
        }
    return sets;
}

} // namespace varko::bench
