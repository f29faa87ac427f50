// Whole tournament games over TCP between two scripted players' programs and the real tables.

#include "scriptedtournamentclient.h"
#include "tournamentfixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace varko;
using namespace varko::testing;

namespace {

struct Table : TournamentFixture {
    ScriptedTournamentClient one{1, 11}, two{2, 22};

    void sitDown(int table = 3) {
        listen();
        ASSERT_EQ(takeSeat(table, 1, "Ann"), "ok");
        ASSERT_EQ(takeSeat(table, 2, "Bob"), "ok");
        one.connectTo(QStringLiteral("127.0.0.1"), port(table));
        two.connectTo(QStringLiteral("127.0.0.1"), port(table));
    }
    bool seatsFree(int table = 3) {
        return !store.seat(QStringLiteral("127.0.0.1:%1").arg(service.basePort()), table, 1) &&
               !store.seat(QStringLiteral("127.0.0.1:%1").arg(service.basePort()), table, 2);
    }
};

} // namespace

TEST(TournamentTables, WholeGameIsDealtRelayedAndRecordedFromTheServersCopy) {
    Table t;
    t.sitDown();
    ASSERT_TRUE(WaitFor([&] { return t.one.gameLeft() && t.two.gameLeft(); }));
    ASSERT_TRUE(WaitFor([&] { return t.recorded.size() == 1 && t.seatsFree(); }));

    EXPECT_EQ(t.one.movesRefused() + t.two.movesRefused(), 0);
    EXPECT_GT(t.one.dealsReceived(), 1) << "\"bnext\" brought further deals";
    EXPECT_EQ(t.one.dealsReceived(), t.two.dealsReceived());
    const TourGameRecord& game = t.recorded.front();
    EXPECT_EQ(game.ending, "played");
    EXPECT_EQ(game.nick1, "Ann");
    EXPECT_EQ(game.result1, t.one.session().Total[2]);
    EXPECT_EQ(game.result2, t.two.session().Total[2]);
    EXPECT_EQ(t.store.figures("Ann").score, game.result1);
    EXPECT_EQ(t.store.figures("Bob").games, 1);
    EXPECT_NE(t.store.figures("Ann").rating, t.store.figures("Bob").rating);
    EXPECT_TRUE(WaitFor([&] { return t.one.disconnected() && t.two.disconnected(); }))
        << "the table closes after the game";
}

