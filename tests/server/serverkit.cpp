/*
 * Helpers that let the server tests talk to and run real processes: a small HTTP/1.1 client over
 * QTcpSocket, free-port probing, a private PostgreSQL cluster, per-test databases, direct SQL
 * seeding, a server launcher, a two-server HAProxy setup and the admin command. MakeDatabase
 * returns a TestDatabase whose url the launchers pass to the server binary with --db, while
 * ExecSql and SeedGameStats open the same database directly to prepare rows. The PostgreSQL
 * cluster is a singleton built lazily in this file, shared by every MakeDatabase call in the
 * process and released by StopPrivatePostgres. Each launcher reports a port only after GET
 * /directory answers 200 through it.
 */
#include "serverkit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace varko::test {

// Returns a result only after a Content-Length header has been seen and that many body bytes have
// arrived; a failed bind, no connection within 5 s, or no complete reply within 20 s gives a
// default-constructed HttpResult.
HttpResult Http(quint16 port, const QByteArray& method, const QByteArray& path,
                const QByteArray& body, const QByteArray& contentType, const QString& from,
                const QByteArray& headers) {
    QTcpSocket socket;
    // Binding first sets the local source address, so a request can come from another loopback
    // address.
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
    // Extra header lines are inserted as given, so each one must end in CRLF; the added CRLF
    // closes the header block.
    request += headers + "\r\n" + body;
    socket.write(request);
    QByteArray raw;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        const qsizetype headerEnd = raw.indexOf("\r\n\r\n");
        if (headerEnd >= 0) {
            // Names are lowercased for a case-insensitive match; 15 is the length of
            // "content-length:".
            const QByteArray headers = raw.left(headerEnd).toLower();
            const qsizetype at = headers.indexOf("content-length:");
            if (at >= 0) {
                const qsizetype end = headers.indexOf('\r', at);
                // For "Content-Length: 2\r\n", mid from at + 15 gives " 2", and trimming gives 2.
                const qsizetype length = headers.mid(at + 15, end - at - 15).trimmed().toLongLong();
                // If the headers end at offset 40, the body starts at 44, and a length of 2 needs
                // at least 46 bytes.
                if (raw.size() >= headerEnd + 4 + length) {
                    HttpResult result;
                    // In "HTTP/1.1 200 OK", bytes 9 to 11 hold the status code.
                    result.status = raw.mid(9, 3).toInt();
                    result.body = raw.mid(headerEnd + 4, length);
                    return result;
                }
            }
        }
        // Stops once the peer has closed and nothing unread is left; a reply with no
        // Content-Length ends here or at the time limit.
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
            break;
        if (socket.waitForReadyRead(200))
            raw += socket.readAll();
    }
    return {};
}

// Differs from PostList only in how the body is built, and both keep only the body.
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

// Port 0 lets the system choose; the probe closes on return, so another process may take the port
// before it is used, and ServerProcess tries up to three ports.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

const char* BackendName(Backend backend) {
    switch (backend) {
    case Backend::Sqlite:
        return "SQLite";
    case Backend::Postgres:
        return "PostgreSQL";
    case Backend::Balanced:
        break;
    }
    return "TwoBehindBalancer";
}

// Takes the last directory in the listing's order that holds initdb. As root, the folder is given
// to the postgres user because run() then executes every tool as that user.
OwnPostgres::OwnPostgres(bool durable) : m_durable(durable) {
    // The postmaster outlives pg_ctl; orphaned, it becomes a child of this process instead of
    // init, so that crash() can reap it at once.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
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
    if (!run(m_bin + "/initdb",
             {"-D", m_dir.path() + "/data", "-A", "trust", "-U", "postgres", "-E", "UTF8"})) {
        skipReason = "initdb failed: " + m_output;
        return;
    }
    // On a failed start the port is reset to 0, so the destructor does not try to stop the
    // cluster.
    m_port = FreePort();
    if (!start()) {
        skipReason = "pg_ctl start failed: " + m_output;
        m_port = 0;
    }
}

OwnPostgres::~OwnPostgres() {
    if (m_port != 0)
        run(m_bin + "/pg_ctl", {"-D", m_dir.path() + "/data", "-m", "immediate", "stop"});
}

