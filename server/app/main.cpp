// varko-server: the online services of Varko and its tournament tables, or one admin command.

#include "accountcheck.h"
#include "admincommand.h"
#include "backgroundlog.h"
#include "commandline.h"
#include "content.h"
#include "coreschema.h"
#include "httpfrontend.h"
#include "passwords.h"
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
#include <QUrl>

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

int SignInsPerMinute() {
    bool ok = false;
    const int limit = qEnvironmentVariableIntValue("VARKO_SIGNIN_LIMIT", &ok);
    return ok && limit > 0 ? limit : 10;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("varko-server");
    QString error;
    const auto line = ParseCommandLine(app.arguments().mid(1), &error);
    if (!line)
        return Fail(error + "\n" + UsageText());
    if (!InitPasswords())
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

    SqlTournamentStore tourStore(storage->connectionName(),
                                 [&storage](const QByteArray& nick, const QByteArray& password) {
                                     return PasswordMatches(*storage, nick, password);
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
    RateLimiter signIns(SignInsPerMinute());
    VarkoServer server(*storage, options.dataDir, options.publicUrl, std::move(hooks), signIns);
    HttpFrontEnd front([&server](const HttpRequest& request) { return server.handle(request); });
    // SQLite answers on this thread: its writers take turns anyway, and it answers quickly. A
    // reply to a request that wrote leaves once the log syncer has its commit on disk.
    std::unique_ptr<StorageLogSync> logSync;
    std::unique_ptr<WorkerPool> workers;
    if (!storage->isPostgres()) {
        logSync = std::make_unique<StorageLogSync>(
            ParseDatabaseUrl(options.database, &error)->sqlitePath);
        front.setOffload(
            [&server, &storage, &logSync](const HttpRequest& request, WorkerPool::Done done) {
                if (request.method != "POST")
                    return false;
                HttpReply reply = server.handle(request);
                if (!storage->takeWrites()) {
                    done(std::move(reply));
                    return true;
                }
                logSync->afterSync(
                    [reply = std::move(reply), done = std::move(done)](bool synced) mutable {
                        if (!synced)
                            reply.body = "no";
                        done(std::move(reply));
                    });
                return true;
            });
    } else {
        workers = std::make_unique<WorkerPool>(*ParseDatabaseUrl(options.database, &error),
                                               SchemaParts(true), options.dataDir,
                                               options.publicUrl, signIns);
        if (!workers->start(PostgresWorkers(), &error))
            return Fail(error);
        front.setOffload([&workers](const HttpRequest& request, WorkerPool::Done done) {
            return workers->take(request, std::move(done));
        });
    }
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
