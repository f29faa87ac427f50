/*
 * Checks how a deal and a game end. EndOfDeal adds deal points to the totals, chooses DealOver or
 * GameOver against the target, and sets the buttons; the first and second buttons then finish the
 * game and hand it to the records. The Scoring fixture rebuilds a bare session as it stands after
 * the last trick, so each row starts from the same state.
 */
#include "dealflow.h"
#include "enginefixture.h"
#include "scoring.h"
#include "wordkeys.h"

using namespace varko;
using namespace varko::test;

namespace {

class Scoring : public EngineFixture {
  protected:
    // The state right after the sixteenth trick was collected.
    void endDealWith(int total1, int total2, int deal1, int deal2, int target = 501) {
        session = GameSession{};
        session.TableActive = true;
        session.TargetPoints = target;
        session.Total = {0, total1, total2};
        session.DealPoints = {0, deal1, deal2};
        session.TrickNo = 17;
        session.TalonPos = 33;
        session.Leader = kSeatOpponent;
        table.clear();
        EndOfDeal(engine);
    }
};

} // namespace

TEST_F(Scoring, DealEndsAndTheGameEndsAtTheTarget) {
    struct Row {
        int total1, total2, deal1, deal2, target;
        TurnState turn;
        const char* sound;
    };
    // Worked rows: 400+80 against 430+70 is 480 : 500, short of 501, so DealOver, while 420+60
    // against 430+71 reaches 501 and ends the game. The sound follows the deal points alone: 80 >
    // 70 gives WKoBadX, 60 < 71 gives WKoGutX, and a tie gives none.
    const Row rows[] = {
        {400, 430, 80, 70, 501, TurnState::DealOver, "sound WKoBadX wait"},
        {400, 420, 75, 75, 501, TurnState::DealOver, nullptr}, // tie: no sound
        {420, 430, 60, 71, 501, TurnState::GameOver, "sound WKoGutX wait"},
        {450, 480, 60, 90, 501, TurnState::GameOver, "sound WKoGutX wait"},   // both pass
        {900, 930, 100, 70, 1001, TurnState::DealOver, "sound WKoBadX wait"}, // 1000 : 1000
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.total1 + r.deal1);
        endDealWith(r.total1, r.total2, r.deal1, r.deal2, r.target);
        EXPECT_EQ(session.Turn, r.turn);
        EXPECT_EQ(session.Total[1], r.total1 + r.deal1);
        EXPECT_EQ(session.Margin, r.total2 + r.deal2 - r.total1 - r.deal1);
        EXPECT_EQ(table.count("sound"), r.sound ? 1 : 0);
        if (r.sound) {
            EXPECT_TRUE(table.contains(r.sound));
        }
        EXPECT_EQ(session.Buttons[0].caption,
                  r.turn == TurnState::DealOver ? words::NextRound : words::ToSumUpOfGame);
        EXPECT_TRUE(session.Buttons[0].enabled);
        EXPECT_EQ(session.Buttons[1], (ButtonState{words::ExitToMenu, false, true}));
        EXPECT_EQ(session.NextFirstLeader, kSeatOpponent);
    }
}

TEST_F(Scoring, FinishingTurnsTotalsIntoTheResultAndHandsItToTheRecords) {
    struct Row {
        int total1, total2;
        const char* sound;
    };
    // Finishing replaces both totals with the signed difference. For example, 480 : 501 gives
    // Total[2] = 21 and Total[1] = -21, and the stored score of 1000 is recorded as 1021.
    const Row rows[] = {
        {480, 501, "sound WKoGood"}, {530, 510, "sound WKoBads"}, {505, 505, nullptr}};
    for (const Row& r : rows) {
        endDealWith(r.total1, r.total2, 0, 0);
        session.StoredScore = 1000;
        table.clear();
        OnFirstButton(engine); // To sum up of game
        EXPECT_TRUE(session.GameFinished);
        EXPECT_EQ(session.Total[2], r.total2 - r.total1);
        EXPECT_EQ(session.Total[1], r.total1 - r.total2);
        EXPECT_EQ(session.Margin, r.total2 - r.total1);
        EXPECT_EQ(table.count("sound"), r.sound ? 1 : 0);
        EXPECT_TRUE(table.contains("board2 = deal=_ total=" + std::to_string(r.total2 - r.total1) +
                                   " comb=_ final"));
        EXPECT_FALSE(session.Buttons[0].enabled);
        EXPECT_EQ(session.Buttons[1], (ButtonState{words::ExitToMenu, true, true}));

        records.stored.clear();
        OnSecondButton(engine);
        ASSERT_EQ(records.stored.size(), 1u);
        EXPECT_EQ(records.stored[0].NewStoredScore, 1000 + r.total2 - r.total1);
        EXPECT_FALSE(session.TableActive);
        EXPECT_TRUE(table.contains("menu screen"));
    }
}

TEST_F(Scoring, NetworkGamesWaitBeforeTheSummaryAndTheTournamentReportsTheResult) {
    session.LanGame = true;
    // endDealWith rebuilds the session, so LanGame has to be set again before this game end is
    // reached.
    endDealWith(0, 0, 0, 0); // reset, then a LAN host's game end
    session.LanGame = true;
    session.Total = {0, 490, 520};
    session.DealPoints = {0, 0, 0};
    table.clear();
    EndOfDeal(engine);
    EXPECT_TRUE(session.AwaitExit);
    // 520 passes the target, so the LAN game ends but waits with AwaitExit and a pause 1200 before
    // the summary.
    EXPECT_TRUE(table.contains("pause 1200"));
    EXPECT_EQ(session.Turn, TurnState::GameOver);

    session = GameSession{};
    session.TableActive = true;
    session.Tournament = true;
    session.TournamentSeat = 1;
    session.Total = {0, 380, 505};
    session.Turn = TurnState::GameOver;
    table.clear();
    FinishGame(engine);
    // The result message carries 505 - 380 = 125 and its negation, each right-aligned in five
    // characters after 'o', as the -7 and 7 example shows too.
    EXPECT_EQ(table.sent, (std::vector<std::string>{"xend", "o  125 -125"}));
    EXPECT_TRUE(table.contains("clocks stop"));
    EXPECT_EQ(ResultMessage(-7, 7), "o   -7    7");
}