bool OwnPostgres::start() {
    // -w waits up to 60 s for readiness, -k puts the Unix socket in the private folder, and fsync
    // follows m_durable.
    if (run(m_bin + "/pg_ctl",
            {"-D", m_dir.path() + "/data", "-w", "-t", "60", "-l", m_dir.path() + "/log", "-o",
             QString("-p %1 -c listen_addresses=127.0.0.1 -k %2 -c fsync=%3")
                 .arg(m_port)
                 .arg(m_dir.path(), m_durable ? "on" : "off"),
             "start"}))
        return true;
    QFile log(m_dir.path() + "/log");
    if (log.open(QIODevice::ReadOnly))
        m_output += "\n" + QString::fromUtf8(log.readAll().right(2000));
    return false;
}

bool OwnPostgres::crash() {
    QFile pidFile(m_dir.path() + "/data/postmaster.pid");
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    // The first line of postmaster.pid holds the postmaster's process number.
    const pid_t postmaster = pid_t(pidFile.readLine().trimmed().toInt());
    if (postmaster <= 0)
        return false;
    // Stopped first, so that it starts no process between the listing and the kill.
    ::kill(postmaster, SIGSTOP);
    QList<pid_t> processes{postmaster};
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // Fields are taken after the last ')' because the command name may hold spaces or
        // parentheses; in "123 (postgres) S 100 …" this gives "S", "100", so fields[1] is the
        // parent's number. Only direct children are collected.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == postmaster)
            processes.append(pid_t(entry.toInt()));
    }
    for (pid_t pid : processes)
        ::kill(pid, SIGKILL);
    // Gone once no process is left that holds the cluster's shared memory, and the postmaster is
    // reaped (a new one refuses to start while the old one's number is taken). They are this
    // process's children by then (see the constructor), so it reaps them itself.
    QElapsedTimer timer;
    timer.start();
    for (pid_t pid : processes) {
        // The 10 s budget is shared by all processes, polling every 2 ms; the method returns true
        // even if some remain.
        while (timer.elapsed() < 10000) {
            ::waitpid(pid, nullptr, WNOHANG);
            if (::kill(pid, 0) != 0)
                break;
            QThread::msleep(2);
        }
    }
    return true;
}

QString OwnPostgres::createDatabase(const QString& name) {
    bool created = false;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", "varko-test-admin");
        admin.setHostName("127.0.0.1");
        admin.setPort(m_port);
        admin.setUserName("postgres");
        admin.setDatabaseName("postgres");
        // The name goes into the statement unquoted, so it must be a plain identifier; on failure
        // the error goes to m_output and an empty string is returned.
        created = admin.open() && QSqlQuery(admin).exec("CREATE DATABASE " + name);
        if (!created)
            m_output = admin.lastError().text();
        admin.close();
    }
    QSqlDatabase::removeDatabase("varko-test-admin");
    return created ? QString("postgresql://postgres@127.0.0.1:%1/%2").arg(m_port).arg(name)
                   : QString();
}

bool OwnPostgres::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    if (m_asRoot)
        process.start("runuser", QStringList{"-u", "postgres", "--", program} + arguments);
    else
        process.start(program, arguments);
    // Succeeds only on exit code 0 within 90 s; m_output is overwritten on every call, stderr
    // first, then stdout.
    const bool ok = process.waitForFinished(90000) && process.exitCode() == 0;
    m_output = process.readAllStandardError() + process.readAllStandardOutput();
    return ok;
}

namespace {

// One private PostgreSQL cluster for the whole test run, started on first use (without syncs to
// the disk) and stopped at exit, unless ./test.sh started one for all test processes.
class PrivatePostgres {
  public:
    static PrivatePostgres& instance() {
        static PrivatePostgres cluster;
        return cluster;
    }
    QString skipReason;
    quint16 port = 0;

    // Lets StopPrivatePostgres tell whether the singleton exists, so it never builds a cluster
    // just to stop it.
    static bool& created() {
        static bool made = false;
        return made;
    }
    // Resetting the pointer runs OwnPostgres's destructor, which stops its cluster; port 0 sends
    // later MakeDatabase calls down the skip path.
    void stop() {
        m_own.reset();
        port = 0;
    }

