// varko-server: the online services of Varko and its tournament tables, or one admin command.

#include "accountcheck.h"
#include "admincommand.h"
#include "backgroundlog.h"
#include "commandline.h"
#include "content.h"
#include "coreschema.h"
#include "filelimit.h"
#include "httpfrontend.h"
#include "passwordgate.h"
#include "passwords.h"
#include "photofitter.h"
#include "serverlog.h"
#include "sqltournamentstore.h"
#include "stopsignals.h"
#include "storage.h"
#include "storagelogsync.h"
#include "tournamentservice.h"
#include "varkoserver.h"
#include "workerpool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cstdio>

using namespace varko;

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "varko-server: %s\n", qPrintable(message));
    return 1;
}

// Each part of the server brings its tables.
QList<SchemaPart> SchemaParts(bool postgres) {
    return {CoreSchema(postgres),
            SchemaPart{"tour", {SqlTournamentStore::SchemaStatements(postgres)}}};
}

// Threads that answer the database requests on PostgreSQL, each with its own connection;
// VARKO_DB_WORKERS sets another number (1 to 32), e.g. for a database on another machine, where
// each thread spends most of its time waiting for the network.
int PostgresWorkers() {
    bool ok = false;
    const int workers = qEnvironmentVariableIntValue("VARKO_DB_WORKERS", &ok);
    return ok && workers >= 1 && workers <= 32 ? workers : 3;
}

// `grouped`: its commits are made durable in groups before the replies (see StorageLogSync).
std::unique_ptr<Storage> OpenStorage(const QString& url, QString* error, bool grouped = false) {
    const auto target = ParseDatabaseUrl(url, error);
    if (!target)
        return nullptr;
    auto storage = std::make_unique<Storage>(*target, "varko");
    storage->setGroupedCommits(grouped);
    if (!storage->open(SchemaParts(target->postgres), error))
        return nullptr;
    return storage;
}

// VARKO_SIGNIN_LIMIT: the wrong passwords one address may send in ten minutes;
// VARKO_CREATE_LIMIT: the accounts it may create in that time.
RateLimiter::Limits Limits() {
    RateLimiter::Limits limits;
    for (const auto& [name, value] :
         {std::pair{"VARKO_SIGNIN_LIMIT", &limits.failuresPerAddress},
          std::pair{"VARKO_CREATE_LIMIT", &limits.creationsPerAddress}}) {
        bool ok = false;
        const int limit = qEnvironmentVariableIntValue(name, &ok);
        if (ok && limit > 0)
            *value = limit;
    }
    return limits;
}

