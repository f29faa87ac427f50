// A LAN host and its guest in one process, joined by in-memory queues: each side's user is
// played by the scripted driver, the other side only replays the received moves.

#include "dealmessage.h"
#include "peermoves.h"
#include "recordingtable.h"
#include "scripteddriver.h"
#include "startdeal.h"

#include <gtest/gtest.h>

#include <deque>

using namespace varko;

namespace {

// Puts each sent message straight into the peer's inbox. outbox is dereferenced on every send, so
// it must point at the other Side before any deal starts.
class WireTable : public SilentTable {
  public:
    std::deque<std::string>* outbox = nullptr;
    void send(std::string_view message) override { outbox->emplace_back(message); }
};

struct Side {
    GameSession session;
    WireTable table;
    RecordingRecords records;
    EngineSettings settings;
    SeededRandom random;
    Engine engine{session, table, records, settings, random};
    std::deque<std::string> inbox;
    int ignored = 0;

    explicit Side(std::uint64_t seed) : random(seed) {}

    void receive() {
        while (!inbox.empty()) {
            const std::string m = inbox.front();
            inbox.pop_front();
            // Deal messages start with 'b' and must always be accepted. Any other message the
            // engine refuses is counted in ignored instead of failing at once.
            if (m[0] == 'b') {
                ASSERT_TRUE(ApplyPeerDeal(engine, m));
            } else if (!ApplyPeerGameMessage(engine, m)) {
                ++ignored;
            }
        }
    }
};

// Seat s on one side is seat 3 - s on the other.
std::string mirrorViolation(const GameSession& host, const GameSession& guest) {
    // Seat s on one copy is seat 3 - s on the other, so hands, deal points and totals are compared
    // crosswise. Trick slots, talon position, trick number, exhibit and deck must match as they
    // are.
    for (Seat seat : {1, 2}) {
        if (!(host.Hands[seat] == guest.Hands[3 - seat]))
            return "hands differ";
        if (host.DealPoints[seat] != guest.DealPoints[3 - seat] ||
            host.Total[seat] != guest.Total[3 - seat])
            return "points differ";
    }
    if (host.TrickSlot != guest.TrickSlot || host.TalonPos != guest.TalonPos ||
        host.TrickNo != guest.TrickNo || host.Exhibit != guest.Exhibit || host.Deck != guest.Deck)
        return "table differs";
    // Leader holds a seat number, so it mirrors as 3 - Leader as well.
    if (host.Leader != 3 - guest.Leader)
        return "leader differs";
    return {};
}

} // namespace

TEST(LanGame, HostAndGuestKeepMirroredCopiesOfWholeGames) {
    int deals = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        // The engines get different seeds. The guest takes its deck from the host's deal message
        // instead of shuffling, so the copies can still match.
        Side host(seed), guest(seed + 1000);
        host.table.outbox = &guest.inbox;
        guest.table.outbox = &host.inbox;
        host.session.LanGame = guest.session.LanGame = true;
        host.session.LanRole = 1;
        guest.session.LanRole = 2;
        host.session.Slot = guest.session.Slot = GameSlot::NewPlayer;
        // Rules are set only on the host. The guest receives them in the deal message, which the
        // TargetPoints check after the game confirms.
        host.session.ChangeTrumpSeven = seed % 2;
        host.session.TargetPoints = seed % 3 ? 501 : 1001;

        // The guest starts first so that it is already waiting when the host's deal arrives; a
        // deal is taken only while the guest waits for one.
        StartDeal(guest.engine, DealKind::NewGame);
        StartDeal(host.engine, DealKind::NewGame);
        ScriptedDriver hostUser(host.engine, seed * 3), guestUser(guest.engine, seed * 5);
        // Neither driver plays seat 1, whose moves reach each side only as the peer's messages.
        hostUser.seat1Player = guestUser.seat1Player = [] {};

        // Each step delivers pending messages both ways, then lets the host's and guest's users
        // act in turn. The 20000-step limit bounds a game that never ends.
        for (int i = 0; i < 20000 && (host.session.TableActive || guest.session.TableActive); ++i) {
            guest.receive();
            host.receive();
            if (host.session.TableActive && !host.session.GameFinished &&
                !guest.session.GameFinished) {
                const std::string why = mirrorViolation(host.session, guest.session);
                ASSERT_EQ(why, "") << "seed " << seed << " step " << i;
            }
            if (i % 2 == 0)
                hostUser.step();
            else
                guestUser.step();
        }
        ASSERT_FALSE(host.session.TableActive) << "seed " << seed;
        ASSERT_FALSE(guest.session.TableActive) << "seed " << seed;
        EXPECT_EQ(host.ignored + guest.ignored, 0)
            << "every move sent was allowed on the other side";
        ASSERT_EQ(host.records.stored.size(), 1u);
        ASSERT_EQ(guest.records.stored.size(), 1u);
        // Each side stores its result from its own seat 2, so the two stored totals must be
        // opposite.
        EXPECT_EQ(host.records.stored[0].Total[2], -guest.records.stored[0].Total[2]);
        EXPECT_EQ(guest.session.TargetPoints, host.session.TargetPoints);
        deals += host.session.DealNo;
        EXPECT_EQ(host.session.DealNo, guest.session.DealNo);
    }
    EXPECT_GT(deals, 60);
}