  private:
    PrivatePostgres() {
        created() = true;
        bool shared = false;
        // A positive VARKO_TEST_PG_PORT uses that shared cluster, and no OwnPostgres is made, so
        // stop() only clears the port.
        const int sharedPort = qEnvironmentVariableIntValue("VARKO_TEST_PG_PORT", &shared);
        if (shared && sharedPort > 0) {
            port = quint16(sharedPort);
            return;
        }
        // false turns fsync off for the private cluster.
        m_own = std::make_unique<OwnPostgres>(false);
        skipReason = m_own->skipReason;
        port = m_own->port();
    }

    std::unique_ptr<OwnPostgres> m_own;
};

} // namespace

void StopPrivatePostgres() {
    if (PrivatePostgres::created())
        PrivatePostgres::instance().stop();
}

TestDatabase MakeDatabase(Backend backend, const QString& folder) {
    TestDatabase db;
    // For SQLite only the path and url are set; the file is not made here.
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
    // The process number keeps names apart between processes sharing one cluster; the counter does
    // so within one process, so pid 4242's second call gives varko_test_4242_2.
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
    // On failure the url stays empty, which SetUp treats as a skip.
    if (db.skipReason.isEmpty())
        db.url = QString("postgresql://postgres@127.0.0.1:%1/%2").arg(cluster.port).arg(name);
    return db;
}

