#include "storage.h"

#include "serverlog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace varko {

namespace {
// How long a connection waits for another process's lock on the SQLite file.
constexpr int kSqliteBusyMs = 5000;
} // namespace

std::optional<DatabaseTarget> ParseDatabaseUrl(const QString& url, QString* error) {
    DatabaseTarget target;
    if (url.startsWith("sqlite:")) {
        target.sqlitePath = url.mid(7);
        if (target.sqlitePath.isEmpty()) {
            *error = "sqlite: needs a file path";
            return std::nullopt;
        }
        return target;
    }
    const QUrl parsed(url, QUrl::StrictMode);
    if ((parsed.scheme() != "postgresql" && parsed.scheme() != "postgres") || !parsed.isValid() ||
        parsed.host().isEmpty() || parsed.path().size() < 2) {
        *error = "expected sqlite:/path/varko.db or postgresql://user@host:port/dbname";
        return std::nullopt;
    }
    target.postgres = true;
    target.host = parsed.host();
    target.port = parsed.port(5432);
    target.user = parsed.userName();
    target.password = parsed.password();
    target.database = parsed.path().mid(1);
    return target;
}

Storage::Storage(const DatabaseTarget& target, const QString& connectionName)
    : m_target(target), m_connectionName(connectionName) {}

Storage::~Storage() {
    m_checkpointer.reset();
    m_prepared.clear();
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

QSqlDatabase Storage::database() const {
    return QSqlDatabase::database(m_connectionName, false);
}

bool Storage::open(const QList<SchemaPart>& parts, QString* error) {
    QSqlDatabase db =
        QSqlDatabase::addDatabase(m_target.postgres ? "QPSQL" : "QSQLITE", m_connectionName);
    if (m_target.postgres) {
        db.setHostName(m_target.host);
        db.setPort(m_target.port);
        db.setUserName(m_target.user);
        db.setPassword(m_target.password);
        db.setDatabaseName(m_target.database);
    } else {
        db.setDatabaseName(m_target.sqlitePath);
        // Another process (the admin command, a second server) may hold the write lock briefly.
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=" + QString::number(kSqliteBusyMs));
    }
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    if (!prepareSession(error) || !migrate(parts, error))
        return false;
    if (!m_target.postgres)
        m_checkpointer =
            std::make_unique<SqliteCheckpointer>(m_target.sqlitePath, m_target.checkpoints);
    return true;
}

bool Storage::prepareSession(QString* error) {
    if (m_target.postgres) {
        // Grouped commits leave the wait for the disk to the group's flush, so that no lock
        // (a chat line's number, a table's counters) is held while the disk syncs.
        return exec(m_grouped ? "SET synchronous_commit = off" : "SET synchronous_commit = on",
                    error);
    }
    // The log keeps the file consistent when the process is killed mid-write. FULL syncs the
    // log at every commit; NORMAL leaves that to SyncSqliteLog(), once for a group of commits.
    // Checkpoints run on a thread of their own (SqliteCheckpointer), which starts the log over at
    // 16,384 frames; this connection, whose thread answers the requests, checkpoints only if
    // that thread could not, so the log never grows without end.
    if (!switchToWriteAheadLog(error))
        return false;
    for (const char* pragma : {m_grouped ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL",
                               "PRAGMA foreign_keys=ON", "PRAGMA wal_autocheckpoint=65536"}) {
        if (!exec(pragma, error))
            return false;
    }
    return true;
}

bool Storage::switchToWriteAheadLog(QString* error) {
    // Processes that open a fresh file at the same moment find it locked while one of them turns
    // the log on, and SQLite reports that at once instead of waiting out the busy timeout: the
    // switch is tried again, at random moments so that the processes do not meet again, until
    // the timeout's worth of time has passed.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        noteStatement("PRAGMA journal_mode=WAL");
        QSqlQuery q(database());
        if (q.exec("PRAGMA journal_mode=WAL"))
            return true;
        constexpr int kBusy = 5, kLocked = 6; // SQLite's primary result codes
        const int code = q.lastError().nativeErrorCode().toInt() & 0xff;
        if ((code != kBusy && code != kLocked) || waited.elapsed() > kSqliteBusyMs) {
            *error = "PRAGMA journal_mode=WAL: " + q.lastError().text();
            return false;
        }
        QThread::msleep(5 + QRandomGenerator::global()->bounded(45));
    }
}

