// SQLite's log kept small by the checkpoint thread while the serving connection, which leaves
// checkpoints to it, writes without a pause; and given back once the writes stop.

#include "checkpointer.h"
#include "storage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <thread>

#include <gtest/gtest.h>

namespace varko {
namespace {

qint64 LogSize(const QString& path) {
    const QFileInfo log(path + "-wal");
    return log.exists() ? log.size() : 0;
}

class Checkpoints : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("cp.db");
        DatabaseTarget target;
        target.sqlitePath = m_path;
        // A short period and a small log, so that the log must start over many times.
        target.checkpoints = {std::chrono::milliseconds(20), 256};
        m_storage = std::make_unique<Storage>(target, "checkpoint-test");
        QString error;
        const SchemaPart part{"t", {{"CREATE TABLE rows (id INTEGER PRIMARY KEY, pad BLOB)"}}};
        ASSERT_TRUE(m_storage->open({part}, &error)) << error.toStdString();
    }

    bool insert(int id) {
        QSqlQuery& q = m_storage->query("INSERT INTO rows (id, pad) VALUES (?, zeroblob(3000))");
        q.addBindValue(id);
        return m_storage->begin() && q.exec() && m_storage->commit();
    }

    int count() {
        QSqlQuery& q = m_storage->query("SELECT COUNT(*) FROM rows");
        const int n = q.exec() && q.next() ? q.value(0).toInt() : -1;
        m_storage->releaseStatements();
        return n;
    }

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<Storage> m_storage;
};

TEST_F(Checkpoints, LogStartsOverUnderSteadyWritesAndShrinksWhenIdle) {
    qint64 largest = 0;
    int written = 0;
    QElapsedTimer clock;
    clock.start();
    // 4,000 rows of a page each: over 40 MB of log if it never started over.
    for (; written < 4000; ++written) {
        ASSERT_TRUE(insert(written));
        // A read between writes, as the server answers, with its result left unread.
        QSqlQuery& read = m_storage->query("SELECT id FROM rows WHERE id <= ?");
        read.addBindValue(written);
        ASSERT_TRUE(read.exec() && read.next());
        m_storage->releaseStatements();
        largest = std::max(largest, LogSize(m_path));
        if (written % 50 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(largest, 16 * 1024 * 1024) << "after " << clock.elapsed() << " ms";
    EXPECT_EQ(count(), written);

    QElapsedTimer idle;
    idle.start();
    while (LogSize(m_path) > 0 && idle.elapsed() < 3000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(LogSize(m_path), 0) << "the idle log is given back";
    EXPECT_EQ(count(), written);
}

// The log's header counts how often it was started over (bytes 12-15, big-endian).
quint32 LogRestarts(const QString& path) {
    QFile log(path + "-wal");
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = log.read(16);
    return header.size() < 16 ? 0 : qFromBigEndian<quint32>(header.constData() + 12);
}

TEST(CheckpointPlan, TheServingConnectionStartsTheLogOverOnlyWhenTheCheckpointThreadLetsIt) {
    // Starting the log over costs the writer a sync of the disk. Writes that the checkpoint
    // thread keeps up with would otherwise find the log fully copied, and start it over, at
    // every round.
    QTemporaryDir dir;
    DatabaseTarget target;
    target.sqlitePath = dir.filePath("pin.db");
    target.checkpoints = {std::chrono::milliseconds(10), 1 << 20};
    Storage storage(target, "checkpoint-pin");
    QString error;
    const SchemaPart part{"t", {{"CREATE TABLE rows (id INTEGER PRIMARY KEY)"}}};
    ASSERT_TRUE(storage.open({part}, &error)) << error.toStdString();
    const auto insert = [&](int id) {
        QSqlQuery& q = storage.query("INSERT INTO rows (id) VALUES (?)");
        q.addBindValue(id);
        return storage.begin() && q.exec() && storage.commit();
    };
    ASSERT_TRUE(insert(0));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const quint32 before = LogRestarts(target.sqlitePath);
    for (int id = 1; id <= 300; ++id) {
        ASSERT_TRUE(insert(id));
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // about 30 rounds in all
    }
    EXPECT_LE(LogRestarts(target.sqlitePath) - before, 1u);
}

TEST_F(Checkpoints, ReleasedStatementsHoldNoSnapshot) {
    for (int id = 0; id < 20; ++id)
        ASSERT_TRUE(insert(id));
    // A result read only to its first row keeps the connection's read snapshot (and so the log
    // behind it) until released: statements after it still see the rows as they were.
    QSqlQuery& partly = m_storage->query("SELECT id FROM rows ORDER BY id");
    ASSERT_TRUE(partly.exec() && partly.next());
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "checkpoint-other");
    other.setDatabaseName(m_path);
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(QSqlQuery(other).exec("INSERT INTO rows (id) VALUES (100)"));
    QSqlQuery& seen = m_storage->query("SELECT COUNT(*) FROM rows");
    ASSERT_TRUE(seen.exec() && seen.next());
    EXPECT_EQ(seen.value(0).toInt(), 20) << "the unread result holds the old snapshot";
    m_storage->releaseStatements();
    EXPECT_EQ(count(), 21);
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("checkpoint-other");
}

} // namespace
} // namespace varko