bool ExecSql(const TestDatabase& db, const QStringList& statements) {
    bool ok = true;
    {
        // An empty sqlitePath selects PostgreSQL, and the url is split into connection settings.
        QSqlDatabase connection = QSqlDatabase::addDatabase(
            db.sqlitePath.isEmpty() ? "QPSQL" : "QSQLITE", "varko-test-sql");
        if (db.sqlitePath.isEmpty()) {
            const QUrl url(db.url);
            connection.setHostName(url.host());
            connection.setPort(url.port());
            connection.setUserName(url.userName());
            // path() begins with '/', so mid(1) leaves just the database name.
            connection.setDatabaseName(url.path().mid(1));
        } else {
            connection.setDatabaseName(db.sqlitePath);
        }
        ok = connection.open();
        for (const QString& sql : statements) {
            QSqlQuery q(connection);
            // After the first failure ok is false, so later statements are not executed, though
            // the loop still visits them.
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
    // Placeholders %1 to %9 take the lowercased nick, kon, best, rating, sessions, konl, score,
    // counted and unpaid; r1 and r2 are fixed at 0 and '#'.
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
    // Deleting first lets a second seeding of the same nick replace the row instead of adding one.
    return ExecSql(db,
                   {"DELETE FROM game_stats WHERE game = 'crdvar' AND nick_key = '" +
                        QString::fromLatin1(nick).toLower() + "'",
                    "INSERT INTO game_stats (nick_key, game, kon, best, rating, sessions, konl, "
                    "score, r1, r2, cycle_games, cycles_unpaid) VALUES (" +
                        values + ")"});
}

ServerProcess::ServerProcess(const QString& databaseUrl, const QString& dataDir, int signInLimit,
                             const QStringList& extraArguments) {
    // Up to three attempts, each on a new port, stopping once a port is confirmed.
    for (int attempt = 0; attempt < 3 && m_port == 0; ++attempt) {
        const quint16 port = FreePort();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VARKO_SIGNIN_LIMIT", QString::number(signInLimit));
        env.insert("VARKO_CREATE_LIMIT", QString::number(signInLimit));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // All attempts append to one log file.
        m_process.setStandardOutputFile(m_logDir.filePath("log"), QIODevice::Append);
        // The ten tournament tables need ten ports in a row: a random run below the ephemeral
        // range, tried again with another when taken.
        const quint16 tables = quint16(20000 + QRandomGenerator::global()->bounded(1200) * 10);
        m_process.start(VARKO_SERVER_BINARY,
                        QStringList{"--listen", QString("127.0.0.1:%1").arg(port), "--db",
                                    databaseUrl, "--data", dataDir, "--tournament-ports",
                                    QString::number(tables)} +
                            extraArguments);
        if (!m_process.waitForStarted(5000))
            continue;
        QElapsedTimer timer;
        timer.start();
        // Ready means GET /directory answered 200 within 15 s while the process still ran.
        while (timer.elapsed() < 15000 && m_process.state() == QProcess::Running) {
            if (Http(port, "GET", "/directory").status == 200) {
                m_port = port;
                break;
            }
            QThread::msleep(50);
        }
        // A server still running but unanswered is killed before the next attempt.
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

// Holds the output of every attempt.
QString ServerProcess::log() {
    QFile file(m_logDir.filePath("log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Sends SIGTERM and kills the process if it has not ended after 10 s.
void ServerProcess::terminate() {
    m_process.terminate();
    if (!m_process.waitForFinished(10000))
        kill();
}

void ServerProcess::kill() {
    m_process.kill();
    m_process.waitForFinished(10000);
}

BalancedServers::BalancedServers(const QString& databaseUrl, const QString& folder) {
    if (QStandardPaths::findExecutable("haproxy", {"/usr/sbin", "/usr/bin"}).isEmpty()) {
        skipReason = "HAProxy is not installed (package haproxy): the balancer's tests are skipped";
        return;
    }
    const quint16 port = FreePort();
    const QString publicUrl = QString("http://127.0.0.1:%1").arg(port);
    qputenv("VARKO_TRUSTED_PROXY", "127.0.0.2");
    // The first one's data folder is the fixture's: it keeps the photos.
    for (int i = 0; i < 2; ++i)
        m_servers[i] =
            std::make_unique<ServerProcess>(databaseUrl, folder + (i == 0 ? "/data" : "/data1"),
                                            1000, QStringList{"--public-url", publicUrl});
    qunsetenv("VARKO_TRUSTED_PROXY");
    // If either server failed, no balancer is started and m_port stays unset.
    if (!m_servers[0]->running() || !m_servers[1]->running())
        return;
    QString servers;
    for (int i = 0; i < 2; ++i)
        servers += QString("    server s%1 127.0.0.1:%2 source 127.0.0.2\n")
                       .arg(i)
                       .arg(m_servers[i]->port());
    QFile config(folder + "/haproxy.cfg");
    if (!config.open(QIODevice::WriteOnly))
        return;
    // Lobby paths hash on the client address so a client stays on one server; photos and multipart
    // uploads go only to s0; all other requests alternate. %2 fills both server lists.
    config.write(QString(R"(defaults
    mode http
    timeout connect 5s
    timeout client 30s
    timeout server 30s
frontend varko_http
    bind 127.0.0.1:%1
    option forwardfor
    acl lobby path /directory /tour
    acl photo path_beg /avatars/
    acl upload hdr_beg(content-type) -i multipart/form-data
    use_backend varko_by_address if lobby
    use_backend varko_photos if photo || upload
    default_backend varko_any
backend varko_any
    balance roundrobin
%2backend varko_by_address
    balance source
    hash-type consistent
%2backend varko_photos
    server s0 127.0.0.1:%3 source 127.0.0.2
)")
                     .arg(port)
                     .arg(servers)
                     .arg(m_servers[0]->port())
                     .toUtf8());
    config.close();
    m_balancer.setProcessChannelMode(QProcess::MergedChannels);
    // -db keeps HAProxy in the foreground so this QProcess tracks it.
    m_balancer.start("haproxy", {"-db", "-f", config.fileName()});
    if (!m_balancer.waitForStarted(5000))
        return;
    QElapsedTimer timer;
    timer.start();
    // The setup counts as ready only when /directory answers through the balancer within 10 s.
    while (timer.elapsed() < 10000 && m_balancer.state() == QProcess::Running) {
        if (Http(port, "GET", "/directory").status == 200) {
            m_port = port;
            return;
        }
        QThread::msleep(50);
    }
}

BalancedServers::~BalancedServers() {
    // Terminates the balancer and kills it if it has not ended within 5 s.
    if (m_balancer.state() != QProcess::NotRunning) {
        m_balancer.terminate();
        if (!m_balancer.waitForFinished(5000))
            m_balancer.kill();
        m_balancer.waitForFinished(5000);
    }
}

QString BalancedServers::log() {
    // Reading the balancer's merged output consumes it, so a later call shows only output that is
    // new.
    QString text = "balancer:\n" + QString::fromUtf8(m_balancer.readAll());
    for (int i = 0; i < 2; ++i) {
        if (m_servers[i])
            text += QString("\nserver %1:\n").arg(i) + m_servers[i]->log();
    }
    return text;
}

bool Admin(const QString& databaseUrl, const QStringList& command) {
    QProcess process;
    process.start(VARKO_SERVER_BINARY, QStringList{"admin", "--db", databaseUrl} + command);
    // True only for a normal exit with code 0 within 30 s.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace varko::test
