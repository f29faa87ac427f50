/*
 * Tests combination ids, their point values and name keys. EvaluateCombinations is given a hand,
 * the cards already in the exhibit area, the ids already declared and the trump suit. It returns
 * whether any layout is possible, which hand positions may be laid next, which kinds remain
 * possible, and whether the laid cards form a complete combination. ClassifyExhibit names a
 * finished layout or returns 0. The helpers turn short card lists into an exhibit area filled from
 * index 0, a set of declared ids, and the names of the offered positions 1..9.
 */
#include "combinations.h"
#include "testcards.h"

#include <gtest/gtest.h>

using namespace varko;
using namespace varko::test;

namespace {

const char kH = cp1251::kHearts, kS = cp1251::kSpades;

ExhibitArea laid(std::initializer_list<std::string_view> cards) {
    ExhibitArea ex{};
    int i = 0;
    for (auto c : cards)
        ex[i++] = C(c);
    return ex;
}

DeclaredSet ids(std::initializer_list<int> list) {
    DeclaredSet d;
    for (int id : list)
        d.set(id);
    return d;
}

std::vector<std::string> nextNames(const Hand& h, const CombinationEvaluation& e) {
    std::vector<std::string> out;
    for (int p = 1; p <= 9; ++p)
        if (e.nextCards.test(p))
            out.push_back(describe(h.card(p)));
    return out;
}

int seqId(int suit, Rank low, int length) {
    return SequenceId({suit, low, length});
}

} // namespace

TEST(CombinationIds, SequenceNumberingPointsAndNames) {
    EXPECT_EQ(seqId(1, Rank::Seven, 3), 11);
    EXPECT_EQ(seqId(1, Rank::Queen, 3), 16);
    EXPECT_EQ(seqId(1, Rank::Seven, 4), 17);
    EXPECT_EQ(seqId(1, Rank::Jack, 4), 21);
    EXPECT_EQ(seqId(2, Rank::Ten, 5), 55);
    EXPECT_EQ(seqId(3, Rank::Nine, 6), 88);
    EXPECT_EQ(seqId(4, Rank::Eight, 7), 120);
    EXPECT_EQ(seqId(4, Rank::Seven, 8), 121);
    int sequences = 0;
    for (int id = 0; id < 256; ++id) {
        if (!IsSequenceId(id))
            continue;
        ++sequences;
        EXPECT_EQ(SequenceId(SequenceOf(id)), id);
    }
    EXPECT_EQ(sequences, 84);
    EXPECT_EQ(CombinationPoints(kMarriageId), 20);
    EXPECT_EQ(CombinationPoints(kFourJacksId), 200);
    EXPECT_EQ(CombinationPoints(kFourAcesId), 100);
    EXPECT_EQ(CombinationPoints(13), 20);
    EXPECT_EQ(CombinationPoints(47), 50);
    EXPECT_EQ(CombinationPoints(121), 100);
    EXPECT_EQ(CombinationNameKey(121), "OneHundredAndEight");
    // Ids 1 and 5 are the marriage (20) and the four jacks (200), so this set scores 390.
    EXPECT_EQ(CombinationValue(ids({1, 5, 11, 17, 22})), 20 + 200 + 20 + 50 + 100);
}

// Only the trump queen is offered first, and once the marriage is declared nothing at all is
// possible. With the queen already laid, the king is offered next.
TEST(EvaluateCombinations, MarriageStartsWithQueenAndIsDeclaredOnce) {
    const Hand h = makeHand({"7c", "Qh", "Kh"}, kH);
    auto e = EvaluateCombinations(h, {}, {}, kH);
    EXPECT_TRUE(e.result);
    EXPECT_EQ(nextNames(h, e), std::vector<std::string>{"Qh"});
    EXPECT_TRUE(e.possibleKinds.test(kMarriageId));

    e = EvaluateCombinations(h, {}, ids({kMarriageId}), kH);
    EXPECT_FALSE(e.result);
    EXPECT_FALSE(e.possibleKinds.any());

    const Hand rest = makeHand({"7c", "Kh"}, kH);
    e = EvaluateCombinations(rest, laid({"Qh"}), {}, kH);
    EXPECT_EQ(nextNames(rest, e), std::vector<std::string>{"Kh"});
    EXPECT_TRUE(EvaluateCombinations(rest, laid({"Qh", "Kh"}), {}, kH).complete);
    // Not trumps: no marriage.
    EXPECT_FALSE(EvaluateCombinations(h, {}, {}, kS).result);
}

