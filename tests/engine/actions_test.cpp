/*
 * Drives the engine through its handlers (button presses, hand clicks, PlayCard, exhibit calls) on
 * top of EngineFixture, then checks GameSession fields and what the recording table logged or
 * sent. Some tests lay a fixed deck and start a local game. Others write session fields directly
 * to put the game in the middle of a deal. The table log is compared in order, so the order in
 * which the engine redraws, flies and plays sounds is part of what is tested. FlightChecker
 * replaces the recording table for whole scripted games and checks each card flight against the
 * hand as it was last drawn.
 */
#include "actions.h"
#include "dealflow.h"
#include "enginefixture.h"
#include "presentation.h"
#include "scripteddriver.h"
#include "wordkeys.h"

#include <optional>
#include <set>

using namespace varko;
using namespace varko::test;

namespace {

// standardDeal must lay the deck before startLocalGame, and the first button press after that
// starts play. In these tests seat 2 is the user's hand (the pos(2, ...) clicks and the hand2 log
// lines).
class Actions : public EngineFixture {
  protected:
    // Seat 1: hearts 7..A and 7d; seat 2: clubs 7..A and 8d; spades face up (trump).
    void standardDeal(Seat leader) {
        layDeck({"7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "Ah", "7d"},
                {"7c", "8c", "9c", "10c", "Jc", "Qc", "Kc", "Ac", "8d"}, "As");
        startLocalGame(leader);
        OnFirstButton(engine); // To Begin
    }
};

} // namespace

// Each row sets up the final trick directly, with one card per hand. Points come from the card
// values checked in card_test. For example, row 1 scores 9s 13 + Js 20 = 33, row 3 scores Kc 3 +
// 10c 10 = 13, and row 5 scores As 11 + 9s 13 = 24.
TEST_F(Actions, TrickWinnerAndPoints) {
    struct Row {
        char trump;
        Seat leader;
        const char *led, *answer;
        Seat winner;
        int points;
    };
    const Row rows[] = {
        {'s', 1, "9s", "Js", 2, 33},  // trump nine led, trump jack beats it
        {'s', 1, "Ac", "7h", 1, 11},  // neither follows nor trumps
        {'s', 2, "Kc", "10c", 1, 13}, // plain ten beats king
        {'s', 2, "Ac", "7s", 1, 11},  // ruffed
        {'s', 1, "As", "9s", 2, 24},  // trump nine outranks trump ace
        {'h', 2, "Jh", "Ah", 2, 31},  // trump jack holds
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.led) + " " + r.answer);
        // The session is rebuilt for each row so that DealPoints, Leader and TrickNo from the
        // previous row cannot leak into the next.
        session = GameSession{};
        session.TableActive = true;
        session.Trump = trumpOf(r.trump);
        session.Hands[r.leader] = makeHand({r.led}, session.Trump);
        session.Hands[otherSeat(r.leader)] = makeHand({r.answer}, session.Trump);
        // Index 0 of HandCount is unused; seats are 1 and 2.
        session.HandCount = {0, 1, 1};
        session.Leader = session.TrickLeader = r.leader;
        session.Turn = r.leader == 1 ? TurnState::Seat1ToPlay : TurnState::Seat2ToPlay;
        // TrickNo 16 with an exhausted talon (TalonPos 33, as after the seventh draw below) makes
        // this the last trick, so TrickNo must become 17 once both cards are played.
        session.TrickNo = 16;
        session.TalonPos = 33;
        // Position 1 is the only card in each hand.
        PlayCard(engine, r.leader, 1);
        PlayCard(engine, otherSeat(r.leader), 1);
        EXPECT_EQ(session.Leader, r.winner);
        EXPECT_EQ(session.DealPoints[r.winner], r.points + 10); // the last trick adds 10
        EXPECT_EQ(session.DealPoints[otherSeat(r.winner)], 0);
        EXPECT_EQ(session.Turn, TurnState::TrickComplete);
        EXPECT_EQ(session.TrickNo, 17);
    }
}

