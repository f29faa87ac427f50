// SQLite's log kept small by the checkpoint thread while the serving connection, which leaves
// checkpoints to it, writes without a pause; and given back once the writes stop.

#include "checkpointer.h"
#include "storage.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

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
    // The storage's own checkpoint thread stays at its production setting (a log of 64 MB); this
    // one, with a small bound, is the one that must keep the log short.
    SqliteCheckpointer checkpointer(m_path, {std::chrono::milliseconds(20), 256});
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

TEST_F(Checkpoints, ReleasedStatementsHoldNoSnapshot) {
    for (int id = 0; id < 20; ++id)
        ASSERT_TRUE(insert(id));
    // Read at once after the writes, so the snapshot includes log frames not yet copied.
    // A result read only to its first row keeps the connection's read snapshot until released.
    QSqlQuery& partly = m_storage->query("SELECT id FROM rows ORDER BY id");
    ASSERT_TRUE(partly.exec() && partly.next());
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "checkpoint-other");
    other.setDatabaseName(m_path);
    other.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    ASSERT_TRUE(other.open());
    const auto restartBlocked = [&] {
        QSqlQuery q(other);
        return q.exec("PRAGMA wal_checkpoint(RESTART)") && q.next() && q.value(0).toInt() != 0;
    };
    EXPECT_TRUE(restartBlocked()) << "the unread result holds a reader on the log";
    m_storage->releaseStatements();
    // The storage's own checkpoint thread may hold the checkpoint for a moment.
    QElapsedTimer clock;
    clock.start();
    bool blocked = true;
    while ((blocked = restartBlocked()) && clock.elapsed() < 2000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(blocked);
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("checkpoint-other");
}

} // namespace
} // namespace varko
