// The server's copy of a tournament game between two programs joined in memory: every frame
// goes through the server's framing and its copy before it reaches the other program.

#include "dealmessage.h"
#include "peermoves.h"
#include "recordingtable.h"
#include "scripteddriver.h"
#include "startdeal.h"
#include "tournamentgame.h"
#include "tournamentmessages.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

using namespace varko;

namespace {

class OutboxTable : public SilentTable {
  public:
    std::deque<std::string> sent;
    void send(std::string_view message) override { sent.emplace_back(message); }
};

// One player's program: seat 2 of its engine is the user, played by the scripted driver.
struct Player {
    int seat;
    GameSession session;
    OutboxTable table;
    RecordingRecords records;
    EngineSettings settings;
    SeededRandom random;
    Engine engine{session, table, records, settings, random};
    ScriptedDriver driver;
    int refused = 0;

    Player(int tournamentSeat, std::uint64_t seed)
        : seat(tournamentSeat), random(seed), driver(engine, seed) {
        session.Tournament = true;
        session.TournamentSeat = seat;
        session.Slot = GameSlot::TournamentGame;
        driver.seat1Player = [] {};
    }

    void receiveDeal(const std::string& deal) {
        ApplyDealMessage(session, *DecodeDealMessage(deal), seat == 1);
        StartDeal(engine, session.DealNo == 0 ? DealKind::NewGame : DealKind::NextDeal);
    }
    void receive(const std::string& move) {
        if (!ApplyPeerGameMessage(engine, move))
            ++refused;
    }
};

// The server between the two players: frames in, the copy's verdict, frames out.
struct Server {
    SeededRandom random{7};
    TournamentGame game{random};
    TournamentFrameReader readers[2];
    int dropped = 0;
    int droppedOf[2] = {0, 0};
    int acceptedNoise = 0;

    // Feeds a seat's bytes; what the copy allows reaches the other player (a deal both).
    void feed(int seat, const QByteArray& bytes, Player* players[2], bool noise = false) {
        for (const QByteArray& frame : readers[seat - 1].feed(bytes)) {
            const std::string message = TournamentFrameMessage(frame).toStdString();
            if (frame != TournamentFrame(TournamentFrameMessage(frame), seat) ||
                message[0] == 'o' || message[0] == 's')
                continue;
            switch (game.apply(seat, message)) {
            case TournamentGame::Verdict::Drop:
                ++dropped;
                ++droppedOf[seat - 1];
                break;
            case TournamentGame::Verdict::Relay:
                acceptedNoise += noise;
                players[2 - seat]->receive(message);
                break;
            case TournamentGame::Verdict::NextDeal: {
                acceptedNoise += noise;
                const std::string deal = game.deal();
                players[0]->receiveDeal(deal);
                players[1]->receiveDeal(deal);
                break;
            }
            }
        }
    }
};

void flush(Server& server, Player* players[2]) {
    for (int i : {0, 1}) {
        while (!players[i]->table.sent.empty()) {
            const std::string m = players[i]->table.sent.front();
            players[i]->table.sent.pop_front();
            server.feed(i + 1, TournamentFrame(QByteArray::fromStdString(m), i + 1), players);
        }
    }
}

// Plays one game; `noise` is called before every step and may feed the server anything.
// Returns whether both programs reached the end of the game.
bool playGame(Server& server, Player& one, Player& two,
              const std::function<void(int step)>& noise = {}) {
    Player* players[2] = {&one, &two};
    const std::string deal = server.game.deal();
    one.receiveDeal(deal);
    two.receiveDeal(deal);
    for (int i = 0; i < 40000 && (one.session.TableActive || two.session.TableActive); ++i) {
        if (noise)
            noise(i);
        flush(server, players);
        (i % 2 ? two : one).driver.step();
        flush(server, players);
    }
    return !one.session.TableActive && !two.session.TableActive;
}

} // namespace

TEST(TournamentGame, ServerCopyAcceptsEveryHonestMoveAndKnowsTheResult) {
    int deals = 0;
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        Server server;
        Player one(1, seed * 3), two(2, seed * 5);
        ASSERT_TRUE(playGame(server, one, two)) << "seed " << seed;
        EXPECT_EQ(server.dropped, 0) << "seed " << seed;
        EXPECT_EQ(one.refused + two.refused, 0) << "seed " << seed;
        ASSERT_TRUE(server.game.finished()) << "seed " << seed;
        ASSERT_EQ(one.records.stored.size(), 1u);
        ASSERT_EQ(two.records.stored.size(), 1u);
        EXPECT_EQ(server.game.result(1), one.records.stored[0].Total[2]) << "seed " << seed;
        EXPECT_EQ(server.game.result(2), two.records.stored[0].Total[2]) << "seed " << seed;
        EXPECT_EQ(server.game.result(1), -server.game.result(2));
        EXPECT_EQ(server.game.awaitedSeat(), 0);
        deals += server.game.dealNo();
    }
    EXPECT_GT(deals, 50) << "games of several deals, with \"bnext\"";
}