namespace {
// Each thread that answers requests has its own connection to check.
thread_local bool g_queryFailed = false;
// The statements of the request being answered so far, and whether its first one failed.
thread_local int g_statements = 0;
thread_local bool g_firstFailed = false;
} // namespace

void NoteQueryFailure() {
    g_queryFailed = true;
    if (g_statements <= 1)
        g_firstFailed = true;
}

bool SyncSqliteLog(const QString& sqlitePath) {
    const int fd = ::open(QFile::encodeName(sqlitePath + "-wal").constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT; // no log: every commit is in the database file
    const bool synced = ::fdatasync(fd) == 0;
    ::close(fd);
    return synced;
}

bool Storage::recoverIfLost() {
    if (!g_queryFailed || !m_target.postgres)
        return false;
    g_queryFailed = false;
    if (QSqlQuery(database()).exec("SELECT 1"))
        return false; // the failure was the statement's own
    // The database server went away (a restart, a fail-over): connect again, so that the
    // server answers again as soon as the database does.
    m_prepared.clear();
    ++m_generation;
    QSqlDatabase db = database();
    db.close();
    QString error;
    if (db.open() && prepareSession(&error)) {
        qCInfo(lcServer) << "connected to the database again";
        return true;
    }
    qCWarning(lcServer) << "the database is still unreachable:" << db.lastError().text() << error;
    return false;
}

void Storage::startRequest() {
    g_statements = 0;
    g_firstFailed = false;
}

bool Storage::reconnectToRetry() {
    if (!g_firstFailed)
        return false;
    g_firstFailed = false;
    return recoverIfLost();
}

void Storage::noteStatement(const QString& sql) {
    ++g_statements;
    if (!m_target.postgres || m_wrote)
        return;
    // Only reads and transaction control leave nothing to flush; anything else counts as a write.
    static const QStringList kReads{"SELECT", "BEGIN", "COMMIT", "ROLLBACK", "SET"};
    m_wrote = std::none_of(kReads.cbegin(), kReads.cend(), [&](const QString& word) {
        return sql.startsWith(word, Qt::CaseInsensitive);
    });
}

bool Storage::takeWrites() {
    if (m_target.postgres)
        return std::exchange(m_wrote, false);
    // SQLite counts the rows every statement of this connection changed, whoever ran it.
    QSqlQuery q(database());
    if (!q.exec("SELECT total_changes()") || !q.next())
        return true;
    const qint64 changes = q.value(0).toLongLong();
    return std::exchange(m_sqliteChanges, changes) != changes;
}

bool Storage::flush() {
    if (!m_target.postgres)
        return SyncSqliteLog(m_target.sqlitePath);
    // A commit that wrote to the log, made synchronous: PostgreSQL's log is one sequence, so
    // syncing it up to this commit syncs every commit before it, of every connection.
    QSqlQuery q(database());
    if (q.exec("SELECT set_config('synchronous_commit', 'on', true), "
               "pg_logical_emit_message(true, 'varko', '')"))
        return true;
    qCWarning(lcServer) << "cannot flush the commits:" << q.lastError().text();
    NoteQueryFailure();
    return false;
}

bool Storage::exec(const QString& sql, QString* error) {
    noteStatement(sql);
    QSqlQuery q(database());
    if (q.exec(sql))
        return true;
    if (error)
        *error = sql.left(60) + ": " + q.lastError().text();
    NoteQueryFailure();
    return false;
}

QString Storage::autoIdColumn() const {
    return m_target.postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
}

bool Storage::migrate(const QList<SchemaPart>& parts, QString* error) {
    // Several servers may start at once on one database, as after a reboot: one migrates, the
    // others wait and then find the work done. PostgreSQL's lock is held from before the first
    // table is created; SQLite's write lock (BEGIN IMMEDIATE) covers the whole transaction.
    if (m_target.postgres && !exec("SELECT pg_advisory_lock(8470)", error))
        return false;
    const bool migrated = migrateLocked(parts, error);
    if (m_target.postgres)
        exec("SELECT pg_advisory_unlock(8470)");
    return migrated;
}

bool Storage::migrateLocked(const QList<SchemaPart>& parts, QString* error) {
    if (!begin()) {
        *error = "cannot start the schema transaction: " + database().lastError().text();
        return false;
    }
    const auto fail = [&](const QString& why) {
        if (!why.isEmpty())
            *error = why;
        rollback();
        return false;
    };
    // The notice that schema_versions exists would be logged by every connection.
    if ((m_target.postgres && (!exec("SET LOCAL synchronous_commit = on", error) ||
                               !exec("SET LOCAL client_min_messages = warning", error))) ||
        !exec("CREATE TABLE IF NOT EXISTS schema_versions (part TEXT PRIMARY KEY, "
              "version INTEGER NOT NULL)",
              error))
        return fail({});
    for (const SchemaPart& part : parts) {
        QSqlQuery read(database());
        read.prepare("SELECT version FROM schema_versions WHERE part = ?");
        read.addBindValue(part.name);
        if (!read.exec())
            return fail(read.lastError().text());
        const int have = read.next() ? read.value(0).toInt() : 0;
        read.finish();
        if (have > part.steps.size())
            return fail(QString("the database holds version %1 of %2, newer than this server knows")
                            .arg(have)
                            .arg(part.name));
        if (have == part.steps.size())
            continue;
        for (int step = have; step < part.steps.size(); ++step) {
            for (const QString& sql : part.steps[step]) {
                if (!exec(sql, error))
                    return fail({});
            }
            qCInfo(lcServer) << "schema" << part.name << "now at version" << step + 1;
        }
        QSqlQuery write(database());
        write.prepare(have == 0 ? "INSERT INTO schema_versions (version, part) VALUES (?, ?)"
                                : "UPDATE schema_versions SET version = ? WHERE part = ?");
        write.addBindValue(int(part.steps.size()));
        write.addBindValue(part.name);
        if (!write.exec())
            return fail(write.lastError().text());
    }
    if (!commit())
        return fail("cannot commit the schema: " + database().lastError().text());
    return true;
}

QSqlQuery& Storage::query(const QString& sql) {
    noteStatement(sql);
    auto it = m_prepared.find(sql);
    if (it == m_prepared.end()) {
        auto q = std::make_shared<QSqlQuery>(database());
        q->setForwardOnly(true); // results are read once, front to back
        if (!q->prepare(sql))
            qCWarning(lcServer) << "cannot prepare" << sql << q->lastError().text();
        it = m_prepared.insert(sql, q);
    }
    it.value()->finish();
    return *it.value();
}

void Storage::releaseStatements() {
    for (const std::shared_ptr<QSqlQuery>& q : std::as_const(m_prepared)) {
        if (q->isActive())
            q->finish();
    }
}

bool Storage::begin([[maybe_unused]] bool durable) {
    if (!m_target.postgres) {
        const std::lock_guard gate(SqliteWriteGate());
        return exec("BEGIN IMMEDIATE");
    }
    return exec("BEGIN");
}

bool Storage::runDurable(QSqlQuery& query) {
    if (!begin(true))
        return false;
    if (!query.exec()) {
        qCWarning(lcServer) << "query failed:" << query.lastQuery().left(80)
                            << query.lastError().text();
        rollback();
        return false;
    }
    if (!commit()) {
        rollback();
        return false;
    }
    return true;
}

bool Storage::commit() {
    return exec("COMMIT");
}

void Storage::rollback() {
    exec("ROLLBACK");
}

} // namespace varko
