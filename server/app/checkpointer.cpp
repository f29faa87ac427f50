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
    int frames = 0; // frames in the log
    int copied = 0; // of those, copied into the database file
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

QSqlDatabase Connect(const QString& path, const QString& name) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(path);
    // Bounds how long a full checkpoint waits for the write lock and then, holding it, for
    // readers of the old log; the serving thread keeps neither for long.
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=100");
    if (!db.open())
        qCWarning(lcServer) << "no checkpoint connection:" << db.lastError().text();
    return db;
}

// A read snapshot held open between rounds. While it reads from the log, a writer that finds
// the log fully copied cannot start it over, since that needs every reader of the log gone;
// starting over costs the writer a sync of the new log's header, so it happens only when this
// thread lets go: when the log has grown long or no write came for a round.
class SnapshotPin {
  public:
    explicit SnapshotPin(QSqlDatabase db) : m_query(db) {}
    ~SnapshotPin() { release(); }

    void take() {
        release();
        // The transaction reads from the log from its first read on.
        m_held = m_query.exec("BEGIN");
        if (m_held)
            m_query.exec("SELECT count(*) FROM sqlite_master");
        m_query.finish();
    }
    void release() {
        if (m_held)
            m_query.exec("COMMIT");
        m_held = false;
    }

  private:
    QSqlQuery m_query;
    bool m_held = false;
};

void Run(QSqlDatabase db, QSqlDatabase pinDb, CheckpointPlan plan, std::stop_token stop) {
    SnapshotPin pin(pinDb);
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
        // Copies what was written up to this moment; what comes meanwhile is copied next round.
        pin.take();
        LogState state = Checkpoint(db, "PASSIVE");
        if (!state.ok)
            continue;
        if (state.frames > 0 && state.frames == state.copied && state.frames == lastFrames) {
            pin.release();
            const std::lock_guard gate(SqliteWriteGate());
            state = Checkpoint(db, "TRUNCATE"); // idle: give the file back
        } else if (state.frames >= plan.restartFrames) {
            pin.release();
            const std::lock_guard gate(SqliteWriteGate());
            state = Checkpoint(db, "RESTART");
        }
        lastFrames = state.frames;
    }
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
          {
              QSqlDatabase db = Connect(path, name);
              QSqlDatabase pin = Connect(path, name + "-pin");
              if (db.isOpen() && pin.isOpen())
                  Run(db, pin, plan, stop);
              db.close();
              pin.close();
          }
          QSqlDatabase::removeDatabase(name);
          QSqlDatabase::removeDatabase(name + "-pin");
      }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
    m_thread.request_stop();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace varko
