// varko-server: the online services of Varko and its tournament tables, or one admin command.

#include "admincommand.h"
#include "commandline.h"
#include "coreschema.h"
#include "httpfrontend.h"
#include "passwords.h"
#include "serverlog.h"
#include "stopsignals.h"
#include "storage.h"
#include "varkoserver.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace varko;

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "varko-server: %s\n", qPrintable(message));
    return 1;
}

std::unique_ptr<Storage> OpenStorage(const QString& url, QString* error) {
    const auto target = ParseDatabaseUrl(url, error);
    if (!target)
        return nullptr;
    auto storage = std::make_unique<Storage>(*target, "varko");
    // Each part of the server brings its tables; the tournament's join this list.
    const QList<SchemaPart> parts{CoreSchema(target->postgres)};
    if (!storage->open(parts, error))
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
    if (!QDir().mkpath(options.dataDir + "/avatars"))
        return Fail("cannot create the data folder " + options.dataDir);
    auto storage = OpenStorage(options.database, &error);
    if (!storage)
        return Fail(error);

    ServerHooks hooks;
    // The tournament lobby and the served files arrive with their libraries; until then the lobby
    // answers "no" and files are not found.
    hooks.tournament = [](const FormFields&, const QString&) { return QByteArray("no"); };
    hooks.content = [](const QString&, const QString&) { return std::optional<HttpReply>(); };
    hooks.radio = [](const QString&, const QByteArray&, QObject*) -> QIODevice* { return nullptr; };
    VarkoServer server(*storage, options.dataDir, options.publicUrl, std::move(hooks),
                       SignInsPerMinute());
    HttpFrontEnd front([&server](const HttpRequest& request) { return server.handle(request); });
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
