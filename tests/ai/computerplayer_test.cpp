/*
 * Tests the computer player's choices against engine fixtures whose table log records flights,
 * pauses, says and forecasts. They cover the declaration priority, the exchange of the seven, the
 * first closed lead, the open-play figures and the choice made from them, the endgame search's
 * forecast, and whole seeded games. Several tests clear the table log before ChooseComputerCard,
 * so the counted lines come from the computer's move alone.
 */
#include "actions.h"
#include "combinations.h"
#include "computerplayer.h"
#include "dealflow.h"
#include "enginefixture.h"
#include "invariants.h"
#include "scripteddriver.h"

using namespace varko;
using namespace varko::test;

namespace {

// Sets the bit of each listed combination id; a repeated id sets the same bit again.
DeclaredSet ids(std::initializer_list<int> list) {
    DeclaredSet d;
    for (int id : list)
        d.set(id);
    return d;
}

int seq(int suit, Rank low, int length) {
    return SequenceId({suit, low, length});
}

class ComputerPlayer : public EngineFixture {
  protected:
    ComputerPlayerOptions options;

    // Seat 1 to lead its first card of the deal with the given nine cards.
    void seat1Leads(std::vector<std::string_view> seat1, std::string_view faceUp,
                    std::vector<std::string_view> seat2 = {}) {
        // Deals the given hands and face-up card, starts the game, and presses the first button,
        // so the session is waiting on seat 1's lead.
        layDeck(seat1, seat2, faceUp);
        startLocalGame(kSeatOpponent);
        OnFirstButton(engine); // To Begin
    }
};

} // namespace

TEST(ChooseDeclaration, PriorityOrder) {
    struct Row {
        const char* name;
        DeclaredSet possible;
        int chosen;
    };
    // Each row names the possible combination ids and the single id ChooseDeclaration must return;
    // an empty set returns 0.
    const Row rows[] = {
        {"nothing", {}, 0},
        {"jacks before the eight-card sequence", ids({5, 4, seq(2, Rank::Seven, 8)}), 5},
        {"aces before kings and queens", ids({2, 3, 4}), 4},
        {"five-card before six-card", ids({seq(1, Rank::Eight, 6), seq(3, Rank::Seven, 5)}),
         seq(3, Rank::Seven, 5)},
        {"six before seven", ids({seq(1, Rank::Seven, 7), seq(3, Rank::Seven, 6)}),
         seq(3, Rank::Seven, 6)},
        {"four-card before three-card", ids({seq(4, Rank::Queen, 3), seq(1, Rank::Seven, 4)}),
         seq(1, Rank::Seven, 4)},
        {"higher start before suit", ids({seq(4, Rank::Seven, 3), seq(1, Rank::Nine, 3)}),
         seq(1, Rank::Nine, 3)},
        {"same start: spades",
         ids({seq(1, Rank::Nine, 3), seq(4, Rank::Nine, 3), seq(3, Rank::Nine, 3)}),
         seq(4, Rank::Nine, 3)},
        {"marriage last", ids({1, seq(2, Rank::Seven, 3)}), seq(2, Rank::Seven, 3)},
        {"marriage alone", ids({1}), 1},
    };
    // The row's name goes into the failure message so that a broken rule is identified.
    for (const Row& r : rows)
        EXPECT_EQ(ChooseDeclaration(r.possible), r.chosen) << r.name;
}

TEST_F(ComputerPlayer, LeadWithoutCombinationDeclaresNothing) {
    seat1Leads({"7h", "9h", "Jd", "Kd", "8c", "10c", "Qs", "As", "9s"}, "Ad");
    // Clearing the log leaves only what the computer's lead logs.
    table.clear();
    const int position = ChooseComputerCard(engine, options);
    EXPECT_GE(position, 1);
    // No flight and no deal points show that nothing was declared.
    EXPECT_EQ(table.count("fly"), 0);
    EXPECT_EQ(session.DealPoints[1], 0);
}

TEST_F(ComputerPlayer, ExchangesTheSevenThenDeclaresFromTheNewHand) {
    // Clubs trump; the face-up jack completes four jacks once the seven is exchanged.
    seat1Leads({"7c", "Jh", "Jd", "Js", "8h", "10d", "Qs", "As", "9h"}, "Jc");
    table.clear();
    ChooseComputerCard(engine, options);
    // The face-up slot now holds the seven that was exchanged in, so the jack has joined the hand.
    EXPECT_EQ(session.deck(32).code, C("7c"));
    EXPECT_TRUE(session.Declared[1].test(kFourJacksId));
    EXPECT_EQ(session.DealPoints[1], 200);
    // The count stays at nine because the exchange swaps one card for one.
    EXPECT_EQ(session.HandCount[1], 9);
    // A jack flying back to hand 1 exactly once shows that the laid-out jacks return.
    EXPECT_EQ(table.count("fly Jh hand1"), 1) << "each jack laid out and returned";
    EXPECT_GE(table.count("pause 1000"), 2);
}

