/*
 * Tests the follow rule and how a deal moves through the engine's input handlers. CheckFollowRule
 * is checked row by row on positions built by answering, where 0 lets a card be played and any
 * other number is the rule the card would break. The DealFlow tests drive an engine on a recording
 * table with hovers, hand clicks and button presses. They then check the table log, the messages
 * sent, and the session's buttons, turn and deal counter, for both a local game and a LAN host and
 * client.
 */
#include "actions.h"
#include "dealflow.h"
#include "enginefixture.h"
#include "wordkeys.h"

using namespace varko;
using namespace varko::test;

namespace {

// Seat 1 has led `led`; seat 2 holds `hand`; the talon is empty unless said otherwise.
GameSession answering(char trump, std::string_view led,
                      std::initializer_list<std::string_view> hand, bool overtrump = true,
                      int talonPos = 33) {
    // Builds the position right after seat 1's lead. The led card sits in trick slot 1, and
    // NextSlot 2 with Seat2ToPlay makes seat 2 the one to answer; TalonPos 33 is the value the
    // rows treat as an empty talon, while 31 leaves cards in it.
    GameSession s;
    s.Trump = trumpOf(trump);
    s.OvertrumpRequired = overtrump;
    s.TalonPos = talonPos;
    s.Leader = s.TrickLeader = kSeatOpponent;
    s.trickSlot(1) = HeldCard::of(C(led), s.Trump);
    s.LedSuit = C(led).suit;
    s.NextSlot = 2;
    s.Turn = TurnState::Seat2ToPlay;
    s.Hands[2] = makeHand(hand, s.Trump);
    s.HandCount[2] = SortHand(s.Hands[2], s.Trump);
    return s;
}

} // namespace

