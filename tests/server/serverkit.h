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

HttpResult Http(quint16 port, const QByteArray& method, const QByteArray& path,
                const QByteArray& body = {},
                const QByteArray& contentType = "application/x-www-form-urlencoded");
// A text-form and a form-list request, as the program sends them.
QByteArray PostText(quint16 port, const QByteArray& path, const FormFields& fields);
QByteArray PostList(quint16 port, const QByteArray& path, const FormFields& fields);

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
// Stops the private PostgreSQL cluster if a test started it; called once at the end of the run.
void StopPrivatePostgres();

class ServerProcess {
  public:
    // Starts varko-server and waits until it answers. `signInLimit` is its sign-ins per minute;
    // `options` are further command-line options.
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