// Threads for the slow password hashes, which are also the most that run at once (each takes
// 64 MB); VARKO_HASH_THREADS sets another number (1 to 16).
int HashThreads() {
    bool ok = false;
    const int threads = qEnvironmentVariableIntValue("VARKO_HASH_THREADS", &ok);
    if (ok && threads >= 1 && threads <= 16)
        return threads;
    return std::clamp(QThread::idealThreadCount() / 2, 2, 4);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("varko-server");
    QString error;
    const auto line = ParseCommandLine(app.arguments().mid(1), &error);
    if (!line)
        return Fail(error + "\n" + UsageText());
    if (line->help) {
        std::printf("%s", qPrintable(UsageText()));
        return 0;
    }
    if (!InitPasswords(HashThreads()))
        return Fail("libsodium cannot start");

    if (line->admin) {
        auto storage = OpenStorage(line->admin->database, &error);
        if (!storage)
            return Fail(error);
        QString message;
        const bool ok = RunAdminCommand(*storage, line->admin->command, &message);
        std::printf("%s\n", qPrintable(message));
        return ok ? 0 : 1;
    }

    const ServeOptions& options = *line->serve;
    const BackgroundLog log;
    if (!QDir().mkpath(options.dataDir + "/avatars"))
        return Fail("cannot create the data folder " + options.dataDir);
    // On SQLite this connection answers every request; on PostgreSQL it answers the lobby,
    // whose writes are few, and commits each at once.
    auto storage = OpenStorage(options.database, &error, !options.database.startsWith("post"));
    if (!storage)
        return Fail(error);

    // The files it serves come from the data folder, filled from the defaults the build lays
    // beside the program wherever the folder lacks a file.
    // An installed server (PREFIX/bin) finds them in PREFIX/share/varko-server.
    QString defaults = QCoreApplication::applicationDirPath() + "/data-defaults";
    if (!QFileInfo::exists(defaults))
        defaults = QCoreApplication::applicationDirPath() + "/../share/varko-server/data-defaults";
    if (!EnsureDataFolder(options.dataDir, defaults, &error))
        return Fail(error);

    // Taking a seat checks the password like every account change, against the same limits.
    RateLimiter limits{Limits()};
    ServiceContext seats{*storage, limits, options.dataDir};
    SqlTournamentStore tourStore(
        storage->connectionName(),
        [&seats](const QByteArray& nick, const QByteArray& password, const QString& address) {
            return CheckPassword(seats, nick, password, address) == PasswordCheck::Right;
        });
    TournamentService tournament(tourStore);
    const QString publicHost = QUrl(options.publicUrl).host();
    if (!tournament.listen(options.address, options.tournamentBasePort,
                           publicHost.isEmpty() ? options.address.toString() : publicHost, &error))
        return Fail(error);

    ServerHooks hooks;
    hooks.tournament = [&tournament](const FormFields& fields, const QString& peer) {
        return tournament.handleRequest(fields, peer);
    };
    hooks.content = [publicUrl = options.publicUrl](const QString& dataDir, const QString& path) {
        std::optional<HttpReply> reply;
        if (auto content = ServeContent(dataDir, path, publicUrl))
            reply = HttpReply{content->status, content->contentType, content->body};
        return reply;
    };
    hooks.radio = &OpenRadioStream;
    VarkoServer server(*storage, options.dataDir, options.publicUrl, std::move(hooks), limits);
    const auto answer = [&server](const HttpRequest& request) { return server.handle(request); };
    HttpFrontEnd front(answer);
    PasswordGate passwords(answer, HashThreads());
    // SQLite answers on this thread: its writers take turns anyway, and it answers quickly. A
    // reply to a request that wrote leaves once the log syncer has its commit on disk.
    std::unique_ptr<StorageLogSync> logSync;
    std::unique_ptr<WorkerPool> workers;
    if (!storage->isPostgres()) {
        logSync = std::make_unique<StorageLogSync>(
            ParseDatabaseUrl(options.database, &error)->sqlitePath);
    } else {
        workers = std::make_unique<WorkerPool>(*ParseDatabaseUrl(options.database, &error),
                                               SchemaParts(true), options.dataDir,
                                               options.publicUrl, limits);
        if (!workers->start(PostgresWorkers(), &error))
            return Fail(error);
    }
    const auto afterSync = [&storage, &logSync](WorkerPool::Done done) -> WorkerPool::Done {
        if (!logSync)
            return done;
        return [&storage, &logSync, done = std::move(done)](HttpReply reply) mutable {
            if (!storage->takeWrites()) {
                done(std::move(reply));
                return;
            }
            logSync->afterSync(
                [reply = std::move(reply), done = std::move(done)](bool synced) mutable {
                    if (!synced)
                        reply.body = "no";
                    done(std::move(reply));
                });
        };
    };
    // What this thread answers: a request with a password hashes through the gate first.
    const auto answerHere = [&server, &passwords, &afterSync](const HttpRequest& request,
                                                              WorkerPool::Done done) {
        done = afterSync(std::move(done));
        if (!passwords.take(request, done))
            done(server.handle(request));
    };
    // A photo upload is decoded on the fitter's threads first, then answered like any request.
    // The workers hash on their own threads.
    PhotoFitter photos;
    front.setOffload([&workers, &server, &photos, &answerHere](const HttpRequest& request,
                                                               WorkerPool::Done done) {
        const bool photo =
            photos.take(request, [&workers, &server, &answerHere, done](HttpRequest fitted) {
                if (workers && workers->take(fitted, done))
                    return;
                QMetaObject::invokeMethod(
                    &server, [&answerHere, fitted, done] { answerHere(fitted, done); },
                    Qt::QueuedConnection);
            });
        if (photo || (workers && workers->take(request, done)))
            return true;
        // Only a POST may write; everything else the front end answers at once.
        if (request.method != "POST")
            return false;
        answerHere(request, std::move(done));
        return true;
    });
    front.setConnectionLimits(
        {FitConnectionsToFileLimit(options.maxConnections), options.maxConnectionsPerAddress});
    front.setRequestDeadline(options.requestTimeoutSeconds * 1000);
    if (!options.tlsCertificate.isEmpty() &&
        !front.useTls(options.tlsCertificate, options.tlsKey, &error))
        return Fail(error);
    if (!front.listen(options.address, options.port, &error))
        return Fail(error);
    QuitOnStopSignals();
    qCInfo(lcServer).noquote() << "serving" << options.publicUrl << "on"
                               << options.address.toString() + ":" + QString::number(front.port())
                               << "with" << (storage->isPostgres() ? "PostgreSQL" : "SQLite");
    const int code = QCoreApplication::exec();
    qCInfo(lcServer) << "stopped";
    return code;
}