TEST_F(Actions, PlayShowsFlightSoundAndPassesTurn) {
    standardDeal(kSeatUser);
    // The log is cleared so that only the effects of this one click are compared.
    table.clear();
    OnHandClick(engine, MouseButton::Left, pos(2, "Ac"));
    // The hand is redrawn without Ac before the flight is logged. The flight still names slot 8,
    // the place Ac held in the sorted nine-card hand before it left.
    const std::vector<std::string> expected = {
        "button2 ReplaceTheSeven off",
        "button1 Ok off",
        "hand2 7c 8c 9c 10c Jc Qc Kc 8d",
        "fly Ac hand2.8>trick2",
        "table -- Ac |",
        "sound WHodsDo wait",
        "board1 hand deal== total== comb==",
        "board2 nohand deal== total== comb==",
    };
    EXPECT_EQ(table.log, expected);
    EXPECT_EQ(session.Turn, TurnState::Seat1ToPlay);
    EXPECT_TRUE(table.sent.empty()) << "a local game sends nothing";

    // With flights off, the opponent's answer adds no second fly entry.
    settings.cardFlight = false;
    PlayCard(engine, kSeatOpponent, 1);
    EXPECT_EQ(table.count("fly"), 1);
    EXPECT_EQ(session.Leader, kSeatUser);
    // Once the trick is complete, button 1 becomes Ok so that the user can collect the cards.
    EXPECT_TRUE(table.contains("button1 Ok on"));
}

// Each trick is played and then collected with Ok. The winner draws the card at TalonPos and the
// loser the next one. The talon starts at 19 and grows by 2 per trick, so the seventh draw takes
// positions 31 and 32 and leaves TalonPos at 33. Position 32 is the face-up card, As.
TEST_F(Actions, CollectingDrawsWinnerFirstAndTheLoserOfTrickSevenTakesTheFaceUpCard) {
    standardDeal(kSeatUser);
    auto play = [&](Seat seat) {
        // Both seats always play their first hand position, so the loop works whichever seat
        // leads.
        if (seat == kSeatUser)
            OnHandClick(engine, MouseButton::Left, 1);
        else
            PlayCard(engine, kSeatOpponent, 1);
    };
    for (int trick = 1; trick <= 8; ++trick) {
        SCOPED_TRACE(trick);
        const Seat leader = session.Leader;
        play(leader);
        play(otherSeat(leader));
        ASSERT_EQ(session.Turn, TurnState::TrickComplete);
        const Seat winner = session.Leader;
        const int talonBefore = session.TalonPos;
        // Nothing is left to draw after the seventh trick.
        const CardCode winnerDraw = trick <= 7 ? session.deck(talonBefore).code : EmptyCard;
        const CardCode loserDraw = trick <= 7 ? session.deck(talonBefore + 1).code : EmptyCard;
        table.clear();
        OnFirstButton(engine); // Ok
        if (trick <= 7) {
            EXPECT_TRUE(HandHasCard(session.Hands[winner], winnerDraw));
            EXPECT_TRUE(HandHasCard(session.Hands[otherSeat(winner)], loserDraw));
            EXPECT_EQ(session.TalonPos, talonBefore + 2);
            EXPECT_EQ(session.HandCount[1], 9);
        } else {
            EXPECT_EQ(session.TalonPos, 33);
            // After the eighth trick no cards are drawn, so hands drop from 9 to 8 cards.
            EXPECT_EQ(session.HandCount[1], 8);
        }
        EXPECT_EQ(table.count("sound WKoloNo"), trick == 7 ? 1 : 0);
        if (trick == 7) {
            EXPECT_EQ(loserDraw, C("As"));
        }
        EXPECT_EQ(session.Turn, winner == 1 ? TurnState::Seat1ToPlay : TurnState::Seat2ToPlay);
    }
}

