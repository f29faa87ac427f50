#pragma once
// varko-server's command line: serving, or one admin command against the database.

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

namespace varko {

struct ServeOptions {
    QHostAddress address;
    quint16 port = 8470;
    QString database;
    QString dataDir;
    QString publicUrl; // derived from the listening address when not given
    quint16 tournamentBasePort = 8471;
    QString tlsCertificate;
    QString tlsKey;
    // HTTP connections open at once, in all and from one address, and the seconds a request has
    // to arrive whole.
    int maxConnections = 4000;
    int maxConnectionsPerAddress = 100;
    int requestTimeoutSeconds = 30;
};

struct AdminOptions {
    QString database;
    QStringList command; // e.g. {"credit", "Nick", "25"}
};

struct CommandLine {
    bool help = false; // --help or -h: print the usage, do nothing else
    std::optional<ServeOptions> serve;
    std::optional<AdminOptions> admin;
};

// `arguments` without the program name. Nothing, with `error` set, when they do not make sense.
std::optional<CommandLine> ParseCommandLine(const QStringList& arguments, QString* error);

QString UsageText();

} // namespace varko
