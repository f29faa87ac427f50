// Tables under a crowd: connections that never say who they are cannot keep a seated player
// out, and a seat that floods chat cannot slow the game down.

#include "scriptedtournamentclient.h"
#include "tournamentfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace varko;
using namespace varko::testing;

namespace {

constexpr int kTable = 7;

struct Crowd : TournamentFixture {
    using TournamentFixture::TournamentFixture;
    ScriptedTournamentClient one{1, 31}, two{2, 42};

    void sitDown() {
        ASSERT_EQ(takeSeat(kTable, 1, "Ann"), "ok");
        ASSERT_EQ(takeSeat(kTable, 2, "Bob"), "ok");
        one.connectTo(QStringLiteral("127.0.0.1"), port(kTable));
        two.connectTo(QStringLiteral("127.0.0.1"), port(kTable));
    }
    bool playedToTheEnd() {
        return WaitFor([&] { return one.gameLeft() && two.gameLeft() && recorded.size() == 1; });
    }
};

// Connections that send `sends` and then nothing; some of them the table closes at once.
std::vector<std::unique_ptr<QTcpSocket>> IdleCrowd(int size, int addresses, quint16 port,
                                                   const QByteArray& sends) {
    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int i = 0; i < size; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        // 0: from the players' own address.
        EXPECT_TRUE(socket->bind(
            QHostAddress(addresses == 0 ? QStringLiteral("127.0.0.1")
                                        : QStringLiteral("127.0.0.%1").arg(2 + i % addresses))));
        QTcpSocket* raw = socket.get();
        QObject::connect(raw, &QTcpSocket::connected, raw, [raw, sends] { raw->write(sends); });
        socket->connectToHost(QStringLiteral("127.0.0.1"), port);
        crowd.push_back(std::move(socket));
    }
    // Each got in, or was closed by the table.
    EXPECT_TRUE(WaitFor([&] {
        return std::all_of(crowd.begin(), crowd.end(), [](const auto& s) {
            return s->state() == QAbstractSocket::ConnectedState ||
                   s->state() == QAbstractSocket::UnconnectedState;
        });
    }));
    return crowd;
}

} // namespace

TEST(TournamentCrowd, IdleConnectionsNeverKeepTheSeatedPlayersOut) {
    const struct {
        const char* name;
        int addresses; // other loopback addresses the crowd comes from; 0: the players' own
        QByteArray sends;
    } cases[] = {
        {"80 silent from the players' address", 0, ""},
        {"80 silent from 40 other addresses", 40, ""},
        {"80 sending half a connect frame", 40, "connect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The crowd's connections would stay for long: it is not their deadline that lets the
        // players in.
        TournamentTimings timings = FastTimings();
        timings.connectWait = std::chrono::seconds(30);
        Crowd t(timings);
        t.listen();
        const auto crowd = IdleCrowd(80, c.addresses, t.port(kTable), c.sends);
        WaitFor([] { return false; }, 300); // the table has taken them all in
        t.sitDown();
        ASSERT_TRUE(t.playedToTheEnd());
        EXPECT_EQ(t.recorded.front().ending, "played");
        EXPECT_EQ(t.one.movesRefused() + t.two.movesRefused(), 0);
    }
}

TEST(TournamentCrowd, AConnectionThatNeverSaysConnectIsClosed) {
    Crowd t;
    t.listen();
    const auto idle = IdleCrowd(1, 0, t.port(kTable), "");
    EXPECT_TRUE(
        WaitFor([&] { return idle[0]->state() == QAbstractSocket::UnconnectedState; }, 5000));
}

// Ten thousand chat frames at once from one seat: a few lines reach the other seat, the rest are
// dropped, and every move after them still arrives within the move clock.
TEST(TournamentCrowd, AChatFloodIsCutDownAndTheGameGoesOn) {
    for (const int flooder : {1, 2}) {
        SCOPED_TRACE(flooder);
        Crowd t;
        t.listen();
        ScriptedTournamentClient& from = flooder == 1 ? t.one : t.two;
        ScriptedTournamentClient& to = flooder == 1 ? t.two : t.one;
        int chatsReceived = 0;
        QObject::connect(&to, &ScriptedTournamentClient::messageReceived,
                         [&](const TournamentMessage& m) {
                             chatsReceived += m.kind == TournamentMessage::Kind::Chat;
                         });
        bool flooded = false;
        QObject::connect(
            &from, &ScriptedTournamentClient::messageReceived, [&](const TournamentMessage& m) {
                if (m.kind != TournamentMessage::Kind::Deal || flooded)
                    return;
                flooded = true;
                QByteArray flood;
                for (int i = 0; i < 10'000; ++i)
                    flood += TournamentFrame("s line " + QByteArray::number(i), flooder);
                from.writeRaw(flood);
            });
        t.sitDown();
        ASSERT_TRUE(t.playedToTheEnd());
        EXPECT_TRUE(flooded);
        EXPECT_EQ(t.recorded.front().ending, "played") << "no move was late";
        EXPECT_EQ(t.one.movesRefused() + t.two.movesRefused(), 0);
        EXPECT_GE(chatsReceived, 1);
        EXPECT_LE(chatsReceived, 10);
    }
}