// The user holds 7s, the seven of the face-up trump suit. The button caption is ReplaceTheSeven in
// every row, and only its enabled state changes: it is on only when the rule is on and the user
// leads.
TEST_F(Actions, ExchangeOfTheSevenIsOfferedOnlyWhenAllowed) {
    struct Row {
        const char* name;
        bool rule;
        std::string_view faceUp;
        Seat leader;
        bool offered;
    };
    const Row rows[] = {
        {"allowed", true, "As", kSeatUser, true},
        {"rule off", false, "As", kSeatUser, false},
        {"seat 1 to lead", true, "As", kSeatOpponent, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        session = GameSession{};
        session.ChangeTrumpSeven = r.rule;
        layDeck({"7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "Ah", "7d"},
                {"7s", "8c", "9c", "10c", "Jc", "Qc", "Kc", "Ac", "8d"}, r.faceUp);
        startLocalGame(r.leader);
        OnFirstButton(engine);
        EXPECT_EQ(session.Buttons[1].caption, words::ReplaceTheSeven);
        EXPECT_EQ(session.Buttons[1].enabled, r.offered);
        EXPECT_EQ(ExchangeAllowed(session, kSeatUser), r.offered);
    }
    // Only the face-up card left in the talon.
    session.TalonPos = 32;
    session.Turn = TurnState::Seat2ToPlay;
    EXPECT_FALSE(ExchangeAllowed(session, kSeatUser));
}

// With spades as trump, 7s sorts into slot 9 of the user's hand. The exchange flies it to the
// face-up place and puts Js into the hand with trump values (rank 10, 20 points, as in card_test).
// The seven is stored at deck(32) with rank 1 and 0 points.
TEST_F(Actions, ExchangeTakesTheFaceUpCardAndLeavesTheSevenUnderTheTalon) {
    layDeck({"7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "Ah", "7d"},
            {"7s", "8c", "9c", "10c", "Jc", "Qc", "Kc", "Ac", "8d"}, "Js");
    startLocalGame(kSeatUser);
    OnFirstButton(engine);
    table.clear();
    OnSecondButton(engine);
    EXPECT_EQ(hand(2),
              (std::vector<std::string>{"8c", "9c", "10c", "Jc", "Qc", "Kc", "Ac", "8d", "Js"}));
    const HeldCard& jack = session.Hands[2].at(9);
    EXPECT_EQ(jack.rank, 10);
    EXPECT_EQ(jack.points, 20);
    EXPECT_EQ(session.deck(32), (HeldCard{C("7s"), 1, 0}));
    EXPECT_EQ(session.Trump, cp1251::kSpades);
    // The face-up card taken into the user's hand becomes the first known card.
    EXPECT_EQ(session.known(1), C("Js"));
    EXPECT_TRUE(table.contains("pause 500"));
    EXPECT_TRUE(table.contains("fly 7s hand2.9>turnedup"));
    EXPECT_FALSE(session.Buttons[1].enabled);
    EXPECT_FALSE(ExchangeAllowed(session, kSeatUser)) << "no second exchange";
}

// The first button cycles Exhibit, then Cancel (LayingOut), then Exhibit again. Laying the queen
// turns the caption to Cancel, and adding the king turns it to Declare. Each step is checked
// against the last entry of table.sent, because a LAN host sends every move.
TEST_F(Actions, DeclaringScoresOnceAndBlocksAnotherLayoutBeforeTheLead) {
    // Seat 2 holds the trump marriage and four aces.
    layDeck({"7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "7d", "8d"},
            {"7s", "Qs", "Ks", "Ah", "Ad", "Ac", "9c", "10c", "Jc"}, "As", {});
    // As is face up, so four aces are impossible: seat 2 has only the marriage here.
    session.LanGame = true; // a host, so moves are sent
    session.LanRole = 1;
    startLocalGame(kSeatUser);
    OnFirstButton(engine);
    ASSERT_EQ(session.Buttons[0].caption, words::ExhibitCombinations);
    ASSERT_TRUE(session.Buttons[0].enabled);

    // Cancel before laying anything: nothing returns, the layout is offered again.
    OnFirstButton(engine);
    EXPECT_EQ(session.Turn, TurnState::LayingOut);
    EXPECT_EQ(session.Buttons[0].caption, words::Cancel);
    OnFirstButton(engine);
    EXPECT_EQ(table.sent.back(), "hc00");
    EXPECT_EQ(session.Buttons[0].caption, words::ExhibitCombinations);

    OnFirstButton(engine);
    // A marriage can only start with the queen (see combinations_test), so clicking the king first
    // only plays the error sound and lays nothing.
    OnHandClick(engine, MouseButton::Left, pos(2, "Ks")); // the king cannot start it
    EXPECT_EQ(table.log.back(), "sound WWrongs");
    OnHandClick(engine, MouseButton::Left, pos(2, "Qs"));
    EXPECT_EQ(table.sent.back(), "hs80");
    EXPECT_EQ(session.Buttons[0].caption, words::Cancel);
    OnHandClick(engine, MouseButton::Left, pos(2, "Ks"));
    EXPECT_EQ(session.Buttons[0].caption, words::Declare);
    table.clear();
    OnFirstButton(engine);
    EXPECT_EQ(table.sent, std::vector<std::string>{"hm00"});
    EXPECT_TRUE(table.contains("say2 Marriage"));
    EXPECT_TRUE(table.contains("sound WPlMore wait"));
    EXPECT_TRUE(table.contains("pause 1000"));
    // A marriage is worth 20, the combination with id 1. DeclaredAtLead stores that id under the
    // current trick number.
    EXPECT_EQ(session.DealPoints[2], 20);
    EXPECT_TRUE(session.Declared[2].test(1));
    EXPECT_EQ(session.DeclaredAtLead[2][static_cast<std::size_t>(session.TrickNo)], 1);
    // Declaring returns the laid cards, so the hand is back to 9 cards and both cards enter the
    // known list in the order they were laid.
    EXPECT_EQ(session.HandCount[2], 9);
    EXPECT_EQ(session.known(1), C("Qs"));
    EXPECT_EQ(session.known(2), C("Ks"));
    EXPECT_EQ(session.Turn, TurnState::Seat2ToPlay);
    EXPECT_FALSE(session.Buttons[0].enabled);
    // The exchange is still offered after the declaration, and does not re-offer a layout.
    EXPECT_TRUE(session.Buttons[1].enabled);
    // The exchange stays available after the declaration. ExchangedAt records the trick, and the
    // layout button stays disabled.
    OnSecondButton(engine);
    EXPECT_EQ(table.sent.back(), "h700");
    EXPECT_EQ(session.ExchangedAt[2], session.TrickNo);
    EXPECT_FALSE(session.Buttons[0].enabled);
}

// Seat 1 lays all four jacks, so its hand drops from 5 cards to 1, and the four jacks score 200.
// Returning them restores the trump-dependent values: Jc is trump (rank 10, 20 points), while Jh
// keeps its plain rank 4 and 1 point.
TEST_F(Actions, ReturningAnExhibitRestoresTheCardsValues) {
    session.Trump = cp1251::kClubs;
    session.TableActive = true;
    session.Turn = TurnState::Seat1ToPlay;
    session.Hands[1] = makeHand({"Jh", "Jd", "Jc", "Js", "7h"}, session.Trump);
    session.HandCount[1] = 5;
    for (auto jack : {"Jh", "Jd", "Jc", "Js"})
        ExhibitCard(engine, kSeatOpponent, pos(1, jack));
    EXPECT_EQ(session.HandCount[1], 1);
    ScoreCombination(engine, kSeatOpponent);
    EXPECT_EQ(session.DealPoints[1], 200);
    EXPECT_EQ(session.KnownNext, 1) << "seat 1's cards are not the user's";
    ReturnExhibit(engine, kSeatOpponent, true);
    EXPECT_EQ(session.HandCount[1], 5);
    EXPECT_EQ(session.Hands[1].at(HandPositionOf(session.Hands[1], C("Jc"))),
              (HeldCard{C("Jc"), 10, 20}));
    EXPECT_EQ(session.Hands[1].at(HandPositionOf(session.Hands[1], C("Jh"))),
              (HeldCard{C("Jh"), 4, 1}));
    // The exhibit area's first slot is empty again after the return.
    EXPECT_TRUE(session.Exhibit[0].isEmpty());
    // With sound off each card laid or returned pauses 50 ms instead of the sound.
    settings.soundOn = false;
    table.clear();
    ExhibitCard(engine, kSeatOpponent, 1);
    ReturnExhibit(engine, kSeatOpponent, false);
    // One card laid plus one returned gives 2 × 50 = 100 ms.
    EXPECT_EQ(table.pausedMilliseconds, 100);
    EXPECT_EQ(table.count("sound"), 0);
}

// The user plays Qs, which is known entry 2. Entry 3 (Ks) moves up into slot 2, slot 3 empties,
// and KnownNext stays at 4.
TEST_F(Actions, KnownCardsForgetTheUsersPlayedCards) {
    session.known(1) = C("Js");
    session.known(2) = C("Qs");
    session.known(3) = C("Ks");
    session.KnownNext = 4;
    session.Trump = cp1251::kSpades;
    session.Leader = session.TrickLeader = kSeatUser;
    session.Turn = TurnState::Seat2ToPlay;
    session.Hands[2] = makeHand({"Qs"}, session.Trump);
    session.Hands[1] = makeHand({"7h"}, session.Trump);
    session.HandCount = {0, 1, 1};
    session.TalonPos = 33;
    session.TrickNo = 10;
    PlayCard(engine, kSeatUser, 1);
    PlayCard(engine, kSeatOpponent, 1);
    EXPECT_EQ(session.known(1), C("Js"));
    EXPECT_EQ(session.known(2), C("Ks"));
    EXPECT_TRUE(session.known(3).isEmpty());
    EXPECT_EQ(session.KnownNext, 4) << "the next entry never moves back";
}

namespace {

// Checks every flight that leaves or joins a hand against the hand as the table draws it: a card
// leaves from the slot it held in the drawing before it left, and arrives at the slot it holds in
// the next drawing of that hand.
class FlightChecker : public RecordingTable {
  public:
    std::vector<std::string> faults;
    std::set<std::string> seen;

    // Snapshots slots 1..count of the drawn hand. A pending arrival for this seat is checked
    // against that snapshot. The previous snapshot then moves to m_before, which flyCard uses: the
    // engine redraws a hand without a card before flying that card out.
    void drawHand(Seat seat, const Hand& hand, int count) override {
        std::vector<CardCode> cards;
        for (int p = 1; p <= count; ++p)
            cards.push_back(hand.card(p));
        if (m_arriving && m_arriving->to.seat == seat) {
            const CardPlace to = m_arriving->to;
            // Seat 1's cards from the talon fly face down to its first slot.
            const bool atSlot =
                m_arriving->card == kCardBack
                    ? to.index == 1
                    : to.index >= 1 && to.index <= count && cards[to.index - 1] == m_arriving->card;
            // The place's handCount must equal the number of cards drawn, or the slot index would
            // refer to another layout.
            if (to.handCount != count || !atSlot)
                fault("arrives at " + describePlace(to) + "/" + std::to_string(to.handCount),
                      m_arriving->card, cards);
            // Clearing the arrival keeps the next flyCard from reporting it as never drawn.
            m_arriving.reset();
        }
        m_before[seat] = m_shown[seat];
        m_shown[seat] = cards;
    }

    void flyCard(CardCode card, CardPlace from, CardPlace to) override {
        // A new flight while an arrival is still pending means that hand was not redrawn in
        // between.
        if (m_arriving)
            fault("never drawn after arriving", m_arriving->card, {});
        seen.insert(kind(from) + ">" + kind(to));
        if (from.kind == CardPlace::Kind::HandSlot) {
            const std::vector<CardCode>& held = m_before[from.seat];
            const bool atSlot =
                from.index >= 1 && from.index <= int(held.size()) && held[from.index - 1] == card;
            if (from.handCount != int(held.size()) || !atSlot)
                fault("leaves " + describePlace(from) + "/" + std::to_string(from.handCount), card,
                      held);
        }
        if (to.kind == CardPlace::Kind::HandSlot)
            m_arriving = Arrival{card, to};
    }

  protected:
    // The body is empty, so anything RecordingTable hands to write is dropped.
    void write(std::string) override {}

  private:
    struct Arrival {
        CardCode card;
        CardPlace to;
    };

    // Hand places are cut to five characters, so "hand2.8" becomes "hand2". Every exhibit place
    // maps to "exhibit" whatever its index, which keeps the set of flight kinds small.
    static std::string kind(CardPlace place) {
        if (place.kind == CardPlace::Kind::ExhibitPlace)
            return "exhibit";
        const std::string name = describePlace(place);
        return place.kind == CardPlace::Kind::HandSlot ? name.substr(0, 5) : name;
    }

    void fault(const std::string& what, CardCode card, const std::vector<CardCode>& hand) {
        std::string line = describe(card) + " " + what + " in";
        for (CardCode c : hand)
            line += " " + describe(c);
        faults.push_back(line);
    }

    // Indexed by seat; index 0 is unused.
    std::array<std::vector<CardCode>, 3> m_shown, m_before;
    std::optional<Arrival> m_arriving;
};

} // namespace

// Each of the 40 seeds plays a full scripted game with a fresh engine. Faults must be empty for
// every seed, and every kind listed here must appear in at least one seed.
TEST(Flights, EveryFlightLeavesAndReachesTheSlotOfTheHandAsDrawn) {
    // Every kind of flight that touches a hand, for both seats.
    const std::set<std::string> kinds = {
        "hand1>trick1",   "hand2>trick2",   "talon>hand1",    "talon>hand2",
        "turnedup>hand1", "turnedup>hand2", "hand1>turnedup", "hand2>turnedup",
        "hand1>exhibit",  "hand2>exhibit",  "exhibit>hand1",  "exhibit>hand2",
    };
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        GameSession session;
        FlightChecker table;
        RecordingRecords records;
        EngineSettings settings;
        SeededRandom random(seed);
        Engine engine{session, table, records, settings, random};
        session.Slot = profileSlot(1);
        // The exchange rule is on so that flights between a hand and the face-up place can happen.
        session.ChangeTrumpSeven = true;
        session.TargetPoints = 501;
        StartDeal(engine, DealKind::NewGame);
        ScriptedDriver(engine, seed).playGame();
        ASSERT_EQ(table.faults, std::vector<std::string>{});
        seen.insert(table.seen.begin(), table.seen.end());
    }
    for (const std::string& k : kinds)
        EXPECT_TRUE(seen.count(k)) << k << " never flew";
}