// Once the marriage is declared, trump Q-K laid is no longer complete, and the ace is offered to
// extend it into the queen-led run.
TEST(EvaluateCombinations, TrumpQueenKingAsSequenceStartAreNoMarriageOnceDeclared) {
    const Hand h = makeHand({"Ah"}, kH);
    EXPECT_TRUE(EvaluateCombinations(h, laid({"Qh", "Kh"}), {}, kH).complete);
    const auto e = EvaluateCombinations(h, laid({"Qh", "Kh"}), ids({kMarriageId}), kH);
    EXPECT_FALSE(e.complete);
    EXPECT_EQ(nextNames(h, e), std::vector<std::string>{"Ah"});
}

// Every ace and the trump queen are offered at the start. With two aces laid, the other two are
// offered in any order, and a full set already declared (id 4) is not complete.
TEST(EvaluateCombinations, FourOfAKindInAnyOrder) {
    const Hand h = makeHand({"Ah", "Ad", "Ac", "As", "Qh", "Kh"}, kH);
    auto e = EvaluateCombinations(h, {}, {}, kH);
    EXPECT_TRUE(e.possibleKinds.test(kFourAcesId));
    EXPECT_TRUE(e.possibleKinds.test(kMarriageId));
    EXPECT_EQ(nextNames(h, e), (std::vector<std::string>{"Ah", "Ad", "Ac", "As", "Qh"}));

    const Hand rest = makeHand({"Ah", "Ad"}, kH);
    e = EvaluateCombinations(rest, laid({"As", "Ac"}), {}, kH);
    EXPECT_EQ(nextNames(rest, e), (std::vector<std::string>{"Ah", "Ad"}));
    EXPECT_FALSE(e.complete);
    EXPECT_TRUE(EvaluateCombinations({}, laid({"Ac", "Ah", "As", "Ad"}), {}, kH).complete);
    EXPECT_FALSE(EvaluateCombinations({}, laid({"Ac", "Ah", "As", "Ad"}), ids({4}), kH).complete);
    // Once one combination is in the exhibit area the other cannot be started.
    e = EvaluateCombinations(makeHand({"Qh", "Kh", "Ad"}, kH), laid({"Ah"}), {}, kH);
    EXPECT_EQ(nextNames(makeHand({"Qh", "Kh", "Ad"}, kH), e), std::vector<std::string>{});
}

// Only the lowest card of each possible run is offered. With 7-8-9-10 held, 7s starts 7-8-9 or
// 7-10 and 8s starts 8-9-10. Without the ten only 7s remains.
TEST(EvaluateCombinations, SequencesStartAtLowestCardAndMayGrow) {
    const Hand h = makeHand({"7s", "8s", "9s", "10s"}, kH);
    auto e = EvaluateCombinations(h, {}, {}, kH);
    EXPECT_EQ(nextNames(h, e), (std::vector<std::string>{"7s", "8s"}));
    EXPECT_TRUE(e.possibleKinds.test(seqId(4, Rank::Seven, 3)));
    EXPECT_TRUE(e.possibleKinds.test(seqId(4, Rank::Eight, 3)));
    EXPECT_TRUE(e.possibleKinds.test(seqId(4, Rank::Seven, 4)));

    const Hand onlyTen = makeHand({"10s"}, kH);
    e = EvaluateCombinations(onlyTen, laid({"7s", "8s", "9s"}), {}, kH);
    EXPECT_TRUE(e.complete);
    EXPECT_EQ(nextNames(onlyTen, e), std::vector<std::string>{"10s"});

    const Hand noTen = makeHand({"7s", "8s", "9s"}, kH);
    e = EvaluateCombinations(noTen, {}, {}, kH);
    EXPECT_EQ(nextNames(noTen, e), std::vector<std::string>{"7s"});
    // Out of order is not a layout in progress.
    EXPECT_FALSE(EvaluateCombinations(makeHand({"9s"}, kH), laid({"8s", "7s"}), {}, kH).result);
}

