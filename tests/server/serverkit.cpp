#include "serverkit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace varko::test {

HttpResult Http(quint16 port, const QByteArray& method, const QByteArray& path,
                const QByteArray& body, const QByteArray& contentType, const QString& from) {
    QTcpSocket socket;
    if (!from.isEmpty() && !socket.bind(QHostAddress(from)))
        return {};
    socket.connectToHost("127.0.0.1", port);
    if (!socket.waitForConnected(5000))
        return {};
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                         "User-Agent: DiviZizazUzov\r\nConnection: close\r\n";
    if (method == "POST")
        request += "Content-Type: " + contentType +
                   "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;
    socket.write(request);
    QByteArray raw;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        const qsizetype headerEnd = raw.indexOf("\r\n\r\n");
        if (headerEnd >= 0) {
            const QByteArray headers = raw.left(headerEnd).toLower();
            const qsizetype at = headers.indexOf("content-length:");
            if (at >= 0) {
                const qsizetype end = headers.indexOf('\r', at);
                const qsizetype length = headers.mid(at + 15, end - at - 15).trimmed().toLongLong();
                if (raw.size() >= headerEnd + 4 + length) {
                    HttpResult result;
                    result.status = raw.mid(9, 3).toInt();
                    result.body = raw.mid(headerEnd + 4, length);
                    return result;
                }
            }
        }
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
            break;
        if (socket.waitForReadyRead(200))
            raw += socket.readAll();
    }
    return {};
}

QByteArray PostText(quint16 port, const QByteArray& path, const FormFields& fields,
                    const QString& from) {
    return Http(port, "POST", path, BuildTextForm(fields), "application/x-www-form-urlencoded",
                from)
        .body;
}

QByteArray PostList(quint16 port, const QByteArray& path, const FormFields& fields,
                    const QString& from) {
    return Http(port, "POST", path, BuildFormList(fields), "application/x-www-form-urlencoded",
                from)
        .body;
}

quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

const char* BackendName(Backend backend) {
    return backend == Backend::Sqlite ? "SQLite" : "PostgreSQL";
}

namespace {

// One private PostgreSQL cluster for the whole test run, started on first use as the unprivileged
// user "postgres" (the server refuses to run as root) and stopped at exit.
class PrivatePostgres {
  public:
    static PrivatePostgres& instance() {
        static PrivatePostgres cluster;
        return cluster;
    }
    QString skipReason;
    quint16 port = 0;

    static bool& created() {
        static bool made = false;
        return made;
    }
    void stop() {
        if (port != 0 && !m_shared)
            run(m_bin + "/pg_ctl", {"-D", m_dir.path() + "/data", "-m", "immediate", "stop"});
        port = 0;
    }

  private:
    PrivatePostgres() {
        created() = true;
        // ./test.sh starts one cluster for all test processes.
        bool shared = false;
        const int sharedPort = qEnvironmentVariableIntValue("VARKO_TEST_PG_PORT", &shared);
        if (shared && sharedPort > 0) {
            port = quint16(sharedPort);
            m_shared = true;
            return;
        }
        const QStringList versions =
            QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& v : versions) {
            if (QFile::exists("/usr/lib/postgresql/" + v + "/bin/initdb"))
                m_bin = "/usr/lib/postgresql/" + v + "/bin";
        }
        if (m_bin.isEmpty()) {
            skipReason = "PostgreSQL is not installed (package postgresql): its tests are skipped";
            return;
        }
        m_asRoot = ::getuid() == 0;
        if (m_asRoot) {
            const passwd* user = ::getpwnam("postgres");
            if (!user) {
                skipReason = "no user \"postgres\" to run the private PostgreSQL cluster as";
                return;
            }
            [[maybe_unused]] const int changed =
                ::chown(qPrintable(m_dir.path()), user->pw_uid, user->pw_gid);
        }
        const QString data = m_dir.path() + "/data";
        if (!run(m_bin + "/initdb", {"-D", data, "-A", "trust", "-U", "postgres", "-E", "UTF8"})) {
            skipReason = "initdb failed: " + m_output;
            return;
        }
        const quint16 wanted = FreePort();
        if (!run(m_bin + "/pg_ctl",
                 {"-D", data, "-w", "-l", m_dir.path() + "/log", "-o",
                  QString("-p %1 -c listen_addresses=127.0.0.1 -k %2 -c fsync=off")
                      .arg(wanted)
                      .arg(m_dir.path()),
                  "start"})) {
            skipReason = "pg_ctl start failed: " + m_output;
            return;
        }
        port = wanted;
    }

    bool run(const QString& program, const QStringList& arguments) {
        QProcess process;
        if (m_asRoot)
            process.start("runuser", QStringList{"-u", "postgres", "--", program} + arguments);
        else
            process.start(program, arguments);
        const bool ok = process.waitForFinished(60000) && process.exitCode() == 0;
        m_output = process.readAllStandardError() + process.readAllStandardOutput();
        return ok;
    }

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_output;
    bool m_asRoot = false;
    bool m_shared = false;
};

} // namespace

