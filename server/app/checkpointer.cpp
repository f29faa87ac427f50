#include "checkpointer.h"

#include "serverlog.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <condition_variable>

namespace varko {

namespace {

struct LogState {
    bool ok = false;
    int frames = 0;    // frames in the log
    int copied = 0;    // of those, copied into the database file
};

LogState Checkpoint(QSqlDatabase& db, const char* mode) {
    QSqlQuery q(db);
    LogState state;
    if (!q.exec(QString("PRAGMA wal_checkpoint(%1)").arg(mode)) || !q.next()) {
        qCWarning(lcServer) << "checkpoint" << mode << "failed:" << q.lastError().text();
        return state;
    }
    state.ok = true;
    state.frames = q.value(1).toInt();
    state.copied = q.value(2).toInt();
    return state;
}

void Run(const QString& path, const QString& name, CheckpointPlan plan, std::stop_token stop) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(path);
    // Bounds how long a full checkpoint waits for the write lock and then, holding it, for
    // readers of the old log; the serving thread keeps neither for long.
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=100");
    if (!db.open()) {
        qCWarning(lcServer) << "no checkpoint connection:" << db.lastError().text();
        return;
    }
    std::mutex mutex;
    std::condition_variable_any wake;
    int lastFrames = -1;
    while (true) {
        {
            std::unique_lock lock(mutex);
            if (wake.wait_for(lock, stop, plan.period, [] { return false; }) ||
                stop.stop_requested())
                break;
        }
        LogState state = Checkpoint(db, "PASSIVE");
        if (!state.ok)
            continue;
        if (state.frames >= plan.restartFrames) {
            const std::lock_guard gate(SqliteWriteGate());
            state = Checkpoint(db, "RESTART");
        } else if (state.frames > 0 && state.frames == state.copied &&
                   state.frames == lastFrames) {
            const std::lock_guard gate(SqliteWriteGate());
            state = Checkpoint(db, "TRUNCATE"); // idle: give the file back
        }
        lastFrames = state.frames;
    }
    db.close();
}

} // namespace

std::mutex& SqliteWriteGate() {
    static std::mutex gate;
    return gate;
}

SqliteCheckpointer::SqliteCheckpointer(const QString& path, CheckpointPlan plan)
    : m_thread([path, plan](std::stop_token stop) {
          static std::atomic<int> instances{0};
          const QString name = "varko-checkpoint-" + QString::number(++instances);
          // A connection belongs to the thread that opened it.
          Run(path, name, plan, stop);
          QSqlDatabase::removeDatabase(name);
      }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
    m_thread.request_stop();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace varko
