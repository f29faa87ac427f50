// Whole games played by the scripted driver, with the invariants checked after every action.

#include "combinations.h"
#include "invariants.h"
#include "recordingtable.h"
#include "scripteddriver.h"
#include "startdeal.h"

#include <gtest/gtest.h>

using namespace varko;

namespace {

struct GameRun {
    int deals = 0;
    int declarations = 0;
    int exchanges = 0;
    std::string failure;
};

// Plays one whole game and returns the counts and the first failure. The driver's seed is derived
// from the deal seed so that its choices differ from the shuffle, and the stored counter seed % 7
// varies who leads the first deal.
GameRun playOneGame(std::uint64_t seed, bool exchange, bool overtrump, int target) {
    GameSession session;
    SilentTable table;
    RecordingRecords records;
    records.record.gameCounter = static_cast<int>(seed % 7);
    EngineSettings settings;
    SeededRandom random(seed);
    Engine engine{session, table, records, settings, random};

    session.Slot = profileSlot(1);
    session.Name[kSeatUser] = "Tester";
    session.ChangeTrumpSeven = exchange;
    session.OvertrumpRequired = overtrump;
    session.TargetPoints = target;
    StartDeal(engine, DealKind::NewGame);

    GameRun run;
    int checkedDeal = 0;
    ScriptedDriver driver(engine, seed * 7919 + 1);
    driver.afterEachAction = [&] {
        // Only the first failure is kept, so later actions cannot overwrite the message that
        // explains it.
        if (!run.failure.empty())
            return;
        if (session.TableActive && !session.GameFinished)
            run.failure = invariantViolation(session);
        const bool dealOver =
            session.Turn == TurnState::DealOver || session.Turn == TurnState::GameOver;
        // The hook runs after every action while Turn stays at DealOver, so each deal is checked
        // once per DealNo. Its points must total 150 plus the declared combinations, with TrickNo
        // 17 and TalonPos 33 showing that all tricks and the whole talon were played.
        if (dealOver && !session.GameFinished && checkedDeal != session.DealNo) {
            checkedDeal = session.DealNo;
            ++run.deals;
            const int declared =
                CombinationValue(session.Declared[1]) + CombinationValue(session.Declared[2]);
            run.declarations +=
                static_cast<int>(session.Declared[1].count() + session.Declared[2].count());
            if (session.DealPoints[1] + session.DealPoints[2] != 150 + declared)
                run.failure = "deal points do not add up to 150 + combinations";
            if (session.TrickNo != 17 || session.TalonPos != 33)
                run.failure = "deal ended early";
        }
        // A trump seven under the talon while TalonPos is at most 32 marks the game. The flag is
        // set, not added, so each game counts at most once.
        if (session.deck(32).code == CardCode('7', session.Trump) && session.TalonPos <= 32)
            run.exchanges = 1;
    };
    driver.playGame();
    if (run.failure.empty()) {
        if (records.stored.size() != 1)
            run.failure = "game did not reach the records";
        else {
            const GameSession& end = records.stored.front();
            // The run fails if the two end totals sum to more than zero or if Margin differs from
            // seat 2's total.
            if (std::max(end.Total[1] + end.Total[2], 0) != 0 || end.Margin != end.Total[2])
                run.failure = "final totals are not the signed difference";
            if (end.NewStoredScore != end.StoredScore + end.Total[2])
                run.failure = "stored score not updated by the result";
        }
    }
    return run;
}

} // namespace

TEST(WholeGames, ThousandSeededGamesKeepEveryInvariant) {
    struct Rules {
        bool exchange, overtrump;
        int target;
    };
    const Rules variants[] = {
        {true, true, 501}, {false, false, 501}, {true, false, 1001}, {false, true, 1001}};
    int deals = 0, declarations = 0, exchanges = 0;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        // seed % 4 cycles through the four rule variants, so each one gets 250 of the 1000 games.
        const Rules& r = variants[seed % 4];
        const GameRun run = playOneGame(seed, r.exchange, r.overtrump, r.target);
        ASSERT_EQ(run.failure, "") << "seed " << seed;
        deals += run.deals;
        declarations += run.declarations;
        exchanges += run.exchanges;
    }
    // The games must really exercise the rules they check.
    EXPECT_GT(deals, 3000);
    EXPECT_GT(declarations, 1000);
    EXPECT_GT(exchanges, 100);
}
