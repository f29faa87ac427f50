/*
 * Creates one PostgreSQL cluster for the whole test process on the first call to
 * PrivatePostgresPort, or takes the port given in VARKO_TEST_PGPORT and starts nothing. To create
 * a cluster, it finds initdb and pg_ctl under /usr/lib/postgresql, makes a temporary folder owned
 * by postgres, and runs both tools through runuser as that user. The result is then fixed for the
 * rest of the run: a port, or 0 with a reason in `why`. A post routine deletes the cluster, which
 * stops the server in immediate mode.
 */
#include "privatepostgres.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace varko::testing {

namespace {

// Returns the first version folder, in the order QDir lists them, that holds `name`; returns an
// empty string when the folder is missing or no version has the binary.
QString binary(const QString& name) {
    const QStringList found =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& version : found) {
        const QString path = QStringLiteral("/usr/lib/postgresql/%1/bin/%2").arg(version, name);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

// True only when runuser starts, ends within 60 seconds, exits normally and returns code 0; a
// timeout counts as a failure.
bool runAsPostgres(const QStringList& command) {
    QStringList arguments{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")};
    arguments += command;
    QProcess process;
    process.start(QStringLiteral("runuser"), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

struct Cluster {
    std::unique_ptr<QTemporaryDir> dir;
    QString pgCtl;
    int port = 0;
    QString why;

    // With a given port, `dir` stays null, so the destructor never tries to stop a server this
    // process did not start.
    Cluster() {
        if (const char* given = std::getenv("VARKO_TEST_PGPORT")) {
            port = QString::fromLatin1(given).toInt();
            return;
        }
        const QString initdb = binary(QStringLiteral("initdb"));
        pgCtl = binary(QStringLiteral("pg_ctl"));
        if (initdb.isEmpty() || pgCtl.isEmpty()) {
            why = QStringLiteral("PostgreSQL is not installed (package postgresql)");
            return;
        }
        // runuser needs root to switch to postgres; VARKO_TEST_PG_AS_SELF lets a run without root
        // go on anyway.
        if (geteuid() != 0 && !std::getenv("VARKO_TEST_PG_AS_SELF")) {
            why = QStringLiteral("starting a private PostgreSQL needs root (to run it as the "
                                 "postgres user) or VARKO_TEST_PGPORT");
            return;
        }
        dir =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/varko-pg-XXXXXX"));
        // The postgres user must be able to create the data folder, the log and the socket inside
        // this folder.
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres"), dir->path()});
        // Listening on port 0 makes the system choose a free port; the probe closes it again
        // before PostgreSQL binds that port.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const int freePort = probe.serverPort();
        probe.close();
        const QString data = dir->path() + QStringLiteral("/data");
        // The superuser is named "varko" with trust authentication, the same user a server given
        // by VARKO_TEST_PGPORT is expected to have; -w makes pg_ctl wait until the server accepts
        // connections, and -k keeps its socket in the temporary folder.
        if (!runAsPostgres({initdb, QStringLiteral("-D"), data, QStringLiteral("-A"),
                            QStringLiteral("trust"), QStringLiteral("-U"), QStringLiteral("varko"),
                            QStringLiteral("-E"), QStringLiteral("UTF8")}) ||
            !runAsPostgres({pgCtl, QStringLiteral("-D"), data, QStringLiteral("-w"),
                            QStringLiteral("-l"), dir->path() + QStringLiteral("/log"),
                            QStringLiteral("-o"),
                            QStringLiteral("-p %1 -c listen_addresses=127.0.0.1 -k %2")
                                .arg(freePort)
                                .arg(dir->path()),
                            QStringLiteral("start")})) {
            why = QStringLiteral("the private PostgreSQL server did not start");
            return;
        }
        // `port` is set only after both steps succeeded, so a nonzero port together with `dir`
        // tells the destructor that there is a server to stop.
        port = freePort;
    }
    Cluster(const Cluster&) = delete;
    Cluster& operator=(const Cluster&) = delete;
    ~Cluster() {
        // Immediate mode ends the server without a checkpoint, which is enough because the folder
        // is thrown away.
        if (port && dir)
            runAsPostgres({pgCtl, QStringLiteral("-D"), dir->path() + QStringLiteral("/data"),
                           QStringLiteral("-m"), QStringLiteral("immediate"),
                           QStringLiteral("stop")});
    }
};

Cluster* g_cluster = nullptr;

void stopCluster() {
    delete g_cluster;
    g_cluster = nullptr;
}

} // namespace

int PrivatePostgresPort(QString* why) {
    // The cluster is built only once, so a failure is not retried: every later call returns the
    // same 0 and reason.
    if (!g_cluster) {
        g_cluster = new Cluster;
        // Stopped while the application still exists, before the process ends.
        qAddPostRoutine(stopCluster);
    }
    if (why)
        *why = g_cluster->why;
    return g_cluster->port;
}

} // namespace varko::testing