TEST(TournamentGame, MovesTheGameDoesNotAllowAreDroppedAndChangeNothing) {
    SeededRandom random(3);
    TournamentGame game(random);
    EXPECT_EQ(game.apply(1, "h000"), TournamentGame::Verdict::Drop) << "before the deal";
    game.deal();
    EXPECT_EQ(game.awaitedSeat(), 1) << "seat 1 begins the deal";
    // Seat 1's program leads the first deal: it sends "h-00" when it begins.
    const struct {
        int seat;
        const char* message;
    } refused[] = {
        {2, "h-00"}, {2, "h000"}, {1, "h000"}, {1, "hh10"}, {1, "xslt"}, {1, "bnext"},
        {1, "xend"}, {3, "h-00"}, {1, "h-0"},  {1, ""},     {1, "zzzz"}, {1, "h-00x"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(game.apply(c.seat, c.message), TournamentGame::Verdict::Drop)
            << c.seat << " " << c.message;
    ASSERT_EQ(game.apply(1, "h-00"), TournamentGame::Verdict::Relay);
    EXPECT_EQ(game.apply(1, "h-00"), TournamentGame::Verdict::Drop) << "the deal has begun";
    EXPECT_EQ(game.apply(2, "hh10"), TournamentGame::Verdict::Drop) << "not seat 2's turn";
    EXPECT_EQ(game.apply(1, "hh00"), TournamentGame::Verdict::Drop) << "no position 0";
    EXPECT_EQ(game.apply(1, "hm00"), TournamentGame::Verdict::Drop) << "nothing laid out";
    EXPECT_EQ(game.awaitedSeat(), 1);
    ASSERT_EQ(game.apply(1, "hh90"), TournamentGame::Verdict::Relay);
    EXPECT_EQ(game.awaitedSeat(), 2);
    EXPECT_EQ(game.apply(1, "hh80"), TournamentGame::Verdict::Drop) << "one card per turn";
}

// Random and mutated streams from one seat while an honest game is played. The server's copy
// drops what the game does not allow; whatever it lets through is a move of that seat, so the
// other player's program, fed only what the server relays, stays in step with the copy.
TEST(TournamentGameFuzz, HostileBytesNeverBreakTheGameInStep) {
    const std::vector<QByteArray> vocabulary{"hh",   "hs",       "hm00", "hc00", "h700",
                                             "h000", "h-00",     "xslt", "xend", "bnext",
                                             "TOut", "connect1", "s",    "o",    "#"};
    int finishedInStep = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        Server server;
        Player one(1, seed * 7), two(2, seed * 11);
        Player* players[2] = {&one, &two};
        const int hostile = 1 + int(seed % 2);
        const bool onlyGarbage = seed % 4 < 2;
        const bool finished = playGame(server, one, two, [&](int) {
            if (random() % 3 != 0)
                return;
            QByteArray bytes;
            switch (onlyGarbage ? 1 : random() % 3) {
            case 0: // a plausible move, framed for either seat or none
                bytes = TournamentFrame(vocabulary[random() % vocabulary.size()] +
                                            QByteArray::number(int(random() % 11)),
                                        int(random() % 3));
                break;
            case 1: // anything, of any length
                bytes.resize(1 + random() % 30);
                for (char& c : bytes)
                    c = char(random());
                break;
            default: // a move with one byte changed
                bytes =
                    TournamentFrame("hh" + QByteArray::number(int(random() % 10)) + "0", hostile);
                bytes[int(random() % 20)] = char(random());
                break;
            }
            server.feed(hostile, bytes, players, true);
            // The seat then pauses: the table drops a frame that stopped arriving.
            server.readers[hostile - 1].dropIncomplete();
        });
        EXPECT_EQ(server.droppedOf[2 - hostile], 0) << "seed " << seed;
        EXPECT_EQ(players[2 - hostile]->refused, 0) << "seed " << seed;
        if (server.acceptedNoise == 0) {
            // Nothing the hostile seat sent was a move: the game went on as if it were silent.
            ASSERT_TRUE(finished) << "seed " << seed;
            EXPECT_EQ(server.game.result(1), one.records.stored.at(0).Total[2]);
            EXPECT_EQ(server.game.result(2), two.records.stored.at(0).Total[2]);
            ++finishedInStep;
        }
    }
    EXPECT_GT(finishedInStep, 10);
}
