// The tournament lobby's calls against the real varko-server.

#include "servicecalls.h"

#include "serverkit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace varko {
namespace {

// Each test starts its own server on an SQLite database in a fresh temporary directory. It then
// creates the accounts Ann and Bob, each with the password "<nick>-secret" and the city Oslo,
// which the tests below use to take seats.
class TourCalls : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const test::TestDatabase db = test::MakeDatabase(test::Backend::Sqlite, m_dir.path());
        m_server = std::make_unique<test::ServerProcess>(db.url, m_dir.path() + "/data");
        // The server's log is printed when the process did not start, since no call below could
        // succeed without it.
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
        m_endpoints =
            BuiltInEndpoints(QUrl(QString("http://127.0.0.1:%1/directory").arg(m_server->port())));
        for (const char* nick : {"Ann", "Bob"}) {
            TQelUser user;
            user.Nick = nick;
            user.Pw = QByteArray(nick) + "-secret";
            user.City = "Oslo";
            user.EMail = QByteArray(nick) + "@mail.org";
            // An account call answers 0 on success; a fatal failure here ends SetUp, and gtest
            // then skips the test body.
            ASSERT_EQ(wait<int>([&](auto done) { m_calls.createAccount(user, nullptr, done); }), 0);
        }
    }

    // Makes one call and runs the event loop until its answer.
    template <typename T, typename Call> T wait(Call call) {
        // The answer stays empty until the call's callback runs, and the loop gives the event loop
        // 20 ms slices for at most 20 s. On timeout the test is marked failed and a default-built
        // T is returned, so the caller's checks run on that value instead of crashing.
        std::optional<T> answer;
        call([&answer](T value) { answer = std::move(value); });
        QElapsedTimer timer;
        timer.start();
        while (!answer && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(T{});
    }

    // Returns the server's code for a seat request: the test below expects 0 when the seat is
    // taken, 1 when the request is refused and 2 when another player already holds the seat.
    int takeSeat(int table, int seat, char can, const TQelClient& who, const QByteArray& pw) {
        return wait<int>(
            [&](auto done) { m_calls.takeSeat(table, seat, can, who, pw, nullptr, done); });
    }
    ServiceRead<TourTables> tables() {
        return wait<ServiceRead<TourTables>>(
            [&](auto done) { m_calls.readTourTables(nullptr, done); });
    }

    // A client record for the nick with city Oslo and 'W', which comes back as the seat's Sex when
    // the tables are read.
    static TQelClient Player(const QByteArray& nick) {
        return {nick, 0, 0, 0, "1-035", "Oslo", 'W', "127.0.0.1"};
    }

    QTemporaryDir m_dir;
    std::unique_ptr<test::ServerProcess> m_server;
    ServiceEndpoints m_endpoints;
    ServiceClient m_client;
    // Declared after the client and the endpoints, since members are built in declaration order
    // and the calls are built from both.
    ServiceCalls m_calls{m_client, m_endpoints};
};

TEST_F(TourCalls, TakeReadAndLeaveASeat) {
    const auto info = wait<ServiceRead<TourServerInfo>>(
        [&](auto done) { m_calls.readServerInfo(nullptr, done); });
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.value.state, 'Y');
    EXPECT_FALSE(info.value.text.isEmpty());

    // Seat 2 is not taken while seat 1 is free; a wrong password takes nothing.
    EXPECT_EQ(takeSeat(3, 2, '1', Player("Bob"), "Bob-secret"), 1);
    EXPECT_EQ(takeSeat(3, 1, '1', Player("Ann"), "wrong"), 1);
    EXPECT_EQ(takeSeat(3, 1, '1', Player("Ann"), "Ann-secret"), 0);
    EXPECT_EQ(takeSeat(3, 1, '1', Player("Bob"), "Bob-secret"), 2);

    const auto seated = tables();
    ASSERT_TRUE(seated.ok);
    // Tables are indexed from 0 while the calls number them from 1, so value[2] is table 3, and
    // its port is table 1's plus 2.
    const TQelTable& first = seated.value[0];
    EXPECT_EQ(first.IP, "127.0.0.1");
    ASSERT_GT(first.Port, 0);
    EXPECT_EQ(seated.value[2].Port, first.Port + 2);
    EXPECT_EQ(seated.value[2].Seat[0].Nick, "Ann");
    EXPECT_EQ(seated.value[2].Seat[0].Sex, 'W');
    EXPECT_TRUE(seated.value[2].seatFree(2));
    EXPECT_TRUE(seated.value[9].seatFree(1));

    const auto ann = wait<ServiceRead<TQelClient>>(
        [&](auto done) { m_calls.readSeatClient(3, 1, nullptr, done); });
    ASSERT_TRUE(ann.ok);
    EXPECT_EQ(ann.value.Nick, "Ann");
    EXPECT_EQ(ann.value.City, "Oslo");
    EXPECT_EQ(ann.value.IP, "127.0.0.1"); // the address the server saw

    // The request '2' with an empty client gives the seat up again; the check reads seat 1 of
    // table 3 as free afterwards.
    EXPECT_EQ(takeSeat(3, 1, '2', EmptyTourClient(), "Ann-secret"), 0);
    EXPECT_TRUE(tables().value[2].seatFree(1));
}

TEST_F(TourCalls, FiguresTopTenAndPlace) {
    const auto figures = wait<ServiceRead<TourFigures>>(
        [&](auto done) { m_calls.readTourRating("Ann", nullptr, done); });
    ASSERT_TRUE(figures.ok);
    EXPECT_GE(figures.value.score, 0);
    const auto top = wait<ServiceRead<std::array<TQelRecord, 10>>>(
        [&](auto done) { m_calls.readTourTopTen(TourRanking::Score, nullptr, done); });
    EXPECT_TRUE(top.ok);
    const qint64 place = wait<qint64>([&](auto done) {
        m_calls.readTourPlace(TourRanking::Score, figures.value.score, nullptr, done);
    });
    EXPECT_GE(place, 1);
}

TEST_F(TourCalls, StoppedServerReadsAsFailure) {
    m_server->kill();
    EXPECT_EQ(takeSeat(1, 1, '1', Player("Ann"), "Ann-secret"), 1);
    EXPECT_FALSE(tables().ok);
    EXPECT_EQ(tables().value[0].IP, "0.0.0.0");
    const auto figures = wait<ServiceRead<TourFigures>>(
        [&](auto done) { m_calls.readTourRating("Ann", nullptr, done); });
    EXPECT_FALSE(figures.ok);
    EXPECT_EQ(figures.value.score, -1);
    EXPECT_EQ(wait<qint64>(
                  [&](auto done) { m_calls.readTourPlace(TourRanking::Rating, 0, nullptr, done); }),
              -1);
}

} // namespace
} // namespace varko
