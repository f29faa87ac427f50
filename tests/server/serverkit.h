#pragma once
// Driving the real varko-server over loopback: starting it on a free port with SQLite or a
// private PostgreSQL cluster, and a small blocking HTTP client.

#include "formfields.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace varko::test {

struct HttpResult {
    int status = 0; // 0 when the connection failed or was cut
    QByteArray body;
};

// `from` is the loopback address the request comes from (127.0.0.1 when empty): any of 127/8,
// so that a test can play several clients at several addresses.
HttpResult Http(quint16 port, const QByteArray& method, const QByteArray& path,
                const QByteArray& body = {},
                const QByteArray& contentType = "application/x-www-form-urlencoded",
                const QString& from = {});
// A text-form and a form-list request, as the program sends them.
QByteArray PostText(quint16 port, const QByteArray& path, const FormFields& fields,
                    const QString& from = {});
QByteArray PostList(quint16 port, const QByteArray& path, const FormFields& fields,
                    const QString& from = {});

quint16 FreePort();

enum class Backend { Sqlite, Postgres };
const char* BackendName(Backend backend);

// A database for one test: a SQLite file in a temporary folder, or a fresh database in the
// private PostgreSQL cluster. `url` is empty (and `skipReason` set) when PostgreSQL is missing.
struct TestDatabase {
    QString url;
    QString skipReason;
    QString sqlitePath;
};
TestDatabase MakeDatabase(Backend backend, const QString& folder);
// Runs SQL statements directly on a test database (to set up what an older server left behind).
bool ExecSql(const TestDatabase& db, const QStringList& statements);
// Gives an account this game's statistics as if it had played them, `counted` rated games of them
// since its last cycle and `unpaid` cycles whose account-cycle row is still to come. Written
// straight into the database, since the server itself lets the counts grow only one game at a time.
struct SeededStats {
    qint64 kon = 0;
    double rating = 0;
    qint64 sessions = 0;
    qint64 konl = 0;
    qint64 score = 0;
    qint64 best = 0;
    qint64 counted = 0;
    qint64 unpaid = 0;
};
bool SeedGameStats(const TestDatabase& db, const QByteArray& nick, const SeededStats& stats);
// Stops the private PostgreSQL cluster if a test started it; called once at the end of the run.
void StopPrivatePostgres();

class ServerProcess {
  public:
    // Starts varko-server and waits until it answers. `signInLimit` is the wrong passwords and the
    // new accounts it allows one address in ten minutes; `options` are further command-line options.
    ServerProcess(const QString& databaseUrl, const QString& dataDir, int signInLimit = 1000,
                  const QStringList& options = {});
    ~ServerProcess();
    bool running() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    QString log();
    void terminate(); // SIGTERM, waits for the exit
    void kill();      // SIGKILL
    QProcess& process() { return m_process; }

  private:
    QProcess m_process;
    quint16 m_port = 0;
};

// Runs `varko-server admin --db url ...`; true when it succeeded.
bool Admin(const QString& databaseUrl, const QStringList& command);

} // namespace varko::test
