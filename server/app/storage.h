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

    // Opens the connection and brings every part's tables to its newest version.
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
    // upgrading a read lock. A durable one is on disk when commit() returns; others (chat lines,
    // table rows, statistics) may be lost in the last moment before a crash of the database
    // server, but never half written. SQLite's write-ahead log behaves alike with
    // synchronous=NORMAL.
    bool begin(bool durable = false);
    bool commit();
    void rollback();
    // One statement in a durable transaction of its own (account changes, Qels).
    bool runDurable(QSqlQuery& query);

    // "INTEGER PRIMARY KEY AUTOINCREMENT" or "BIGSERIAL PRIMARY KEY".
    QString autoIdColumn() const;

    // Connects again when a statement failed because the connection was lost. Called between
    // requests, when no prepared statement is in use.
    void recoverIfLost();

  private:
    bool prepareSession(QString* error);
    bool migrate(const QList<SchemaPart>& parts, QString* error);
    bool exec(const QString& sql, QString* error = nullptr);

    DatabaseTarget m_target;
    QString m_connectionName;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_prepared;
    std::unique_ptr<SqliteCheckpointer> m_checkpointer;
};

} // namespace varko