TEST_F(ComputerPlayer, KeepsTheSevenWhenItStartsTheChosenHeartsSequence) {
    seat1Leads({"7h", "8h", "9h", "Jd", "Kd", "8c", "10c", "Qs", "As"}, "Ah");
    ChooseComputerCard(engine, options);
    // The slot still holding the ace shows that the seven stayed in the hand.
    EXPECT_EQ(session.deck(32).code, C("Ah")) << "no exchange";
    EXPECT_TRUE(session.Declared[1].test(11));
    EXPECT_TRUE(HandHasCard(session.Hands[1], C("7h")));
}

TEST_F(ComputerPlayer, FirstClosedLeadPlaysASingletonOrTheHighestCard) {
    struct Row {
        const char* name;
        char trump;
        std::initializer_list<std::string_view> hand;
        const char* lead;
    };
    const Row rows[] = {
        {"singleton heart first",
         's',
         {"Kh", "9d", "7c", "8c", "9c", "7s", "8s", "9s", "10s"},
         "Kh"},
        {"no singleton: highest of the first suit",
         's',
         {"Kh", "10h", "9d", "Ad", "7c", "8c", "7s", "8s", "9s"},
         "10h"},
        {"trumps only", 'd', {"7d", "8d", "9d", "10d", "Jd", "Qd", "Kd", "Ad", "7h"}, "7h"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts from a fresh session, so no state from an earlier row leaks in.
        session = GameSession{};
        session.TableActive = true;
        session.Trump = trumpOf(r.trump);
        session.TalonPos = 33;
        session.NextSlot = 1;
        session.Leader = kSeatOpponent;
        session.Turn = TurnState::Seat1ToPlay;
        session.Hands[1] = makeHand(r.hand, session.Trump);
        // SortHand returns the count it sorted, which becomes HandCount.
        session.HandCount[1] = SortHand(session.Hands[1], session.Trump);
        // With every id from 1 through 121 marked declared, no declaration can change the lead.
        session.Declared[1].set(1); // nothing left to declare
        for (int id = 2; id <= 121; ++id)
            session.Declared[1].set(id);
        // The position is turned back into a card, so rows name cards whatever order sorting gave.
        EXPECT_EQ(session.Hands[1].card(ChooseComputerCard(engine, options)), C(r.lead));
    }
    // A hand of nine trumps, which no deal can produce, leads position 9.
    session.Trump = cp1251::kDiamonds;
    // This reuses the last row's session; the duplicate seven makes a hand that no legal deal
    // holds.
    session.Hands[1] =
        makeHand({"7d", "8d", "9d", "10d", "Jd", "Qd", "Kd", "Ad", "7d"}, session.Trump);
    session.HandCount[1] = 9;
    EXPECT_EQ(ChooseComputerCard(engine, options), 9);
}

TEST(ChooseOpenPlayCard, AnsweringRules) {
    const std::vector<int> held{1, 2, 3};
    struct Row {
        const char* name;
        std::array<int, 3> keep, potential, gain, loss;
        int chosen;
    };
    // Array index 0 is left unused and the rows fill positions 1 to 3. In "winner with the
    // greatest P", positions 2 and 3 win on gain 4, and 3 is chosen for its potential of 30 over
    // 10.
    const Row rows[] = {
        {"keeps a combination and wins", {0, 20, 20}, {5, 3, 9}, {3, 3, 3}, {0, 0, 0}, 3},
        {"every winner has P = 0: the first winner", {0, 0, 0}, {0, 0, 0}, {0, 4, 4}, {1, 0, 0}, 2},
        {"winner with the greatest P", {0, 0, 0}, {0, 10, 30}, {0, 4, 4}, {1, 0, 0}, 3},
        {"nothing wins: cheapest loss", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {12, 3, 5}, 2},
        {"nothing wins, every loss 40 or more", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {41, 40, 50}, 1},
        {"keeping the potential outweighs winning",
         {0, 0, 0},
         {80, 10, 0},
         {0, 5, 5},
         {1, 0, 0},
         1},
    };
    for (const Row& r : rows) {
        OpenPlayFigures f;
        for (int i = 0; i < 3; ++i) {
            f.keep[i + 1] = r.keep[i];
            f.potential[i + 1] = r.potential[i];
            f.gain[i + 1] = r.gain[i];
            f.loss[i + 1] = r.loss[i];
        }
        // The true flag asks for the answering rules; the lead below passes false.
        EXPECT_EQ(ChooseOpenPlayCard(f, held, true), r.chosen) << r.name;
    }
    OpenPlayFigures lead;
    // Worked lead: 10 times keep plus potential gives 20, 25 and 25, and the tie goes to the
    // first, position 2.
    lead.keep = {0, 2, 0, 1};
    lead.potential = {0, 0, 25, 15};
    EXPECT_EQ(ChooseOpenPlayCard(lead, held, false), 2)
        << "10 K + P: 20, 25, 25 -> first of the best";
}

TEST_F(ComputerPlayer, OpenPlayFiguresCountCombinationsKeptAndDrawn) {
    session.Trump = cp1251::kSpades;
    session.Hands[1] =
        makeHand({"Qs", "Ks", "7h", "8h", "10d", "Jd", "Qd", "Kd", "Ad"}, session.Trump);
    session.HandCount[1] = 9;
    session.TalonPos = 19;
    session.NextSlot = 2;
    session.Leader = kSeatUser;
    // The user's nine of diamonds lies in the first trick slot, and NextSlot 2 leaves seat 1 to
    // answer it.
    session.trickSlot(1) = HeldCard::of(C("9d"), session.Trump);
    const OpenPlayFigures f = ComputeOpenPlayFigures(session);
    const int queen = 1, sevenHearts = 3, aceDiamonds = 9;
    // Every sequence the diamonds allow counts: three of three cards, two of four, one of five.
    EXPECT_EQ(f.keep[sevenHearts], 20 + 3 * 20 + 2 * 50 + 100);
    EXPECT_EQ(f.keep[queen], 3 * 20 + 2 * 50 + 100) << "the marriage is lost";
    EXPECT_EQ(f.keep[aceDiamonds], 20 + 2 * 20 + 50);
    EXPECT_EQ(f.gain[aceDiamonds], 11);
    EXPECT_EQ(f.loss[sevenHearts], 1) << "a trick of no points still costs 1";
    EXPECT_EQ(f.gain[queen], 2) << "a trump beats a plain card";
    EXPECT_GT(f.potential[sevenHearts], 0);
}

TEST_F(ComputerPlayer, EndgameSearchShowsProgressAndForecast) {
    session.TableActive = true;
    session.Trump = cp1251::kHearts;
    session.TalonPos = 33;
    session.TrickNo = 9;
    session.Leader = kSeatOpponent;
    session.Turn = TurnState::Seat1ToPlay;
    session.Hands[1] = makeHand({"7h", "9h", "Ac", "Kc", "10d", "8d", "Qs", "7s"}, session.Trump);
    session.Hands[2] = makeHand({"8h", "Jh", "7c", "9c", "Ad", "Jd", "As", "10s"}, session.Trump);
    session.HandCount = {0, SortHand(session.Hands[1], session.Trump),
                         SortHand(session.Hands[2], session.Trump)};
    session.DealPoints = {0, 40, 30};
    options.forecast = true;
    const int position = ChooseComputerCard(engine, options);
    EXPECT_GE(position, 1);
    EXPECT_LE(position, 8);
    EXPECT_TRUE(table.contains("say1 IThink: 1/8"));
    ASSERT_EQ(table.count("forecast"), 1);
    // The forecast is the last line the table logged.
    const std::string forecast = table.log.back();
    // Seat 1's figure is read after the line's first nine characters, and seat 2's after the
    // colon.
    const int seat1 = std::stoi(forecast.substr(9));
    const int seat2 = std::stoi(forecast.substr(forecast.find(':') + 1));
    // Empty slots are skipped so that only cards actually held add their points.
    int inHands = 10; // and the last trick
    for (Seat seat : {1, 2})
        for (const HeldCard& c : session.Hands[seat].cards)
            if (!c.code.isEmpty())
                inHands += c.points;
    // Both forecasts together must account for every point: those already won, those still in the
    // hands, and the last trick's ten.
    EXPECT_EQ(seat1 + seat2, 40 + 30 + inHands) << forecast;
}

TEST(ComputerPlayerGames, PlaysLegallyAndBeatsRandomPlay) {
    int won = 0, lost = 0;
    // Forty seeded games; each seed fixes both the deal and the scripted opponent.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        GameSession session;
        SilentTable table;
        RecordingRecords records;
        EngineSettings settings;
        SeededRandom random(seed);
        Engine engine{session, table, records, settings, random};
        session.Slot = profileSlot(1);
        // Even seeds require overtrumping and odd ones don't, so the follow check runs under both
        // rules.
        session.OvertrumpRequired = seed % 2 == 0;
        StartDeal(engine, DealKind::NewGame);
        ScriptedDriver driver(engine, seed + 100);
        std::string failure;
        driver.seat1Player = [&] {
            // The computer only ever plays a card the follow rule allows.
            const int position = ChooseComputerCard(engine, {});
            ASSERT_GE(position, 1);
            ASSERT_LE(position, session.HandCount[1]);
            // FollowRuleBroken returning 0 means the chosen position obeys the follow rule.
            ASSERT_EQ(FollowRuleBroken(session, kSeatOpponent, position), 0);
            PlayCard(engine, kSeatOpponent, position);
        };
        driver.afterEachAction = [&] {
            // Only the first violation is kept, and only while a deal is in progress.
            if (failure.empty() && session.TableActive && !session.GameFinished)
                failure = invariantViolation(session);
        };
        driver.playGame();
        ASSERT_EQ(failure, "") << "seed " << seed;
        // Exactly one stored record shows that the game ran to its end.
        ASSERT_EQ(records.stored.size(), 1u);
        (records.stored[0].Total[2] < 0 ? won : lost)++;
    }
    // The computer must win more than three times as many games as it loses.
    EXPECT_GT(won, lost * 3) << "won " << won << " lost " << lost;
}
