/*
 * Checks the card layer in isolation. Card codes convert to and from their two-byte form, and a
 * card's rank value and points depend on whether its suit is trump. Suits map to indexes 1 to 4
 * and back. Hands are sorted and queried over their numbered positions, and the sort order depends
 * on the trump suit.
 */
#include "testcards.h"

#include <gtest/gtest.h>

#include <set>

using namespace varko;
using namespace varko::test;

// Every pack card must be valid and distinct: 32 different byte strings. EmptyCard has its own
// marker, and bytes that do not form a card are rejected.
TEST(Card, PackHoldsEveryCardOnceWithItsCp1251Bytes) {
    std::set<std::string> seen;
    for (CardCode c : pack()) {
        ASSERT_TRUE(c.isPackCard());
        seen.insert(c.bytes());
    }
    EXPECT_EQ(seen.size(), 32u);
    EXPECT_EQ(CardCode(Rank::Queen, Suit::Spades).bytes(), "\xC4\xEF");
    EXPECT_EQ(CardCode(Rank::Ten, Suit::Diamonds).bytes(), "1\xE1");
    EXPECT_EQ(EmptyCard.bytes(), "##");
    EXPECT_EQ(CardCode::fromBytes("\xD2\xF7"), C("Ah"));
    EXPECT_FALSE(CardCode::fromBytes("x").isPackCard());
}

TEST(Card, RankValuesAndPointsFollowTrump) {
    struct Row {
        const char* card;
        int plainRank, trumpRank, plainPoints, trumpPoints;
    };
    // Only the nine and the jack change under trump: the nine goes from rank 3 and 0 points to
    // rank 9 and 13 points, and the jack from rank 4 and 1 point to rank 10 and 20 points.
    const Row rows[] = {
        {"7s", 1, 1, 0, 0}, {"8s", 2, 2, 0, 0}, {"9s", 3, 9, 0, 13},   {"Js", 4, 10, 1, 20},
        {"Qs", 5, 5, 2, 2}, {"Ks", 6, 6, 3, 3}, {"10s", 7, 7, 10, 10}, {"As", 8, 8, 11, 11},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.card);
        EXPECT_EQ(RankValueOf(C(r.card), cp1251::kHearts), r.plainRank);
        EXPECT_EQ(RankValueOf(C(r.card), cp1251::kSpades), r.trumpRank);
        EXPECT_EQ(CardPointsOf(C(r.card), cp1251::kHearts), r.plainPoints);
        EXPECT_EQ(CardPointsOf(C(r.card), cp1251::kSpades), r.trumpPoints);
    }
    // With clubs as trump, the three plain suits score 27 each (1+2+3+10+11), which makes 81, and
    // clubs scores 13+20+2+3+10+11 = 59, for 140 in total.
    int total = 0;
    for (CardCode c : pack())
        total += CardPointsOf(c, cp1251::kClubs);
    EXPECT_EQ(total, 140);
}

TEST(Card, SuitIndexRoundTrips) {
    const char suits[] = {cp1251::kHearts, cp1251::kDiamonds, cp1251::kClubs, cp1251::kSpades};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(SuitIndex(suits[i - 1]), i);
        EXPECT_EQ(SuitCharOfIndex(i), suits[i - 1]);
    }
    // A character that is not a suit maps to 0.
    EXPECT_EQ(SuitIndex('#'), 0);
}

// The trump suit sorts last in every row, and the order of the other suits changes with the trump.
// Within a suit, natural rank order holds: 7h sorts before Jh even when hearts are trump. SortHand
// returns the number of cards.
TEST(Hand, SortUsesTrumpDependentSuitOrderAndNaturalRanks) {
    struct Row {
        char trump;
        std::initializer_list<std::string_view> in;
        std::vector<std::string> out;
    };
    const Row rows[] = {
        {'h', {"7h", "Ac", "10d", "Qs", "Jh"}, {"Ac", "10d", "Qs", "7h", "Jh"}},
        {'s', {"7s", "Ac", "10d", "Qh", "Js"}, {"Qh", "Ac", "10d", "7s", "Js"}},
        {'c', {"7s", "Ac", "10d", "Qh", "Js"}, {"Qh", "7s", "Js", "10d", "Ac"}},
        {'d', {"7s", "Ac", "10d", "Qh", "Js"}, {"Ac", "Qh", "7s", "Js", "10d"}},
    };
    for (const Row& r : rows) {
        Hand h = makeHand(r.in, trumpOf(r.trump));
        EXPECT_EQ(SortHand(h, trumpOf(r.trump)), static_cast<int>(r.out.size()));
        EXPECT_EQ(names(h), r.out) << "trump " << r.trump;
    }
}

// Cards at positions 3 and 10 are moved down to positions 1 and 2 with their values unchanged, and
// positions 3..10 become empty. A full ten-card hand shows that the sort also reads position 10.
TEST(Hand, SortCompactsGapsKeepsValuesAndReadsTenthPosition) {
    const char trump = cp1251::kSpades;
    Hand h;
    h.at(3) = HeldCard::of(C("9s"), trump);
    h.at(10) = HeldCard::of(C("7h"), trump);
    EXPECT_EQ(SortHand(h, trump), 2);
    EXPECT_EQ(h.at(1).code, C("7h"));
    EXPECT_EQ(h.at(2), HeldCard::of(C("9s"), trump));
    EXPECT_EQ(h.at(2).rank, 9);
    for (int p = 3; p <= 10; ++p)
        EXPECT_EQ(h.at(p), HeldCard::empty());

    Hand none;
    EXPECT_EQ(SortHand(none, trump), 0);
    Hand ten = makeHand({"7c", "8c", "9c", "10c", "Jc", "Qc", "Kc", "Ac", "7d", "8d"}, trump);
    EXPECT_EQ(SortHand(ten, trump), 10);
    EXPECT_EQ(ten.card(1), C("7c"));
    EXPECT_EQ(ten.card(10), C("8d"));
}

// The queries search positions 1..9 only, so Ks at position 10 is not found.
TEST(Hand, QueriesLookAtFirstNinePositions) {
    const char trump = cp1251::kHearts;
    Hand h = makeHand({"9h", "Ac", "Jh"}, trump);
    EXPECT_TRUE(HandHasSuit(h, cp1251::kClubs));
    EXPECT_FALSE(HandHasSuit(h, cp1251::kSpades));
    EXPECT_EQ(HandPositionOf(h, C("Jh")), 3);
    EXPECT_EQ(HandPositionOf(h, C("Js")), 0);
    // The result is the trump rank: 10 for Jh, then 9 once Jh is removed, and 0 when the suit is
    // absent.
    EXPECT_EQ(HighestRankInSuit(h, trump), 10);
    h.at(3) = HeldCard::empty();
    EXPECT_EQ(HighestRankInSuit(h, trump), 9);
    EXPECT_EQ(HighestRankInSuit(h, cp1251::kSpades), 0);
    h.at(10) = HeldCard::of(C("Ks"), trump);
    EXPECT_FALSE(HandHasCard(h, C("Ks")));
}
