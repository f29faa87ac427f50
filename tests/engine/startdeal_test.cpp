/*
 * Checks how StartDeal and StartGame set up play. The DeckOrder fixture fixes the shuffle, so
 * dealt hands, trump, card values, talon position and log lines can be asserted exactly. Further
 * tests cover who leads for a stored game counter, what each kind of slot loads from its record,
 * the deal message's layout and refusals, the order of board and counter output, and that
 * StartGame seats a game from its setup alone.
 */
#include "dealmessage.h"
#include "enginefixture.h"

using namespace varko;
using namespace varko::test;

class StartDealTest : public EngineFixture {};

TEST_F(StartDealTest, DealsNineEachAndValuesTheDeckUnderTheTrump) {
    layDeck({"7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "Ah", "7d"},
            {"7c", "8c", "9c", "10c", "Qc", "Kc", "Ac", "8d", "9s"}, "Jc");
    startLocalGame(kSeatUser);
    // The face-up Jc makes clubs trump and ends the deck at position 32. With 18 cards dealt, the
    // talon starts at 19 and the log shows 14 cards with the Jc.
    EXPECT_EQ(session.Trump, cp1251::kClubs);
    EXPECT_EQ(session.deck(32), (HeldCard{C("Jc"), 10, 20}));
    EXPECT_EQ(session.deck(18), (HeldCard{C("9s"), 3, 0}));
    EXPECT_EQ(session.HandCount[1], 9);
    // SortHand puts the off-suit 9s and 8d before the trump clubs.
    EXPECT_EQ(hand(2),
              (std::vector<std::string>{"9s", "8d", "7c", "8c", "9c", "10c", "Qc", "Kc", "Ac"}));
    EXPECT_EQ(session.TalonPos, 19);
    EXPECT_EQ(session.Name[1], "PC");
    EXPECT_EQ(session.Name[2], "Ann");
    EXPECT_EQ(session.Kon, 1);
    EXPECT_TRUE(table.contains("sound WTasoKo wait"));
    EXPECT_TRUE(table.contains("counter 1 game 1/20"));
    EXPECT_TRUE(table.contains("talon 14 Jc"));

    // The nine of its own suit under the talon is the trump nine.
    layDeck({"7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "Ah", "7d"},
            {"7c", "8c", "10c", "Jc", "Qc", "Kc", "Ac", "8d", "9s"}, "9c");
    StartDeal(engine, DealKind::NextDeal);
    // The trump 9c carries values that differ from the off-suit 9s at position 18 above.
    EXPECT_EQ(session.deck(32), (HeldCard{C("9c"), 9, 13}));
}

TEST_F(StartDealTest, WhoLeadsTheFirstAndLaterDeals) {
    struct Row {
        int storedCounter;
        Seat leader;
    };
    // In these rows, counters 0 and 6 give the user the lead and counter 1 the opponent, and Kon
    // is the stored counter plus one.
    for (Row r : {Row{0, kSeatUser}, Row{1, kSeatOpponent}, Row{6, kSeatUser}}) {
        session = GameSession{};
        session.Slot = profileSlot(3);
        records.record.gameCounter = r.storedCounter;
        layDeck({}, {}, "As");
        StartDeal(engine, DealKind::NewGame);
        EXPECT_EQ(session.Kon, r.storedCounter + 1);
        EXPECT_EQ(session.FirstLeader, r.leader);
        EXPECT_EQ(session.Turn,
                  r.leader == kSeatUser ? TurnState::Seat2ToPlay : TurnState::Seat1ToPlay);
    }
    // A later deal is led by the winner of the previous deal's last trick.
    session.NextFirstLeader = kSeatOpponent;
    StartDeal(engine, DealKind::NextDeal);
    EXPECT_EQ(session.DealNo, 2);
    EXPECT_EQ(session.FirstLeader, kSeatOpponent);
    EXPECT_EQ(session.Leader, kSeatOpponent);
}

TEST_F(StartDealTest, NewPlayerAndOnlineAccountRecords) {
    layDeck({}, {}, "As");
    session.Slot = GameSlot::NewPlayer;
    records.record.gameCounter = 12; // ignored for a new player
    StartDeal(engine, DealKind::NewGame);
    EXPECT_EQ(session.Kon, 1);
    EXPECT_EQ(session.StoredScore, 0);

    session.Slot = GameSlot::OnlineAccount;
    records.record = PlayerRecord{"", true, 40, 900, 1500};
    StartDeal(engine, DealKind::NewGame);
    // An online account loads its record: counter 40 gives Kon 41, score and rating are taken
    // over, and totals restart at zero.
    EXPECT_EQ(session.Kon, 41);
    EXPECT_EQ(session.StoredScore, 900);
    EXPECT_EQ(session.StoredRating, 1500);
    EXPECT_EQ(session.Total, (PerSeat<std::int32_t>{0, 0, 0}));
}

TEST(DealMessage, RoundTripsAndMirrorsTheHands) {
    GameSession host;
    SeededRandom random(7);
    ShuffleDeck(host, random);
    host.ChangeTrumpSeven = false;
    host.OvertrumpRequired = true;
    host.TargetPoints = 1001;
    const std::string bytes = EncodeDealMessage(host);
    // The checked layout is 'b', then card 1's code at offsets 1-2 and its value at 65-66 as two
    // digits, zero-padded below 10. After that come the ChangeTrumpSeven flag at 193, the
    // OvertrumpRequired flag at 194 and the four-digit target from 195.
    ASSERT_EQ(bytes.size(), 199u);
    EXPECT_EQ(bytes[0], 'b');
    EXPECT_EQ(bytes.substr(1, 2), host.deck(1).code.bytes());
    EXPECT_EQ(bytes.substr(65, 2),
              (host.deck(1).rank < 10 ? "0" : "") + std::to_string(host.deck(1).rank));
    EXPECT_EQ(bytes[193], cp1251::kFlagOff);
    EXPECT_EQ(bytes[194], cp1251::kFlagOn);
    EXPECT_EQ(bytes.substr(195), "1001");

    const auto deal = DecodeDealMessage(bytes);
    ASSERT_TRUE(deal);
    GameSession client;
    ApplyDealMessage(client, *deal, true);
    EXPECT_EQ(client.Deck, host.Deck);
    EXPECT_FALSE(client.ChangeTrumpSeven);
    EXPECT_TRUE(client.OvertrumpRequired);
    EXPECT_EQ(client.TargetPoints, 1001);
    // The client's seat 2 gets deck cards 1 to 9 and seat 1 gets 10 to 18, so it sees the host's
    // hands from the other side.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(client.Hands[2].at(i), host.deck(i));
        EXPECT_EQ(client.Hands[1].at(i), host.deck(9 + i));
    }
    // The tournament form has no rules and always plays both on, to 501.
    const auto tournament = DecodeDealMessage(std::string_view(bytes).substr(0, 193));
    ASSERT_TRUE(tournament);
    EXPECT_TRUE(tournament->changeTrumpSeven);
    EXPECT_EQ(tournament->targetPoints, 501);
}

TEST(DealMessage, RefusesWhatIsNotAWholeFreshDeck) {
    GameSession host;
    SeededRandom random(11);
    ShuffleDeck(host, random);
    const std::string good = EncodeDealMessage(host);
    struct Row {
        const char* name;
        std::string bytes;
    };
    std::string duplicate = good;
    duplicate.replace(3, 2, good.substr(1, 2));
    std::string badValue = good;
    badValue[65] = '0';
    // Writing 09, or 08 when the value already ends in 9, always differs from the card's value: 10
    // becomes 09 and 09 becomes 08.
    badValue[66] = (badValue[66] == '9') ? '8' : '9';
    std::string badFlag = good;
    badFlag[193] = 'x';
    std::string badTarget = good;
    badTarget.replace(195, 4, "0777");
    std::string notDigits = good;
    notDigits[140] = 'a';
    const Row rows[] = {
        {"empty", ""},
        {"short", good.substr(0, 150)},
        {"long", good + "h"},
        {"not a deal", "x" + good.substr(1)},
        {"card twice", duplicate},
        {"value not the card's", badValue},
        {"flag", badFlag},
        {"target", badTarget},
        {"digits", notDigits},
        {"garbage", std::string(199, '\xF7')},
    };
    for (const Row& r : rows)
        EXPECT_FALSE(DecodeDealMessage(r.bytes)) << r.name;
}

TEST_F(StartDealTest, BoardsStartFromTheirPictureAndTheCounterShowsBeforeTheShuffle) {
    layDeck({}, {}, "As");
    startLocalGame(kSeatOpponent);
    // A combination declared in the last deal must not stay on the board.
    table.clear();
    session.NextFirstLeader = kSeatUser;
    session.Total = {0, 120, 35};
    StartDeal(engine, DealKind::NextDeal);
    // Both boards restart with deal 0 and an empty combination field, while keeping the totals 120
    // and 35 carried into the deal.
    EXPECT_TRUE(table.contains("board1 plate nohand deal=0 total=120 comb=_"));
    EXPECT_TRUE(table.contains("board2 plate hand deal=0 total=35 comb=_"));
    const auto at = [&](const std::string& line) {
        return std::find(table.log.begin(), table.log.end(), line) - table.log.begin();
    };
    // The counter for deal 2 must be logged before the shuffle sound.
    EXPECT_LT(at("counter 2 game 2/20"), at("sound WTasoKo wait"));
}

// A new game takes its seats and rules from the setup alone, whatever the previous game left.
TEST_F(StartDealTest, AGameIsSeatedFromItsSetup) {
    layDeck({}, {}, "As");
    // These are leftovers from a previous tournament against the computer, which the LAN setup
    // must overwrite.
    session.Tournament = true;
    session.Name[kSeatOpponent] = "Computer";
    GameSetup lan;
    lan.ownName = "Ann";
    lan.lanGame = true;
    lan.lanRole = 2;
    lan.peerName = "Bob";
    lan.changeTrumpSeven = false;
    lan.overtrumpRequired = false;
    lan.targetPoints = 1001;
    StartGame(engine, lan);
    EXPECT_TRUE(session.LanGame);
    EXPECT_FALSE(session.Tournament);
    EXPECT_EQ(session.LanRole, 2);
    EXPECT_EQ(session.Name[kSeatUser], "Ann");
    EXPECT_EQ(session.Name[kSeatOpponent], "Bob");
    EXPECT_FALSE(session.ChangeTrumpSeven);
    EXPECT_FALSE(session.OvertrumpRequired);
    EXPECT_EQ(session.TargetPoints, 1001);
    EXPECT_EQ(session.Kon, 1);
    EXPECT_EQ(session.DealNo, 1);

    GameSetup local;
    local.slot = profileSlot(1);
    local.ownName = "Cid";
    records.record.gameCounter = 4;
    // The local setup sets no rules, so the session gets the seven exchange and target 501 back
    // instead of the LAN game's values. Stored counter 4 gives Kon 5.
    StartGame(engine, local);
    EXPECT_FALSE(session.LanGame);
    EXPECT_EQ(session.Slot, profileSlot(1));
    EXPECT_EQ(session.Kon, 5);
    EXPECT_TRUE(session.ChangeTrumpSeven);
    EXPECT_EQ(session.TargetPoints, 501);
}
