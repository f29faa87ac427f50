// The fast search must choose the same card and expect the same totals as the step-by-step one.
#include "search.h"
#include "searchliteral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

using namespace varko;

namespace {

// Cards dealt into random slots of both hands, with gaps, random trump, rule and totals.
SearchPosition randomEndgame(std::mt19937& rng, int n, bool leading, bool pruning) {
    std::array<CardCode, 32> deck = pack();
    std::shuffle(deck.begin(), deck.end(), rng);
    SearchPosition p;
    p.trump = SuitCharOfIndex(1 + static_cast<int>(rng() % 4));
    p.pruning = pruning;
    p.overtrumpRequired = rng() % 2 == 0;
    p.moverTotal = static_cast<std::int32_t>(rng() % 200);
    p.otherTotal = static_cast<std::int32_t>(rng() % 200);
    std::array<int, kSearchSlots> slots{};
    std::iota(slots.begin(), slots.end(), 0);
    int next = 0;
    const auto deal = [&](SearchHand& hand, int count) {
        std::shuffle(slots.begin(), slots.end(), rng);
        for (int i = 0; i < count; ++i)
            hand[slots[i]] = HeldCard::of(deck[next++], p.trump);
    };
    deal(p.mover, n);
    deal(p.other, leading ? n : n - 1);
    if (!leading)
        p.table = HeldCard::of(deck[next++], p.trump);
    return p;
}

} // namespace

// The step-by-step search costs about n!·(n-1)! lines without pruning: a few microseconds per
// position up to four cards, ~0.1 ms at five, ~1 ms at six, ~10-40 ms at seven and ~0.05-0.3 s
// at eight (with pruning). The counts keep the whole test near two seconds in an optimised build
// while every hand size and both sides of a trick are covered.
TEST(SearchCardPlay, AgreesWithTheStepByStepSearch) {
    const struct {
        int n;
        bool leading;
        int unpruned; // positions searched without pruning
        int pruned;   // and with it
    } rows[] = {
        {1, true, 100, 100}, {1, false, 100, 100}, {2, true, 300, 300}, {2, false, 300, 300},
        {3, true, 300, 300}, {3, false, 300, 300}, {4, true, 300, 300}, {4, false, 300, 300},
        {5, true, 100, 100}, {5, false, 200, 200}, {6, true, 30, 30},   {6, false, 60, 60},
        {7, true, 2, 2},     {7, false, 6, 6},     {8, true, 0, 1},     {8, false, 0, 4},
    };
    std::mt19937 rng(20240611);
    for (const auto& row : rows)
        for (const bool pruning : {false, true})
            for (int i = 0; i < (pruning ? row.pruned : row.unpruned); ++i) {
                const SearchPosition p = randomEndgame(rng, row.n, row.leading, pruning);
                const SearchResult expected = SearchCardPlayLiteral(p);
                const SearchResult actual = SearchCardPlay(p);
                ASSERT_EQ(actual, expected)
                    << row.n << " cards, " << (row.leading ? "leading" : "answering")
                    << (pruning ? ", pruning" : "") << ", case " << i;
            }
}
