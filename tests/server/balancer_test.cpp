// Several varko-server processes on one database: behind a load balancer they answer as one
// server, and any number of them may start together on a fresh database.

#include "serverfixture.h"

#include "replyparsers.h"
#include "servicedirectory.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

namespace varko::test {
namespace {

using Balancer = ServerTest;

FormFields Row(const QByteArray& gid, const QByteArray& nick, const QByteArray& score,
               const QByteArray& r10 = "#") {
    return {{"gid", gid}, {"nick", nick}, {"city", "Oslo"}, {"country", "1-035"}, {"score", score},
            {"R7", "M"},  {"R8", "5.7f"}, {"R9", "#"},      {"R10", r10 + "*"}};
}

TEST_P(Balancer, ProcessesShareWritesSwitchesAndNameTheirOwnTables) {
    const quint16 first = m_balanced->server(0).port();
    const quint16 second = m_balanced->server(1).port();

    // A write through one process is read through the other, both ways.
    ASSERT_TRUE(PostText(first, "/wt", Row("803", "Anna", "700")).startsWith('$'));
    ASSERT_TRUE(PostText(second, "/wt", Row("100", "Bo", "1", "Hello_from_two")).startsWith('$'));
    EXPECT_TRUE(PostText(second, "/wt", {{"gid", "803"}}).contains("Anna"));
    EXPECT_TRUE(PostText(first, "/wt", {{"gid", "100"}}).contains("Hello_from_two"));

    // The balancer spreads the other requests over both.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(
            text("/wt", Row("803", "Spread" + QByteArray::number(i), "10")).startsWith('$'));
    QThread::msleep(300); // the log lines are written by a thread of their own
    const QString logs[2] = {m_balanced->server(0).log(), m_balanced->server(1).log()};
    EXPECT_GE(logs[0].count("POST /wt"), 3) << "round robin reached the first process";
    EXPECT_GE(logs[1].count("POST /wt"), 3) << "round robin reached the second process";

    // The operator's switch, written once into the database, holds on both.
    ASSERT_TRUE(Admin(m_db.url, {"pause-chat", "on"}));
    for (const quint16 port : {first, second}) {
        EXPECT_TRUE(DirectoryHas(Http(port, "GET", "/directory").body, kDirChatPause)) << port;
        EXPECT_EQ(PostText(port, "/wt", Row("100", "Bo", "1", "Paused")), "no") << port;
    }

    // Each lobby names its own ten tables; the balancer keeps a client with one lobby.
    const auto firstPortOfTables = [](quint16 port) {
        const auto tables =
            RecordList(PostText(port, "/tour", {{"readtable10", "83"}, {"gid", "83"}}));
        return tables.size() == 10 ? TokenAt(tables[0], 3).toUInt() : 0u;
    };
    const uint own[2] = {firstPortOfTables(first), firstPortOfTables(second)};
    ASSERT_NE(own[0], 0u);
    ASSERT_NE(own[1], 0u);
    EXPECT_NE(own[0], own[1]);
    const uint seen = firstPortOfTables(m_port);
    EXPECT_TRUE(seen == own[0] || seen == own[1]) << seen;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(firstPortOfTables(m_port), seen) << "the lobby moved to the other process";
}

TEST_P(Balancer, ClientAddressIsTheOneTheBalancerSaw) {
    const quint16 direct = m_balanced->server(0).port();
    struct Case {
        const char* name;
        quint16 port;
        QByteArray headers;
    } cases[] = {
        {"through the balancer", m_port, {}},
        {"through the balancer, claiming another", m_port, "X-Forwarded-For: 6.6.6.6\r\n"},
        {"directly, claiming another", direct, "X-Forwarded-For: 6.6.6.6\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Http(c.port, "GET", "/get_ip.php", {}, {}, {}, c.headers).body, "127.0.0.1")
            << c.name;
}

INSTANTIATE_TEST_SUITE_P(TwoProcesses, Balancer, ::testing::Values(Backend::Balanced),
                         BackendLabel);

// As after a reboot: the processes of a club create the tables of a fresh database at the same
// moment. PostgreSQL's own cluster syncs its commits as a real one does, which keeps each process
// creating a table as long as in production.
TEST(ProcessesStartedTogether, AllComeUpOnAFreshDatabase) {
    OwnPostgres cluster(true);
    constexpr int kProcesses = 4;
    for (const Backend backend : {Backend::Sqlite, Backend::Postgres}) {
        for (int round = 0; round < 3; ++round) {
            QTemporaryDir dir;
            QString url = "sqlite:" + dir.path() + "/varko.db";
            if (backend == Backend::Postgres) {
                if (cluster.port() == 0)
                    GTEST_SKIP() << cluster.skipReason.toStdString();
                url = cluster.createDatabase("varko_together_" + QString::number(round));
                ASSERT_FALSE(url.isEmpty()) << cluster.output().toStdString();
            }
            QProcess servers[kProcesses];
            quint16 ports[kProcesses];
            // Ten tournament ports in a row, chosen at random: another test may hold them, and
            // then the process says so and stops; it starts again on another run.
            const auto start = [&](int i) {
                ports[i] = FreePort();
                servers[i].setProcessChannelMode(QProcess::MergedChannels);
                servers[i].start(
                    VARKO_SERVER_BINARY,
                    {"--listen", QString("127.0.0.1:%1").arg(ports[i]), "--db", url, "--data",
                     dir.path() + "/data" + QString::number(i), "--tournament-ports",
                     QString::number(20000 + QRandomGenerator::global()->bounded(1200) * 10)});
                servers[i].waitForStarted(5000);
            };
            for (int i = 0; i < kProcesses; ++i)
                start(i);
            for (int i = 0; i < kProcesses; ++i) {
                QElapsedTimer timer;
                timer.start();
                bool answered = false;
                QByteArray said;
                for (int attempt = 0; !answered && attempt < 3; ++attempt) {
                    if (attempt > 0)
                        start(i);
                    while (!answered && timer.elapsed() < 15000 &&
                           servers[i].state() == QProcess::Running) {
                        answered = Http(ports[i], "GET", "/directory").status == 200;
                        if (!answered)
                            QThread::msleep(20);
                    }
                    if (answered)
                        break;
                    servers[i].waitForFinished(1000); // what it said before it gave up
                    said = servers[i].readAll();
                    if (!said.contains("cannot listen"))
                        break;
                }
                EXPECT_TRUE(answered)
                    << BackendName(backend) << " round " << round << " process " << i << ":\n"
                    << said.toStdString();
            }
            for (QProcess& server : servers) {
                server.terminate();
                server.waitForFinished(10000);
            }
        }
    }
}

} // namespace
} // namespace varko::test
