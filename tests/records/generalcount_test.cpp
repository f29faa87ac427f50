/*
 * Checks the text written into a game's count panel: FormatHundredths rounds to two decimals with
 * a comma, and FillGeneralCount and TournamentCount turn a game's numbers into the TCount strings
 * for a local, a rated online and a tournament game.
 */
#include "generalcount.h"

#include <gtest/gtest.h>

using namespace varko;

namespace {

// One rounding case: the number, the field width and the exact text expected; PrintTo shows only
// the number, so a failing case is named by its input.
struct HundredthsCase {
    double x;
    int width;
    const char* text;
    friend void PrintTo(const HundredthsCase& c, std::ostream* os) { *os << c.x; }
};

class Hundredths : public testing::TestWithParam<HundredthsCase> {};

TEST_P(Hundredths, WritesTwoDecimalsWithAComma) {
    EXPECT_EQ(FormatHundredths(GetParam().x, GetParam().width), GetParam().text);
}

// A negative that rounds to zero is written without a sign (-0.004 gives "  0,00"), 0.735 goes up
// to 0,74, and a value wider than its field is written whole (1234.5 at width 4 gives seven
// characters).
INSTANTIATE_TEST_SUITE_P(
    Cases, Hundredths,
    testing::Values(HundredthsCase{0, 6, "  0,00"}, HundredthsCase{-0.004, 6, "  0,00"},
                    HundredthsCase{0.05, 6, "  0,05"}, HundredthsCase{-0.05, 6, " -0,05"},
                    HundredthsCase{0.725, 6, "  0,72"}, // 72.5: to even
                    HundredthsCase{0.735, 6, "  0,74"}, HundredthsCase{-12.5, 6, "-12,50"},
                    HundredthsCase{99.99, 6, " 99,99"}, HundredthsCase{-99.99, 6, "-99,99"},
                    HundredthsCase{1234.5, 4, "1234,50"}));

// The expected values follow a cycle of twenty: game 20 stays 20 and game 41 shows as 1; the total
// is stored score plus margin (380 + 100 = 480, 380 - 30 = 350); the new rating is (19 × 0.5 + 100
// / 20) / 20 = 0.725, written 0,72.
TEST(FillGeneralCount, LocalGameShowsTheCycleAndTheRatingSoFar) {
    CountInputs in;
    in.kon = 20;
    in.storedGames = 19;
    in.ratingMicro = 500'000;
    in.margin = 100;
    in.storedScore = 380;
    const TCount c = FillGeneralCount(in);
    EXPECT_EQ(c.Count_KonAll, "20");
    EXPECT_EQ(c.Count_KonCur, "20");
    EXPECT_EQ(c.Count_ScoBeg, "380");
    EXPECT_EQ(c.Count_ScoCur, "100");
    EXPECT_EQ(c.Count_ScoAll, "480");
    EXPECT_EQ(c.Count_ReiBeg, "  0,50");
    EXPECT_EQ(c.Count_ReiCur, "  0,72");
    in.kon = 41;
    in.margin = -30;
    EXPECT_EQ(FillGeneralCount(in).Count_KonCur, "1");
    EXPECT_EQ(FillGeneralCount(in).Count_ScoAll, "350");
}

// In the account's cycle the current game is the account's game number plus one (11 gives 12), the
// starting rating shows without decimals and the new one as "?".
TEST(FillGeneralCount, RatedOnlineGameCountsTheAccountsCycle) {
    CountInputs in;
    in.accountState = 3;
    in.kon = 7;
    in.accountGameNo = 11;
    in.accountRating = 1502.5;
    const TCount c = FillGeneralCount(in);
    EXPECT_EQ(c.Count_KonCur, "12");
    EXPECT_EQ(c.Count_ReiBeg, "1502");
    EXPECT_EQ(c.Count_ReiCur, "?");
}

TEST(FillGeneralCount, TournamentGame) {
    // The total is 250 + (-40) = 210, and 1710 appears as the starting rating.
    const TCount c = TournamentCount(3, -40, 250, 1710);
    EXPECT_EQ(c.Count_KonCur, "-");
    EXPECT_EQ(c.Count_ScoAll, "210");
    EXPECT_EQ(c.Count_ReiBeg, "1710");
    EXPECT_EQ(c.Count_ReiCur, "?");
}

} // namespace