void StopPrivatePostgres() {
    if (PrivatePostgres::created())
        PrivatePostgres::instance().stop();
}

TestDatabase MakeDatabase(Backend backend, const QString& folder) {
    TestDatabase db;
    if (backend == Backend::Sqlite) {
        db.sqlitePath = folder + "/varko.db";
        db.url = "sqlite:" + db.sqlitePath;
        return db;
    }
    PrivatePostgres& cluster = PrivatePostgres::instance();
    if (cluster.port == 0) {
        db.skipReason = cluster.skipReason;
        return db;
    }
    static int counter = 0;
    const QString name = QString("varko_test_%1_%2").arg(::getpid()).arg(++counter);
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", "varko-test-admin");
        admin.setHostName("127.0.0.1");
        admin.setPort(cluster.port);
        admin.setUserName("postgres");
        admin.setDatabaseName("postgres");
        if (!admin.open() || !QSqlQuery(admin).exec("CREATE DATABASE " + name))
            db.skipReason = "cannot create a test database: " + admin.lastError().text();
        admin.close();
    }
    QSqlDatabase::removeDatabase("varko-test-admin");
    if (db.skipReason.isEmpty())
        db.url = QString("postgresql://postgres@127.0.0.1:%1/%2").arg(cluster.port).arg(name);
    return db;
}

bool ExecSql(const TestDatabase& db, const QStringList& statements) {
    bool ok = true;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(
            db.sqlitePath.isEmpty() ? "QPSQL" : "QSQLITE", "varko-test-sql");
        if (db.sqlitePath.isEmpty()) {
            const QUrl url(db.url);
            connection.setHostName(url.host());
            connection.setPort(url.port());
            connection.setUserName(url.userName());
            connection.setDatabaseName(url.path().mid(1));
        } else {
            connection.setDatabaseName(db.sqlitePath);
        }
        ok = connection.open();
        for (const QString& sql : statements) {
            QSqlQuery q(connection);
            if (ok && !q.exec(sql)) {
                qWarning() << sql << q.lastError().text();
                ok = false;
            }
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase("varko-test-sql");
    return ok;
}

bool SeedGameStats(const TestDatabase& db, const QByteArray& nick, const SeededStats& stats) {
    const QString values = QString("'%1', 'crdvar', %2, %3, %4, %5, %6, %7, 0, '#', %8, %9")
                               .arg(QString::fromLatin1(nick).toLower())
                               .arg(stats.kon)
                               .arg(stats.best)
                               .arg(stats.rating, 0, 'g', 17)
                               .arg(stats.sessions)
                               .arg(stats.konl)
                               .arg(stats.score)
                               .arg(stats.counted)
                               .arg(stats.unpaid);
    return ExecSql(db,
                   {"DELETE FROM game_stats WHERE game = 'crdvar' AND nick_key = '" +
                        QString::fromLatin1(nick).toLower() + "'",
                    "INSERT INTO game_stats (nick_key, game, kon, best, rating, sessions, konl, "
                    "score, r1, r2, cycle_games, cycles_unpaid) VALUES (" +
                        values + ")"});
}

ServerProcess::ServerProcess(const QString& databaseUrl, const QString& dataDir, int signInLimit,
                             const QStringList& options) {
    for (int attempt = 0; attempt < 3 && m_port == 0; ++attempt) {
        const quint16 port = FreePort();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VARKO_SIGNIN_LIMIT", QString::number(signInLimit));
        env.insert("VARKO_CREATE_LIMIT", QString::number(signInLimit));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // The ten tournament tables need ten ports in a row: a random run below the ephemeral
        // range, tried again with another when taken.
        const quint16 tables = quint16(20000 + QRandomGenerator::global()->bounded(1200) * 10);
        m_process.start(VARKO_SERVER_BINARY,
                        QStringList{"--listen", QString("127.0.0.1:%1").arg(port), "--db",
                                    databaseUrl, "--data", dataDir, "--tournament-ports",
                                    QString::number(tables)} +
                            options);
        if (!m_process.waitForStarted(5000))
            continue;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 15000 && m_process.state() == QProcess::Running) {
            if (Http(port, "GET", "/directory").status == 200) {
                m_port = port;
                break;
            }
            QThread::msleep(50);
        }
        if (m_port == 0 && m_process.state() == QProcess::Running) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
}

ServerProcess::~ServerProcess() {
    if (m_process.state() != QProcess::NotRunning)
        terminate();
}

QString ServerProcess::log() {
    return QString::fromUtf8(m_process.readAll());
}

void ServerProcess::terminate() {
    m_process.terminate();
    if (!m_process.waitForFinished(10000))
        kill();
}

void ServerProcess::kill() {
    m_process.kill();
    m_process.waitForFinished(10000);
}

bool Admin(const QString& databaseUrl, const QStringList& command) {
    QProcess process;
    process.start(VARKO_SERVER_BINARY, QStringList{"admin", "--db", databaseUrl} + command);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace varko::test
