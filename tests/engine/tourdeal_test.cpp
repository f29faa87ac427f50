// The tournament server's deal on one side of a tournament table.

#include "dealmessage.h"
#include "peermoves.h"
#include "recordingtable.h"
#include "startdeal.h"

#include <gtest/gtest.h>

using namespace varko;

namespace {

// One player's program. Members are built in declaration order, so engine must stay below the
// session, table, records, settings and random it is wired to.
struct Side {
    GameSession session;
    RecordingTable table;
    RecordingRecords records;
    EngineSettings settings{false, false, false, false};
    SeededRandom random{1};
    Engine engine{session, table, records, settings, random};
};

// Shuffles a fresh session with the seed and keeps only the first kTournamentDealMessageSize
// characters of its deal message, the form a tournament side takes. When dealt is given, it
// receives the shuffled session so that the test can read its deck.
std::string ServerDeal(std::uint64_t seed, GameSession* dealt = nullptr) {
    GameSession s;
    SeededRandom random(seed);
    ShuffleDeck(s, random);
    if (dealt)
        *dealt = s;
    return EncodeDealMessage(s).substr(0, kTournamentDealMessageSize);
}

bool holds(const Hand& hand, CardCode card) {
    for (int p = 1; p <= 9; ++p)
        if (hand.card(p) == card)
            return true;
    return false;
}

} // namespace

TEST(TournamentDeal, SeatsTheGameByTheTournamentSeat) {
    GameSession dealt;
    const std::string deal = ServerDeal(5, &dealt);
    for (int seat : {1, 2}) {
        Side side;
        // These options are set opposite to what the deal imposes, so the checks below show that
        // ApplyTournamentDeal turns both rules on and sets 501 points.
        side.session.ChangeTrumpSeven = side.session.OvertrumpRequired = false;
        side.session.TargetPoints = 1001;
        ASSERT_TRUE(ApplyTournamentDeal(side.engine, deal, seat, "Ann", "Bob")) << seat;
        const GameSession& s = side.session;
        EXPECT_EQ(s.Slot, GameSlot::TournamentGame);
        EXPECT_TRUE(s.Tournament && s.TableActive && !s.LanGame);
        EXPECT_EQ(s.TournamentSeat, seat);
        EXPECT_TRUE(s.ChangeTrumpSeven && s.OvertrumpRequired);
        EXPECT_EQ(s.TargetPoints, 501);
        EXPECT_EQ(s.Name[kSeatUser], "Ann");
        // Deck cards 1..9 belong to tournament seat 1, 10..18 to seat 2.
        const int own = seat == 1 ? 1 : 10, other = seat == 1 ? 10 : 1;
        for (int k = 0; k < 9; ++k) {
            EXPECT_TRUE(holds(s.Hands[kSeatUser], dealt.deck(own + k).code)) << seat << k;
            EXPECT_TRUE(holds(s.Hands[kSeatOpponent], dealt.deck(other + k).code)) << seat << k;
        }
        // Seat 1 begins, and its clock runs from the deal.
        EXPECT_EQ(s.Buttons[0].enabled, seat == 1);
        EXPECT_TRUE(side.table.contains(seat == 1 ? "clock 2" : "clock 1")) << seat;
    }
}

TEST(TournamentDeal, ADealIsTakenOnlyBetweenDeals) {
    Side side;
    GameSession lan;
    const std::string first = ServerDeal(7, &lan), second = ServerDeal(8);
    // The LAN form, and a pack with a card twice, do not start a game.
    EXPECT_FALSE(ApplyTournamentDeal(side.engine, EncodeDealMessage(lan), 1, "A", "B"));
    std::string broken = first;
    // Writes the two characters at offset 1 over the two at offset 3.
    broken.replace(3, 2, first, 1, 2);
    EXPECT_FALSE(ApplyTournamentDeal(side.engine, broken, 1, "A", "B"));
    // Both refused messages leave the table inactive.
    EXPECT_FALSE(side.session.TableActive);

    ASSERT_TRUE(ApplyTournamentDeal(side.engine, first, 1, "A", "B"));
    // Deck snapshot, to show that the refused second deal leaves it untouched.
    const std::array<HeldCard, GameSession::kDeckSize> deck = side.session.Deck;
    // While a deal is in play, another is refused and DealNo stays at 1.
    EXPECT_FALSE(ApplyTournamentDeal(side.engine, second, 1, "A", "B"));
    EXPECT_EQ(side.session.Deck, deck);
    EXPECT_EQ(side.session.DealNo, 1);

    // Only once the deal is over is the next one accepted, and DealNo counts accepted deals.
    side.session.Turn = TurnState::DealOver;
    ASSERT_TRUE(ApplyTournamentDeal(side.engine, second, 1, "A", "B"));
    EXPECT_EQ(side.session.DealNo, 2);
    side.session.Turn = TurnState::DealOver;
    side.session.AwaitExit = true; // the game is over: no deal after the last one
    EXPECT_FALSE(ApplyTournamentDeal(side.engine, first, 1, "A", "B"));
}