// A player who leaves (by "disA" or by dropping the connection) or who stops answering loses
// the game; the other gets "a" or "T" and the seats are free again.
TEST(TournamentTables, AGameThatAPlayerAbandonsIsLostByThatPlayer) {
    enum How { SendsDisA, Drops, FallsSilent };
    const struct {
        const char* name;
        int culprit;
        How how;
        char notice;
        const char* ending;
    } cases[] = {
        {"seat 2 leaves", 2, SendsDisA, 'a', "left"},
        {"seat 1 drops the connection", 1, Drops, 'a', "left"},
        {"seat 1 stops answering", 1, FallsSilent, 'T', "timeout"},
        {"seat 2 stops answering", 2, FallsSilent, 'T', "timeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        ScriptedTournamentClient& culprit = c.culprit == 1 ? t.one : t.two;
        ScriptedTournamentClient& other = c.culprit == 1 ? t.two : t.one;
        // The game stops at the culprit's fourth move: then it leaves, drops or stays silent.
        culprit.goSilentAfter(3);
        t.sitDown();
        ASSERT_TRUE(WaitFor([&] { return culprit.movesSent() >= 3; }));
        if (c.how == SendsDisA)
            culprit.leave();
        else if (c.how == Drops)
            culprit.dropConnection();
        ASSERT_TRUE(WaitFor([&] { return other.ending() != 0; }, 5000));
        EXPECT_EQ(other.ending(), c.notice);
        ASSERT_TRUE(WaitFor([&] { return t.recorded.size() == 1 && t.seatsFree(); }));
        const TourGameRecord& game = t.recorded.front();
        EXPECT_EQ(game.ending, c.ending);
        EXPECT_EQ(c.culprit == 1 ? game.result1 : game.result2, -501);
        EXPECT_EQ(t.store.figures(c.culprit == 1 ? "Ann" : "Bob").score, -501);
    }
}

// Frames the game does not allow, frames of the other seat, damaged frames and bytes that never
// make a whole frame are dropped; the game goes on in step to its recorded end.
TEST(TournamentTables, IllegalMovesAndGarbageAreDroppedAndTheGameGoesOn) {
    Table t;
    t.listen();
    ASSERT_EQ(t.takeSeat(5, 1, "Ann"), "ok");
    ASSERT_EQ(t.takeSeat(5, 2, "Bob"), "ok");
    t.one.connectTo(QStringLiteral("127.0.0.1"), t.port(5));
    ASSERT_TRUE(WaitFor([&] { return t.service.findChildren<QTcpSocket*>().size() == 1; }));
    // Before the game: half a frame that never ends must not swallow the frames after it.
    t.one.writeRaw("hh10##");
    WaitFor([] { return false; }, 250);
    int dealtWith = 0;
    QObject::connect(&t.two, &ScriptedTournamentClient::messageReceived,
                     [&](const TournamentMessage& m) {
                         if (m.kind != TournamentMessage::Kind::Deal || dealtWith++)
                             return;
                         // Seat 1 begins every game: nothing of seat 2's is allowed yet.
                         t.two.sendFramed("hh90");
                         t.two.sendFramed("xslt");
                         t.two.sendFramed("bnext");
                         t.two.sendFramed("h-00");
                         t.two.writeRaw(TournamentFrame("h-00", 1));
                         t.two.writeRaw("hh10XXXXXXXXXXXXXXX2");
                         t.two.writeRaw(QByteArray(20, '\xff'));
                     });
    t.two.connectTo(QStringLiteral("127.0.0.1"), t.port(5));
    ASSERT_TRUE(WaitFor([&] { return t.one.gameLeft() && t.two.gameLeft(); }));
    ASSERT_TRUE(WaitFor([&] { return t.recorded.size() == 1; }));
    EXPECT_EQ(t.one.movesRefused() + t.two.movesRefused(), 0);
    EXPECT_EQ(t.recorded.front().ending, "played");
    EXPECT_EQ(t.recorded.front().result1, t.one.session().Total[2]);
}

// A connection binds only the seat its player took in the lobby, once, from the lobby's address.
TEST(TournamentTables, ConnectionsThatDoNotMatchTheLobbyAreClosed) {
    const struct {
        const char* name;
        QString lobbyAddress;
        QByteArray connectMessage;
        int seatTaken;
    } cases[] = {
        {"seat not taken", "127.0.0.1", "connect2", 1},
        {"taken from another address", "10.1.2.3", "connect1", 1},
        {"not a connect frame", "127.0.0.1", "hh10", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.listen();
        ASSERT_EQ(t.takeSeat(4, c.seatTaken, "Ann", c.lobbyAddress), "ok");
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), t.port(4));
        ASSERT_TRUE(WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        socket.write(TournamentFrame(c.connectMessage, c.connectMessage.back() - '0'));
        EXPECT_TRUE(
            WaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
    }
}

TEST(TournamentTables, ASeatFollowsItsConnection) {
    Table t;
    t.listen();
    ASSERT_EQ(t.takeSeat(2, 1, "Ann"), "ok");
    t.one.connectTo(QStringLiteral("127.0.0.1"), t.port(2));
    // Bound, the seat outlives the wait for a connection; closed, it is free at once.
    WaitFor([] { return false; }, 2000);
    EXPECT_FALSE(t.seatsFree(2));
    t.one.dropConnection();
    EXPECT_TRUE(WaitFor([&] { return t.seatsFree(2); }, 1000));
}

TEST(TournamentTables, ASeatNobodyConnectsToIsFreedAfterTheWait) {
    Table t;
    t.listen();
    ASSERT_EQ(t.takeSeat(2, 1, "Ann"), "ok");
    EXPECT_FALSE(t.seatsFree(2));
    EXPECT_TRUE(WaitFor([&] { return t.seatsFree(2); }, 4000));
}

// A hostile program on seat 2 sends random and mutated streams in pieces of any size; the
// table's receive path survives them, relays to seat 1 only what seat 1's game allows, and ends
// the game cleanly when the hostile connection closes.
TEST(TournamentTablesFuzz, HostileStreamsOverTcpNeverBreakTheTable) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Table t;
        t.listen();
        ASSERT_EQ(t.takeSeat(6, 1, "Ann"), "ok");
        ASSERT_EQ(t.takeSeat(6, 2, "Bob"), "ok");
        QTcpSocket hostile;
        t.one.connectTo(QStringLiteral("127.0.0.1"), t.port(6));
        hostile.connectToHost(QStringLiteral("127.0.0.1"), t.port(6));
        ASSERT_TRUE(WaitFor([&] { return hostile.state() == QAbstractSocket::ConnectedState; }));
        hostile.write(TournamentFrame("connect2", 2));
        ASSERT_TRUE(WaitFor([&] { return t.one.dealsReceived() == 1; }));
        const QByteArray moves[] = {"h000", "h-00", "hh10", "hh50",  "hs30", "hm00",      "hc00",
                                    "h700", "xslt", "xend", "bnext", "s hi", "o  12  -12"};
        for (int burst = 0; burst < 60; ++burst) {
            QByteArray bytes;
            for (int i = 0; i < 8; ++i) {
                QByteArray frame =
                    TournamentFrame(moves[random() % std::size(moves)], int(1 + random() % 2));
                if (random() % 3 == 0)
                    frame[int(random() % 20)] = char(random());
                if (random() % 4 == 0)
                    frame = frame.left(int(random() % 20));
                bytes += frame;
            }
            hostile.write(bytes);
            WaitFor([] { return false; }, int(random() % 3 == 0 ? 120 : 2));
            if (t.one.ending() || t.one.gameLeft() || t.one.disconnected())
                break;
        }
        EXPECT_EQ(t.one.movesRefused(), 0) << "seat 1 was relayed only moves its game allows";
        hostile.abort();
        ASSERT_TRUE(WaitFor([&] { return t.seatsFree(6); }, 5000));
    }
}
