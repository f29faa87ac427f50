/*
 * Runs a varko-server as a child process for the screenshot sets and waits for it to answer. The
 * constructor picks one free port for the services and ten consecutive free ports for the
 * tournament tables, then starts the binary against a database and data folder inside the member
 * temporary folder. `m_dir` is declared before `m_process`, so the folder exists before `start`
 * passes its paths. `started()` reports whether both port searches succeeded and the process
 * launched. The destructor stops the server. `ReadDirectoryWhenItAnswers` retries a directory read
 * until the freshly started server replies.
 */
#include "shotserver.h"

#include "onlinesession.h"
#include "serviceendpoints.h"
#include "shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTcpServer>

#include <cstdio>

namespace varko {

namespace {

QString ServerBinary() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../server/varko-server"));
}

// Listening without a port lets the system choose one; the probe closes when it goes out of scope,
// so the port is only known to be free at this moment. A failed listen yields 0, which the
// constructor counts as not started.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Ten ports in a row that nothing listens on, below the ephemeral range.
quint16 FreeTables() {
    for (int attempt = 0; attempt < 20; ++attempt) {
        // `bounded(1200)` gives 0 to 1199, so the base runs from 20000 to 31990 in steps of ten,
        // and the highest table port is 31999.
        const quint16 base = quint16(20000 + QRandomGenerator::global()->bounded(1200) * 10);
        bool free = true;
        // Each trial listener closes at the end of its iteration, so the ten ports are tested one
        // by one rather than held together.
        for (int table = 0; table < 10 && free; ++table) {
            QTcpServer trial;
            free = trial.listen(QHostAddress::LocalHost, quint16(base + table));
        }
        if (free)
            return base;
    }
    // Twenty failed bases give 0, which makes `m_started` false.
    return 0;
}

} // namespace

ShotServer::ShotServer(const QProcessEnvironment& environment)
    : m_port(FreePort()), m_tables(FreeTables()) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setProcessEnvironment(environment);
    m_process.start(ServerBinary(),
                    {"--listen", QStringLiteral("127.0.0.1:%1").arg(m_port), "--db", databaseUrl(),
                     "--data", dataFolder(), "--tournament-ports", QString::number(m_tables)});
    // Waits up to ten seconds for the process to launch; this says nothing about whether it
    // accepts connections yet.
    m_started = m_port != 0 && m_tables != 0 && m_process.waitForStarted(10000);
    if (!m_started)
        std::printf("could not start %s\n", qPrintable(ServerBinary()));
}

ShotServer::~ShotServer() {
    m_process.terminate();
    m_process.waitForFinished(10000);
}

QString ShotServer::databaseUrl() const {
    return QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("varko.db"));
}

QString ShotServer::dataFolder() const {
    return m_dir.filePath(QStringLiteral("data"));
}

QUrl ShotServer::directoryUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/directory").arg(m_port));
}

QString ShotServer::folder(const QString& name) const {
    const QString path = m_dir.filePath(name);
    QDir().mkpath(path);
    return path;
}

bool ShotServer::admin(const QStringList& command) const {
    QProcess admin;
    // Runs the same binary in admin mode against this server's database. Success needs a finish
    // within twenty seconds, a normal exit and exit code 0.
    admin.start(ServerBinary(), QStringList{"admin", "--db", databaseUrl()} + command);
    return admin.waitForFinished(20000) && admin.exitStatus() == QProcess::NormalExit &&
           admin.exitCode() == 0;
}

bool ReadDirectoryWhenItAnswers(OnlineSession& online) {
    bool answered = false;
    const auto connection = QObject::connect(&online, &OnlineSession::directoryRead,
                                             [&answered](bool read) { answered = read; });
    // Each of at most fifty rounds sends a request, waits until the client is idle, then gives the
    // signal up to 100 ms. A refused connection while the server boots only costs one round.
    for (int attempt = 0; attempt < 50 && !answered; ++attempt) {
        online.readDirectory();
        WaitUntil([&] { return !online.client().busy(); });
        WaitUntil([&] { return answered; }, 100);
    }
    // The lambda holds a reference to the local `answered`, so it must not outlive this call.
    QObject::disconnect(connection);
    return answered;
}

} // namespace varko
