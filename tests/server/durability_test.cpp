// varko-server while its PostgreSQL cluster crashes: a reply that said a write was done means the
// write is on disk, and a restart of the database fails no request.

#include "serverkit.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace varko::test {
namespace {

QByteArray Row(const QByteArray& gid, const QByteArray& nick, const QByteArray& r10) {
    return "gid=" + gid + "&nick=" + nick +
           "&city=Oslo&country=1-035&score=1&R7=M&R8=5.7f&R9=#&R10=" + r10 + "*";
}

// The nicks of the world table's rows and the texts of the chat's lines.
QSet<QString> StoredTags(const QString& url) {
    QSet<QString> tags;
    {
        const QUrl parsed(url);
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "varko-test-read");
        db.setHostName(parsed.host());
        db.setPort(parsed.port());
        db.setUserName(parsed.userName());
        db.setDatabaseName(parsed.path().mid(1));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec("SELECT CASE WHEN gid = 100 THEN r10 ELSE nick END FROM records");
            while (q.next())
                tags.insert(q.value(0).toString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("varko-test-read");
    return tags;
}

TEST(DatabaseCrash, EveryAcknowledgedWriteSurvivesTenKillsOfTheCluster) {
    OwnPostgres cluster(true);
    if (cluster.port() == 0)
        GTEST_SKIP() << cluster.skipReason.toStdString();
    const QString url = cluster.createDatabase("varko_crash");
    ASSERT_FALSE(url.isEmpty());
    QTemporaryDir dir;
    ServerProcess server(url, dir.path() + "/data");
    ASSERT_TRUE(server.running()) << server.log().toStdString();

    // Steady writes from four clients: world-table rows and chat lines, each with its own tag.
    std::atomic<bool> stop = false;
    std::mutex mutex;
    QStringList acknowledged;
    std::vector<std::jthread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&, w] {
            for (int n = 0; !stop; ++n) {
                const QByteArray tag = "w" + QByteArray::number(w) + "n" + QByteArray::number(n);
                const QByteArray body = n % 2 ? Row("100", "Crash", tag) : Row("803", tag, "#");
                if (Http(server.port(), "POST", "/wt", body).body.startsWith('$')) {
                    const std::lock_guard lock(mutex);
                    acknowledged.append(QString::fromLatin1(tag));
                }
            }
        });
    const auto acknowledgedCount = [&] {
        const std::lock_guard lock(mutex);
        return acknowledged.size();
    };
    // Waits until the server acknowledges writes again after the database came back.
    const auto writesFlow = [&] {
        const qsizetype before = acknowledgedCount();
        for (int i = 0; i < 500 && acknowledgedCount() < before + 20; ++i)
            QThread::msleep(10);
        return acknowledgedCount() >= before + 20;
    };
    for (int crash = 0; crash < 10; ++crash) {
        ASSERT_TRUE(writesFlow()) << "no writes acknowledged before crash " << crash + 1 << "\n"
                                  << server.log().toStdString();
        ASSERT_TRUE(cluster.crash());
        ASSERT_TRUE(cluster.start()) << "the cluster did not recover from crash " << crash + 1
                                     << ": " << cluster.output().toStdString();
    }
    EXPECT_TRUE(writesFlow()) << "no writes acknowledged after the last crash";
    stop = true;
    writers.clear();

    const QSet<QString> stored = StoredTags(url);
    QStringList lost;
    for (const QString& tag : std::as_const(acknowledged)) {
        if (!stored.contains(tag))
            lost.append(tag);
    }
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " of " << acknowledged.size()
                                << " acknowledged writes lost: "
                                << lost.join(' ').left(400).toStdString();
}

TEST(DatabaseRestart, NoRequestFailsAfterTheDatabaseComesBack) {
    OwnPostgres cluster(false);
    if (cluster.port() == 0)
        GTEST_SKIP() << cluster.skipReason.toStdString();
    const QString url = cluster.createDatabase("varko_restart");
    ASSERT_FALSE(url.isEmpty());
    QTemporaryDir dir;
    ServerProcess server(url, dir.path() + "/data");
    ASSERT_TRUE(server.running()) << server.log().toStdString();
    const struct {
        QByteArray path;
        QByteArray body;
    } requests[] = {
        {"/wt", Row("803", "Anna", "#")},
        {"/wt", "gid=803"},
        {"/wt", Row("100", "Anna", "Back_again")},
        {"/stat", "gid=803&R1=1&R2=0&R3=5&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"},
        {"/wt", "rgid=803"},
    };
    // Every worker's connection is answered once before, so that each holds a connection that
    // the restart breaks; then each request, more than once per worker, after it.
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            ASSERT_TRUE(cluster.crash());
            ASSERT_TRUE(cluster.start()) << cluster.output().toStdString();
        }
        for (int i = 0; i < 6; ++i) {
            for (const auto& r : requests) {
                const HttpResult result = Http(server.port(), "POST", r.path, r.body);
                EXPECT_EQ(result.status, 200) << r.path.constData() << " " << r.body.constData();
                EXPECT_NE(result.body, "no")
                    << "round " << round << ": " << r.path.constData() << " " << r.body.constData();
            }
        }
    }
}

} // namespace
} // namespace varko::test