// A declared run blocks a run of the same suit that shares a card and is no longer than itself.
// For example, 14 (10-J-Q) shares the ten with 17 (7-10), but 17 is longer and stays possible. 20
// (10-K) is just as long and blocks it.
TEST(EvaluateCombinations, DeclaredSequencesBlockOnlyOverlappingOnesAtMostAsLong) {
    // Every hearts sequence available; which of 7-8-9 (11) and 7-8-9-10 (17) stay possible.
    const Hand allHearts = makeHand({"7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "Ah"}, kS);
    struct Row {
        int declared;
        bool seq11, seq17;
    };
    const Row rows[] = {
        {11, false, true},  {12, false, true},  {13, false, true},  {14, true, true},
        {16, true, true},   {17, false, false}, {18, false, false}, {19, false, false},
        {20, true, false},  {21, true, true},   {22, false, false}, {25, true, false},
        {24, false, false}, {26, false, false}, {31, false, false}, {41, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.declared);
        const auto e = EvaluateCombinations(allHearts, {}, ids({r.declared}), kS);
        EXPECT_EQ(e.possibleKinds.test(11), r.seq11);
        EXPECT_EQ(e.possibleKinds.test(17), r.seq17);
    }
    // A blocked sequence is neither continued nor completed.
    const Hand rest = makeHand({"10h"}, kS);
    // With 7-8-9 declared, the same cards laid are not complete, and the ten is offered to reach
    // the longer 7-10.
    auto e = EvaluateCombinations(rest, laid({"7h", "8h", "9h"}), ids({11}), kS);
    EXPECT_FALSE(e.complete);
    EXPECT_EQ(nextNames(rest, e), std::vector<std::string>{"10h"});
    e = EvaluateCombinations(makeHand({}, kS), laid({"7h", "8h", "9h", "10h"}), ids({11}), kS);
    EXPECT_TRUE(e.complete);
}

// Declaring 7-8-9 blocks the overlapping 8-9-10 and 9-10-J but not 10-J-Q. Declaring J-A leaves
// 7-10 (no shared card) and 7-A (longer).
TEST(EvaluateCombinations, SpadesExamplesAfterDeclarations) {
    const Hand h = makeHand({"7s", "8s", "9s", "10s", "Js", "Qs", "Ks", "As"}, kH);
    auto e = EvaluateCombinations(h, {}, ids({seqId(4, Rank::Seven, 3)}), kH);
    EXPECT_FALSE(e.possibleKinds.test(seqId(4, Rank::Eight, 3)));
    EXPECT_FALSE(e.possibleKinds.test(seqId(4, Rank::Nine, 3)));
    EXPECT_TRUE(e.possibleKinds.test(seqId(4, Rank::Ten, 3)));
    EXPECT_TRUE(e.possibleKinds.test(seqId(4, Rank::Seven, 4)));
    e = EvaluateCombinations(h, {}, ids({seqId(4, Rank::Jack, 4)}), kH);
    EXPECT_TRUE(e.possibleKinds.test(seqId(4, Rank::Seven, 4)));
    EXPECT_TRUE(e.possibleKinds.test(seqId(4, Rank::Seven, 8)));
}

TEST(ClassifyExhibit, NamesTheLaidOutCombination) {
    struct Row {
        std::initializer_list<std::string_view> cards;
        int id;
    };
    // Four of a kind is recognised in any laid order. A non-trump queen and king, or a run with a
    // gap, classify as 0.
    const Row rows[] = {
        {{"Qh", "Kh"}, kMarriageId},
        {{"Qs", "Ks"}, 0},
        {{"Jh", "Js", "Jd", "Jc"}, kFourJacksId},
        {{"Kd", "Kh", "Kc", "Ks"}, kFourKingsId},
        {{"9c", "10c", "Jc"}, seqId(3, Rank::Nine, 3)},
        {{"Qh", "Kh", "Ah"}, seqId(1, Rank::Queen, 3)},
        {{"7d", "8d", "9d", "10d", "Jd", "Qd", "Kd", "Ad"}, seqId(2, Rank::Seven, 8)},
        {{"7d", "9d", "10d"}, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ClassifyExhibit(laid(r.cards), kH), r.id);
}