TEST(CheckFollowRule, AnswersOnceTheTalonIsEmpty) {
    struct Row {
        const char* name;
        char trump;
        const char* led;
        std::initializer_list<std::string_view> hand;
        bool overtrump;
        int talonPos;
        // Each card's expected CheckFollowRule result. 0 allows the card; the rows use 1 for
        // leaving the led suit while holding it, 2 for a non-trump when a trump is required, and 3
        // for a trump that fails to beat a trump lead it could beat.
        std::vector<std::pair<const char*, int>> cards; // card -> rule broken
    };
    const Row rows[] = {
        {"talon not empty: anything goes", 's', "9h", {"7h", "Ac"}, true, 31, {{"Ac", 0}}},
        {"must follow suit",
         's',
         "9h",
         {"7h", "Kh", "Ac", "7s"},
         true,
         33,
         {{"7h", 0}, {"Kh", 0}, {"Ac", 1}, {"7s", 1}}},
        {"no suit: must trump, any trump",
         's',
         "9h",
         {"Ac", "7s", "As"},
         true,
         33,
         {{"Ac", 2}, {"7s", 0}, {"As", 0}}},
        {"neither: anything", 's', "9h", {"Ac", "Kd"}, true, 33, {{"Ac", 0}, {"Kd", 0}}},
        {"led trump queen: must beat with the ace",
         's',
         "Qs",
         {"8s", "As", "7h"},
         true,
         33,
         {{"8s", 3}, {"As", 0}, {"7h", 1}}},
        {"led trump queen: cannot beat, either trump",
         's',
         "Qs",
         {"8s", "7s"},
         true,
         33,
         {{"8s", 0}, {"7s", 0}}},
        {"overtrump off", 's', "Qs", {"8s", "As"}, false, 33, {{"8s", 0}, {"As", 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const GameSession s = answering(r.trump, r.led, r.hand, r.overtrump, r.talonPos);
        // Positions come from HandPositionOf because SortHand has reordered the hand, so the
        // listed order does not say where a card lies.
        for (auto [card, rule] : r.cards)
            EXPECT_EQ(CheckFollowRule(s, HandPositionOf(s.Hands[2], C(card))), rule) << card;
    }
    // Leading, no rule applies even with the talon empty.
    GameSession lead = answering('s', "9h", {"7h", "Ac"});
    // With the user as leader and NextSlot back at 1, the same hand is leading. The Ac, which
    // answering 9h gives rule 1, now returns 0.
    lead.Leader = kSeatUser;
    lead.NextSlot = 1;
    EXPECT_EQ(CheckFollowRule(lead, HandPositionOf(lead.Hands[2], C("Ac"))), 0);
}

class DealFlow : public EngineFixture {};

TEST_F(DealFlow, RefusedAndRightClicksNeverPlay) {
    session = answering('s', "9h", {"7h", "Ac"});
    session.TableActive = true;
    session.DealStarted = 2;
    session.Hands[1] = makeHand({"8h"}, session.Trump);
    session.HandCount[1] = 1;
    const int ace = HandPositionOf(session.Hands[2], C("Ac"));
    // The ace leaves hearts while 7h is held, so hover reports it unplayable and a left click only
    // logs the refusal sound.
    EXPECT_FALSE(OnHandHover(engine, ace));
    OnHandClick(engine, MouseButton::Left, ace);
    EXPECT_EQ(table.log, std::vector<std::string>{"sound WWrongs"});
    OnHandClick(engine, MouseButton::Right, ace);
    EXPECT_EQ(table.log.back(), "speak Ac");
    // Hand positions run from 1, so position 0 names no card and both cards stay in hand.
    OnHandClick(engine, MouseButton::Left, 0);
    EXPECT_EQ(session.HandCount[2], 2);
    EXPECT_TRUE(OnHandHover(engine, HandPositionOf(session.Hands[2], C("7h"))));
}

TEST_F(DealFlow, ButtonsFollowTheDealThroughALocalGame) {
    layDeck({"7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "Ah", "7d"},
            {"7c", "8c", "9c", "10c", "Jc", "Qc", "Kc", "Ac", "8d"}, "As");
    startLocalGame(kSeatOpponent);
    EXPECT_EQ(session.Buttons[0], (ButtonState{words::ToBegin, true, true}));
    EXPECT_EQ(session.Buttons[1], (ButtonState{words::ExitToMenu, false, true}));
    EXPECT_TRUE(table.contains("tick off"));
    OnHandClick(engine, MouseButton::Left, 1);
    EXPECT_EQ(session.HandCount[2], 9) << "no play before To Begin";

    // To Begin starts the deal with the opponent to lead, so Ok comes up disabled and the next
    // press must not change the turn.
    OnFirstButton(engine);
    EXPECT_EQ(session.DealStarted, 2);
    EXPECT_TRUE(table.contains("tick on"));
    EXPECT_EQ(session.Buttons[0], (ButtonState{words::Ok, false, true}));
    EXPECT_EQ(session.Buttons[1], (ButtonState{words::ReplaceTheSeven, false, true}));
    OnFirstButton(engine);
    EXPECT_EQ(session.Turn, TurnState::Seat1ToPlay) << "a disabled button does nothing";
}

// As host, starting a deal sends exactly one message of the 199-byte length EncodeDealMessage
// produces. Each later host action sends one more message, whose exact text is checked.
TEST_F(DealFlow, LanHostAnnouncesTheStartAndCollectsTricks) {
    session.LanGame = true;
    session.LanRole = 1;
    layDeck({"7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "Ah", "7d"},
            {"7c", "8c", "9c", "10c", "Jc", "Qc", "Kc", "Ac", "8d"}, "As");
    session.Slot = GameSlot::NewPlayer;
    StartDeal(engine, DealKind::NewGame);
    ASSERT_EQ(table.sent.size(), 1u);
    EXPECT_EQ(table.sent[0].size(), 199u);
    EXPECT_TRUE(table.contains("chat clear"));
    EXPECT_EQ(session.Turn, TurnState::Seat2ToPlay) << "the host's user leads the first deal";
    OnFirstButton(engine);
    EXPECT_EQ(table.sent.back(), "h-00");
    OnHandClick(engine, MouseButton::Left, 3);
    EXPECT_EQ(table.sent.back(), "hh30");
    table.clear();
    // The opponent's card completes the trick: Ok is enabled and a pause 800 is logged, and only
    // the first button then collects the trick and sends the next message.
    PlayCard(engine, kSeatOpponent, 1);
    EXPECT_EQ(table.log.back(), "button1 Ok on");
    EXPECT_TRUE(table.contains("pause 800"));
    OnFirstButton(engine);
    EXPECT_EQ(table.sent.back(), "xslt");
}

TEST_F(DealFlow, LanClientWaitsForTheHostAndCountsTheAwaitedDealOnce) {
    session.LanGame = true;
    session.LanRole = 2;
    session.Slot = GameSlot::NewPlayer;
    StartDeal(engine, DealKind::NewGame);
    EXPECT_TRUE(table.contains("waiting"));
    EXPECT_EQ(session.DealNo, 1);
    EXPECT_FALSE(session.Buttons[0].enabled);
    EXPECT_TRUE(table.sent.empty());

    // The host's deck arrives; the client does not shuffle and its opponent leads.
    for (int i = 1; i <= 32; ++i)
        session.deck(i) = HeldCard::of(pack()[i - 1], pack()[31].suit);
    // The client's own seat 2 takes deck cards 1 to 9 and seat 1 takes 10 to 18, the mirrored
    // split that ApplyDealMessage makes. The trump is the suit of the 32nd pack card.
    for (int i = 1; i <= 9; ++i) {
        session.Hands[2].at(i) = session.deck(i);
        session.Hands[1].at(i) = session.deck(9 + i);
    }
    const auto deckBefore = session.Deck;
    // This NextDeal takes up the awaited deal: DealNo stays 1, the deck is not reshuffled and the
    // host's seat leads. Only the following NextDeal counts as deal 2.
    StartDeal(engine, DealKind::NextDeal);
    EXPECT_EQ(session.DealNo, 1);
    EXPECT_EQ(session.Deck, deckBefore);
    EXPECT_EQ(session.Turn, TurnState::Seat1ToPlay);
    EXPECT_FALSE(session.Buttons[0].enabled) << "the host starts the deal";
    StartDeal(engine, DealKind::NextDeal);
    EXPECT_EQ(session.DealNo, 2);
}
