#include "storage.h"

#include "serverlog.h"

#include <QSqlError>
#include <QUrl>

namespace varko {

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
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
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
        // Waiting for the disk at every commit would hold up every player behind a chat line;
        // account changes ask for it (see begin()).
        if (!exec("SET synchronous_commit = off", error))
            return false;
    } else {
        // The log keeps the file consistent when the process is killed mid-write; NORMAL syncs
        // at checkpoints only, which loses nothing on a process crash.
        // Checkpoints run on a thread of their own (SqliteCheckpointer), which starts the log
        // over at 16,384 frames; this connection, whose thread answers the requests, checkpoints
        // only if that thread could not, so the log never grows without end.
        for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                                   "PRAGMA foreign_keys=ON", "PRAGMA wal_autocheckpoint=65536"}) {
            if (!exec(pragma, error))
                return false;
        }
    }
    return true;
}

namespace {
// Each thread that answers requests has its own connection to check.
thread_local bool g_queryFailed = false;
} // namespace

void NoteQueryFailure() {
    g_queryFailed = true;
}

void Storage::recoverIfLost() {
    if (!g_queryFailed || !m_target.postgres)
        return;
    g_queryFailed = false;
    if (QSqlQuery(database()).exec("SELECT 1"))
        return; // the failure was the statement's own
    // The database server went away (a restart, a fail-over): connect again, so that the
    // server answers again as soon as the database does.
    m_prepared.clear();
    QSqlDatabase db = database();
    db.close();
    QString error;
    if (db.open() && prepareSession(&error))
        qCInfo(lcServer) << "connected to the database again";
    else
        qCWarning(lcServer) << "the database is still unreachable:" << db.lastError().text()
                            << error;
}

bool Storage::exec(const QString& sql, QString* error) {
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
    if (!exec("CREATE TABLE IF NOT EXISTS schema_versions (part TEXT PRIMARY KEY, "
              "version INTEGER NOT NULL)",
              error))
        return false;
    for (const SchemaPart& part : parts) {
        if (!begin()) {
            *error = "cannot start the schema transaction";
            return false;
        }
        // Several servers may start at once on one PostgreSQL database: one migrates, the
        // others wait and then find the work done.
        if (m_target.postgres && !exec("SELECT pg_advisory_xact_lock(8470)", error)) {
            rollback();
            return false;
        }
        QSqlQuery read(database());
        read.prepare("SELECT version FROM schema_versions WHERE part = ?");
        read.addBindValue(part.name);
        if (!read.exec()) {
            *error = read.lastError().text();
            rollback();
            return false;
        }
        const int have = read.next() ? read.value(0).toInt() : 0;
        read.finish();
        if (have > part.steps.size()) {
            *error = QString("the database holds version %1 of %2, newer than this server knows")
                         .arg(have)
                         .arg(part.name);
            rollback();
            return false;
        }
        for (int step = have; step < part.steps.size(); ++step) {
            for (const QString& sql : part.steps[step]) {
                if (!exec(sql, error)) {
                    rollback();
                    return false;
                }
            }
            qCInfo(lcServer) << "schema" << part.name << "now at version" << step + 1;
        }
        QSqlQuery write(database());
        write.prepare(have == 0 ? "INSERT INTO schema_versions (version, part) VALUES (?, ?)"
                                : "UPDATE schema_versions SET version = ? WHERE part = ?");
        write.addBindValue(int(part.steps.size()));
        write.addBindValue(part.name);
        if (!write.exec() || !commit()) {
            *error = write.lastError().text();
            rollback();
            return false;
        }
    }
    return true;
}

QSqlQuery& Storage::query(const QString& sql) {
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

bool Storage::begin(bool durable) {
    if (!m_target.postgres) {
        const std::lock_guard gate(SqliteWriteGate());
        return exec("BEGIN IMMEDIATE");
    }
    if (!exec("BEGIN"))
        return false;
    if (durable && !exec("SET LOCAL synchronous_commit = on")) {
        rollback();
        return false;
    }
    return true;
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
