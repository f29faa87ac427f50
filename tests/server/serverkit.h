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
// so that a test can play several clients at several addresses. `headers` are extra header
// lines, each ending in "\r\n".
HttpResult Http(quint16 port, const QByteArray& method, const QByteArray& path,
                const QByteArray& body = {},
                const QByteArray& contentType = "application/x-www-form-urlencoded",
                const QString& from = {}, const QByteArray& headers = {});
// A text-form and a form-list request, as the program sends them.
QByteArray PostText(quint16 port, const QByteArray& path, const FormFields& fields,
                    const QString& from = {});
QByteArray PostList(quint16 port, const QByteArray& path, const FormFields& fields,
                    const QString& from = {});

quint16 FreePort();

// Balanced: two processes on one PostgreSQL database behind a load balancer (BalancedServers).
enum class Backend { Sqlite, Postgres, Balanced };
const char* BackendName(Backend backend);

// A database for one test: a SQLite file in a temporary folder, or a fresh database in the
// private PostgreSQL cluster. `url` is empty (and `skipReason` set) when PostgreSQL is missing.
struct TestDatabase {
    QString url;
    QString skipReason;
    QString sqlitePath;
};
TestDatabase MakeDatabase(Backend backend, const QString& folder);
// A PostgreSQL cluster of one test's own, run as the unprivileged user "postgres", which the test
// may crash and start again; with `durable`, it syncs its log like a real one (the shared cluster
// of the test run does not, for speed). `skipReason` is set when it cannot run.
class OwnPostgres {
  public:
    explicit OwnPostgres(bool durable);
    ~OwnPostgres(); // stops it at once
    OwnPostgres(const OwnPostgres&) = delete;
    OwnPostgres& operator=(const OwnPostgres&) = delete;

    QString skipReason;
    quint16 port() const { return m_port; }
    // Creates a database and returns the server's URL of it, or an empty string.
    QString createDatabase(const QString& name);
    // SIGKILL to the postmaster and every process it started, as a power cut would stop them.
    bool crash();
    bool start(); // waits until it accepts connections (after recovery from a crash)
    QString output() const { return m_output; } // of the last pg_ctl, with the cluster's log

  private:
    bool run(const QString& program, const QStringList& arguments);

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_output;
    bool m_asRoot = false;
    bool m_durable = false;
    quint16 m_port = 0;
};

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
    // new accounts it allows one address in ten minutes; `extraArguments` are further
    // command-line options.
    ServerProcess(const QString& databaseUrl, const QString& dataDir, int signInLimit = 1000,
                  const QStringList& extraArguments = {});
    ~ServerProcess();
    bool running() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    QString log();    // everything it wrote so far
    void terminate(); // SIGTERM, waits for the exit
    void kill();      // SIGKILL
    QProcess& process() { return m_process; }

  private:
    QProcess m_process;
    // Its output goes to a file: a pipe that nobody reads while a test waits would fill up and
    // stop the server in the middle of writing a log line.
    QTemporaryDir m_logDir;
    quint16 m_port = 0;
};

// Two varko-server processes on one database behind HAProxy on loopback, routed like
// server/deploy/varko-haproxy.cfg: the directory and the lobby by the client's address, photos to
// the first process, the rest round robin. The balancer reaches the processes from 127.0.0.2, which
// they trust to name the client (VARKO_TRUSTED_PROXY); both name the balancer as their public
// address. `skipReason` is set when HAProxy is not installed.
class BalancedServers {
  public:
    BalancedServers(const QString& databaseUrl, const QString& folder);
    ~BalancedServers();
    QString skipReason;
    bool running() const { return m_port != 0; }
    quint16 port() const { return m_port; } // the balancer's
    ServerProcess& server(int index) { return *m_servers[index]; }
    QString log();

  private:
    std::unique_ptr<ServerProcess> m_servers[2];
    QProcess m_balancer;
    quint16 m_port = 0;
};

// Runs `varko-server admin --db url ...`; true when it succeeded.
bool Admin(const QString& databaseUrl, const QStringList& command);

} // namespace varko::test
