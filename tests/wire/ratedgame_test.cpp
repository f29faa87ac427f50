/*
 * Checks the rating bookkeeping around one rated game: ProvisionalRecord, the record saved before
 * the game, and RatedRecord, which turns that provisional record into the final one. The
 * provisional record counts the game as played and lost by 400. RatedRecord gives the 400 back and
 * adds the real result, so it needs a record that already counts a game. A last test covers the
 * place bonus of a cycle and the rating text shown to the player.
 */
#include "ratedgame.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

// Builds a stored game from just the fields these tests set; R2 and the rest keep TQelGame's
// defaults.
TQelGame Record(qint64 kon, double rating, qint64 konL = 0, qint64 score = 0, qint64 best = 0,
                qint64 sessions = 0) {
    TQelGame g;
    g.Kon = kon;
    g.Rating = rating;
    g.KonL = konL;
    g.Score = score;
    g.Best = best;
    g.Sessions = sessions;
    return g;
}

TEST(RatedGame, ProvisionalRecordCountsTheGameAsLostByThePenalty) {
    const struct {
        TQelGame read;
        qint64 kon;
        double rating;
    } cases[] = {
        {Record(0, 0), 1, -399.95},
        // Mean 100 over 4 games: the fifth lost by 400 gives (400 - 400) / 5 + 5 / 20.
        {Record(4, 100.2, 3, 900), 5, 0.25},
    };
    for (const auto& c : cases) {
        // The stored rating is the mean result plus a twentieth of the game count, so 100.2 over 4
        // games is a mean of 100. The first case traces the same way from nothing: a mean of 0
        // over 0 games gives (0 - 400) / 1 + 1 / 20 = -399.95.
        const TQelGame saved = ProvisionalRecord(c.read);
        EXPECT_EQ(saved.Kon, c.kon);
        EXPECT_NEAR(saved.Rating, c.rating, 1e-9);
        // Both records of the running cycle, KonL and Score, start again at 0, while R2 is carried
        // through unchanged.
        EXPECT_EQ(saved.KonL, 0);
        EXPECT_EQ(saved.Score, 0);
        EXPECT_EQ(saved.R2, c.read.R2);
    }
}

TEST(RatedGame, RatedRecordTakesThePenaltyBackAndKeepsTheCycle) {
    const struct {
        const char* name;
        TQelGame readBack;
        qint64 cycleGames, result, newStored;
        double rating;
        qint64 konL, score, best, sessions;
    } cases[] = {
        {"first game", Record(1, -399.95), 0, 120, 120, 120.05, 1, 120, 0, 0},
        {"a loss", Record(1, -399.95), 0, -30, -30, -29.95, 1, -30, 0, 0},
        {"mid cycle", Record(5, 0.25, 0, 0, 700, 2), 3, 140, 1040, 108.25, 4, 1040, 700, 2},
        {"cycle closes with a best", Record(20, 1, 0, 0, 900, 0), 19, 100, 2500, 26, 0, 0, 2500, 1},
        {"cycle closes below the best", Record(20, 1, 0, 0, 3000, 4), 19, 100, 2500, 26, 0, 0, 3000,
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Traced for the mid-cycle case: 0.25 less 5 / 20 leaves a mean of 0 over 5 games. The
        // total of 0 gets the 400 back and the 140 result, 540 / 5 = 108, and adding 5 / 20 gives
        // 108.25.
        const auto saved = RatedRecord(c.readBack, c.cycleGames, c.result, c.newStored);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->Kon, c.readBack.Kon);
        EXPECT_NEAR(saved->Rating, c.rating, 1e-9);
        // KonL becomes cycleGames + 1 and Score becomes the new stored value. When cycleGames + 1
        // reaches 20 both go back to 0, Best takes the larger of itself and the new stored value,
        // and Sessions counts one more closed cycle.
        EXPECT_EQ(saved->KonL, c.konL);
        EXPECT_EQ(saved->Score, c.score);
        EXPECT_EQ(saved->Best, c.best);
        EXPECT_EQ(saved->Sessions, c.sessions);
    }
    // Without the provisional game there is nothing to take back and no count to divide by.
    EXPECT_FALSE(RatedRecord(Record(0, 0), 0, 120, 120));
}

TEST(RatedGame, BonusAndRatingText) {
    // Place 1 earns 25 and places 2 to 10 earn 10; 0, negative places and 11 earn nothing.
    const std::pair<qint64, qint64> bonuses[] = {{-1, 0}, {0, 0},   {1, 25},
                                                 {2, 10}, {10, 10}, {11, 0}};
    for (const auto& [place, bonus] : bonuses)
        EXPECT_EQ(CycleBonus(place), bonus) << place;

    // Three decimals after a comma, rounded, so 1.23456 prints as 1,235; a value that rounds to
    // zero loses its sign, so -0.0004 prints as 0,000.
    const std::pair<double, const char*> texts[] = {
        {12.5, "12,500"},    {7, "7,000"},          {0.0004, "0,000"},  {-0.0004, "0,000"},
        {120.05, "120,050"}, {-399.95, "-399,950"}, {1.23456, "1,235"},
    };
    for (const auto& [x, text] : texts)
        EXPECT_EQ(FormatRating(x), QString::fromLatin1(text)) << x;
}

} // namespace
} // namespace varko
