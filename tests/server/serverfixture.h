/*
 * A parameterized gtest fixture that, for each backend value, makes a fresh database in a
 * temporary folder and starts either one server process on it or two processes behind a balancer,
 * then keeps the port that requests go to. SetUp must run first, because text, list, create,
 * saveStats and playRated all post to m_port through PostText and PostList. create and saveStats
 * read the plain reply bodies, and playRated chains saveStats over a range of counts. The two
 * macros instantiate a suite over SQLite and PostgreSQL, or over the balanced pair alone, naming
 * each instance with BackendName.
 */
#pragma once
// A real varko-server on a fresh database of each back end, with the requests the program sends.

#include "serverkit.h"

#include <gtest/gtest.h>

#include <memory>

namespace varko::test {

class ServerTest : public ::testing::TestWithParam<Backend> {
  protected:
    // Skips rather than fails when no database or balancer can be had (an empty url or a skip
    // reason), but asserts that the server runs and prints its log when it does not.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = MakeDatabase(GetParam(), m_dir.path());
        if (m_db.url.isEmpty())
            GTEST_SKIP() << m_db.skipReason.toStdString();
        // The balanced pair gets the temporary folder itself and places its own data folders under
        // it; the early return leaves m_server null.
        if (GetParam() == Backend::Balanced) {
            m_balanced = std::make_unique<BalancedServers>(m_db.url, m_dir.path());
            if (!m_balanced->skipReason.isEmpty())
                GTEST_SKIP() << m_balanced->skipReason.toStdString();
            ASSERT_TRUE(m_balanced->running()) << m_balanced->log().toStdString();
            m_port = m_balanced->port();
            return;
        }
        m_server = std::make_unique<ServerProcess>(m_db.url, dataDir());
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
        m_port = m_server->port();
    }

    // The single server's data folder, which is also the first balanced server's folder.
    QString dataDir() const { return m_dir.path() + "/data"; }

    QByteArray text(const QByteArray& path, const FormFields& fields) {
        return PostText(m_port, path, fields);
    }
    QByteArray list(const QByteArray& path, const FormFields& fields) {
        return PostList(m_port, path, fields);
    }

    static FormFields NewAccount(const QByteArray& nick, const QByteArray& pw,
                                 const QByteArray& city = "Oslo") {
        return {{"nick", nick},        {"pw", pw},     {"city", city},      {"country1", "Norway"},
                {"country2", "1-035"}, {"sex", "M"},   {"email", "a@b.no"}, {"dater", "13.12.2026"},
                {"R01", "xxx"},        {"R02", "xxx"}, {"R03", "xxx"},      {"R04", "500"},
                {"R05", "0"},          {"R06", "0"}};
    }
    // CreateAccount's result: 0 created, 1 nick taken, 2 anything else.
    int create(const QByteArray& nick, const QByteArray& pw, const QByteArray& city = "Oslo") {
        // Result starts at 2; a reply containing "ok" sets 0, but the "is" test runs after it, so
        // a reply containing both words yields 1.
        const QByteArray reply = text("/acc", NewAccount(nick, pw, city));
        int result = 2;
        if (reply.contains("ok"))
            result = 0;
        if (reply.contains("is"))
            result = 1;
        return result;
    }

    // SaveGameStats of this game's record with these counts, as the program sends it; true on "ok".
    bool saveStats(const QByteArray& nick, const QByteArray& pw, qint64 kon, qint64 sessions,
                   const QByteArray& rating = "0") {
        // The whole body must equal "ok", so an empty body from a failed or timed-out request
        // gives false.
        return text("/acc", {{"nick", nick},
                             {"pw", pw},
                             {"crdvarkon", QByteArray::number(kon)},
                             {"crdvarbest", "0"},
                             {"crdvarrating", rating},
                             {"crdvarses", QByteArray::number(sessions)},
                             {"crdvarkonl", "0"},
                             {"crdvarscore", "0"},
                             {"crdvarR1", "0"},
                             {"crdvarR2", "#"}}) == "ok";
    }
    // The provisional records of rated games Kon + 1 .. `toKon`, one game at a time.
    bool playRated(const QByteArray& nick, const QByteArray& pw, qint64 fromKon, qint64 toKon,
                   qint64 sessions = 0) {
        // With fromKon 3 and toKon 5 this saves kon 4, then kon 5; with fromKon >= toKon it sends
        // nothing and returns true; it stops at the first failed save.
        for (qint64 kon = fromKon + 1; kon <= toKon; ++kon)
            if (!saveStats(nick, pw, kon, sessions))
                return false;
        return true;
    }

    // Members are destroyed in reverse order, so the servers and the balancer stop before the
    // temporary folder is removed.
    QTemporaryDir m_dir;
    TestDatabase m_db;
    std::unique_ptr<ServerProcess> m_server; // null behind the balancer
    std::unique_ptr<BalancedServers> m_balanced;
    // Stays 0 until SetUp finds a running server.
    quint16 m_port = 0;
};

// Gives each instantiated test its name suffix from the backend.
inline std::string BackendLabel(const ::testing::TestParamInfo<Backend>& info) {
    return BackendName(info.param);
}

// The requests of a suite also answered by two processes on one database behind a balancer.
#define VARKO_BEHIND_BALANCER(Suite)                                                               \
    INSTANTIATE_TEST_SUITE_P(Balanced, Suite, ::testing::Values(Backend::Balanced), BackendLabel)

// Instantiates the suite once per database back end, with no balancer.
#define VARKO_BOTH_BACKENDS(Suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                      \
                             ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendLabel)

} // namespace varko::test