// A LAN guest at the start of a new game, waiting for the host's first deal.
static void WaitForFirstDeal(Side& guest) {
    guest.session.LanGame = true;
    guest.session.LanRole = 2;
    guest.session.Slot = GameSlot::NewPlayer;
    StartDeal(guest.engine, DealKind::NewGame);
}

TEST(PeerMoves, ADealIsTakenOnlyWhileTheGuestWaitsForOne) {
    Side guest(1);
    WaitForFirstDeal(guest);
    GameSession host;
    SeededRandom random(3);
    ShuffleDeck(host, random);
    const std::string first = EncodeDealMessage(host);
    ShuffleDeck(host, random);
    const std::string second = EncodeDealMessage(host);

    std::string broken = first;
    broken.replace(3, 2, first, 1, 2); // the first card twice: not the pack
    EXPECT_FALSE(ApplyPeerDeal(guest.engine, broken));
    ASSERT_TRUE(ApplyPeerDeal(guest.engine, first));
    const GameSession dealt = guest.session;

    // Whether or not the host has begun it, a deal on the table is not replaced.
    EXPECT_FALSE(ApplyPeerDeal(guest.engine, second));
    // h-00 is what the host sends on its first button press. Even after it is applied, the second
    // deal is refused.
    ASSERT_TRUE(ApplyPeerGameMessage(guest.engine, "h-00"));
    EXPECT_FALSE(ApplyPeerDeal(guest.engine, second));
    EXPECT_TRUE(guest.session.Hands[kSeatUser] == dealt.Hands[kSeatUser]);
    EXPECT_EQ(guest.session.Deck, dealt.Deck);
    EXPECT_EQ(guest.session.DealNo, dealt.DealNo);

    // Once the deal is over, the next one is taken; never after the last one.
    guest.session.Turn = TurnState::DealOver;
    // With Turn at DealOver the next deal is accepted; at GameOver no deal is.
    EXPECT_TRUE(ApplyPeerDeal(guest.engine, second));
    guest.session.Turn = TurnState::GameOver;
    EXPECT_FALSE(ApplyPeerDeal(guest.engine, first));
}

TEST(PeerMoves, MovesTheReceiverDoesNotAllowAreIgnored) {
    Side guest(1);
    WaitForFirstDeal(guest);
    GameSession host;
    SeededRandom random(3);
    ShuffleDeck(host, random);
    // The deal is applied directly, and StartDeal NextDeal makes it current as in the client flow,
    // with the host's seat to lead.
    ApplyDealMessage(guest.session, *DecodeDealMessage(EncodeDealMessage(host)), true);
    StartDeal(guest.engine, DealKind::NextDeal);
    // The host leads; nothing may be played before it begins the deal.
    EXPECT_FALSE(ApplyPeerGameMessage(guest.engine, "hh10"));
    EXPECT_FALSE(ApplyPeerGameMessage(guest.engine, "xslt"));
    EXPECT_TRUE(ApplyPeerGameMessage(guest.engine, "h-00"));
    EXPECT_FALSE(ApplyPeerGameMessage(guest.engine, "h-00")) << "the deal has begun";
    const GameSession before = guest.session;
    // None of these malformed or out-of-place messages may be applied or change either hand count.
    for (const char* m : {"hh00", "hh:0", "hha0", "hs90", "hm00", "zz00", "hh", "xsl", "xend"})
        EXPECT_FALSE(ApplyPeerGameMessage(guest.engine, m)) << m;
    EXPECT_EQ(guest.session.HandCount, before.HandCount);
    // A well-formed move on seat 1's turn is applied and takes seat 1 from 9 cards to 8. The same
    // kind of move straight after is refused.
    EXPECT_TRUE(ApplyPeerGameMessage(guest.engine, "hh90"));
    EXPECT_EQ(guest.session.HandCount[1], 8);
    EXPECT_FALSE(ApplyPeerGameMessage(guest.engine, "hh10")) << "not its turn";
}
