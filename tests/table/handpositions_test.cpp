#include "handpositions.h"

#include <gtest/gtest.h>
#include <vector>

namespace varko {
namespace {

std::vector<int> offsets(int width, int n, int cellWidth) {
    HandOffsets x{};
    ComputeHandPositions(0, width, n, cellWidth, x);
    return std::vector<int>(x.begin(), x.begin() + n);
}

TEST(ComputeHandPositions, CentredWhenTheyFitOverlappingOtherwise) {
    struct Case {
        int width, n, cell;
        std::vector<int> x;
    };
    const std::vector<Case> cases = {
        // 420 / 10 = 42 < 74: d = 32, step = Trunc(42 - 32 / 9) = 38; the last card ends at 413.
        {420, 10, 71, {0, 38, 76, 114, 152, 190, 228, 266, 304, 342}},
        // 84 >= 74: mid = 210, X = Round(210 - 185 + (i - 1) 74).
        {420, 5, 71, {25, 99, 173, 247, 321}},
        {420, 1, 71, {173}},
        // 70 >= 70 exactly fits side by side: 210 - 210 + (i - 1) 70.
        {420, 6, 67, {0, 70, 140, 210, 280, 350}},
        // half-even in the centred row: 130.5 -> 130, 225.5 -> 226, 320.5 -> 320
        {546, 3, 92, {130, 226, 320}},
        // A card wider than the place has nothing to overlap.
        {50, 1, 71, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " / " << c.n);
        EXPECT_EQ(offsets(c.width, c.n, c.cell), c.x);
    }
}

TEST(ComputeHandPositions, NoCardsKeepsTheOffsetsAndFewerCardsClearTheRest) {
    HandOffsets x{};
    ComputeHandPositions(0, 420, 10, 71, x);
    const HandOffsets ten = x;
    ComputeHandPositions(0, 420, 0, 71, x);
    EXPECT_EQ(x, ten);
    ComputeHandPositions(0, 420, 2, 71, x);
    EXPECT_EQ(x[2], 0);
    EXPECT_EQ(x[9], 0);
}

TEST(HandPositionAt, OnlyVisibleStripsCountAndEmptiedSlotsNeverHit) {
    const CardCode a = cardFromShortName("7h");
    const CardCode b = cardFromShortName("Ah");
    HandOffsets x{};
    ComputeHandPositions(0, 420, 10, 71, x); // 0, 38, ..., 342
    std::vector<CardCode> ten(10, a);
    ten[4] = EmptyCard; // slot 5 at 152..189
    struct Case {
        int x;
        int slot;
    };
    const Case cases[] = {
        {-1, 0},  {0, 1},   {37, 1},  {38, 2},   {151, 4},  {152, 0},
        {189, 0}, {190, 6}, {341, 9}, {342, 10}, {412, 10}, {413, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HandPositionAt(c.x, ten, x, 10, 71), c.slot) << c.x;
    }

    // Side by side the gap of 3 pixels belongs to the card on its left.
    ComputeHandPositions(0, 420, 5, 71, x); // 25, 99, 173, 247, 321
    const std::vector<CardCode> five{a, b, a, b, a};
    EXPECT_EQ(HandPositionAt(24, five, x, 5, 71), 0);
    EXPECT_EQ(HandPositionAt(96, five, x, 5, 71), 1);
    EXPECT_EQ(HandPositionAt(98, five, x, 5, 71), 1);
    EXPECT_EQ(HandPositionAt(391, five, x, 5, 71), 5);
    EXPECT_EQ(HandPositionAt(392, five, x, 5, 71), 0);
}

TEST(HandPositionAt, WhereStripsOverlapTheLastHitWins) {
    // Offsets out of order (as a caller could leave them) make two strips cover x = 50.
    HandOffsets x{};
    x[0] = 0;
    x[1] = 100;
    x[2] = 40;
    const CardCode c = cardFromShortName("Ks");
    const std::vector<CardCode> three(3, c);
    EXPECT_EQ(HandPositionAt(50, three, x, 3, 71), 3);
    EXPECT_EQ(HandPositionAt(20, three, x, 3, 71), 1);
}

} // namespace
} // namespace varko
