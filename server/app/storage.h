#pragma once
// The server's database connection: SQLite (one file, write-ahead log) or PostgreSQL through the
// same Qt SQL code, the versioned schema, prepared statements kept for reuse, and transactions
// that work the same on both.

#include "checkpointer.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace varko {

// Where the data lives: "sqlite:/path/varko.db" or "postgresql://user[:password]@host[:port]/db".
struct DatabaseTarget {
    bool postgres = false;
    QString sqlitePath;
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString database;
    CheckpointPlan checkpoints; // SQLite
};
std::optional<DatabaseTarget> ParseDatabaseUrl(const QString& url, QString* error);

// Tells the storage that a statement failed; before the next statement it checks whether the
// connection was lost and connects again. Kept per thread, like the connections.
void NoteQueryFailure();

// Makes everything SQLite has written to the log of the database at `sqlitePath` durable: one sync
// of the log file covers every commit before it, whichever connection made it.
bool SyncSqliteLog(const QString& sqlitePath);

// The tables of one part of the server, as numbered steps; step n brings the part to version n.
// Each part keeps its own version, so parts can be added without renumbering the others.
struct SchemaPart {
    QString name;
    QList<QStringList> steps;
};

class Storage {
  public:
    Storage(const DatabaseTarget& target, const QString& connectionName);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // Grouped commits return before the disk has them, and whoever answers a request that wrote
    // makes them durable together with the others of its group (flush(), SyncSqliteLog()) before
    // the reply leaves. Otherwise every commit is on disk when it returns. Set before open().
    void setGroupedCommits(bool grouped) { m_grouped = grouped; }

    // Opens the connection and brings every part's tables to its newest version, under a lock
    // of the database, so that any number of processes may start on it together.
    bool open(const QList<SchemaPart>& parts, QString* error);
    bool isPostgres() const { return m_target.postgres; }
    QString connectionName() const { return m_connectionName; }
    QSqlDatabase database() const;

    // A prepared statement, prepared once per connection; bind its values and exec it.
    QSqlQuery& query(const QString& sql);
    // Resets the statements whose results were not read to the end, so that the connection
    // holds no read snapshot between requests (an old snapshot holds back SQLite's checkpoints).
    void releaseStatements();

    // A write transaction. SQLite takes the write lock at once, so two writers never deadlock
    // upgrading a read lock. Durable when commit() returns, or with grouped commits after the
    // group's flush; `durable` is kept by callers that change accounts and Qels.
    bool begin(bool durable = false);
    bool commit();
    void rollback();
    // One statement in a transaction of its own (account changes, Qels).
    bool runDurable(QSqlQuery& query);

    // Whether statements that write ran since the last call: their reply waits for a flush.
    bool takeWrites();
    // PostgreSQL: makes every commit of this connection so far durable with one sync of the
    // database's log; false when that failed (the commits may be lost).
    bool flush();
    // Counts reconnections, so that a group can tell whether its commits were all made on the
    // connection that flushed them.
    quint64 generation() const { return m_generation; }

    // Around one request: when its first statement failed because the connection to PostgreSQL
    // was lost (nothing of it was done), connects again and returns true, so the caller answers
    // the request once more instead of failing it.
    void startRequest();
    bool reconnectToRetry();

    // "INTEGER PRIMARY KEY AUTOINCREMENT" or "BIGSERIAL PRIMARY KEY".
    QString autoIdColumn() const;

    // Connects again when a statement failed because the connection was lost. Called between
    // requests, when no prepared statement is in use. True when it connected again.
    bool recoverIfLost();

  private:
    bool prepareSession(QString* error);
    bool switchToWriteAheadLog(QString* error);
    bool migrate(const QList<SchemaPart>& parts, QString* error);
    bool migrateLocked(const QList<SchemaPart>& parts, QString* error);
    bool exec(const QString& sql, QString* error = nullptr);
    void noteStatement(const QString& sql);

    DatabaseTarget m_target;
    bool m_grouped = false;
    bool m_wrote = false;
    qint64 m_sqliteChanges = 0;
    quint64 m_generation = 0;
    QString m_connectionName;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_prepared;
    std::unique_ptr<SqliteCheckpointer> m_checkpointer;
};

} // namespace varko
