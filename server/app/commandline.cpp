/*
 * Parses varko-server's arguments into one of three outcomes: help, a checked admin command with
 * its database, or serving options. Serving options come as option-value pairs, each checked as it
 * is read, and a repeated option keeps its last value. The required options and the TLS pair are
 * checked after the loop, and a public URL is derived from the listening address when none is
 * given. Every failure returns nothing with `error` set to a one-line message.
 */
#include "commandline.h"

#include <QUrl>

namespace varko {

namespace {

// 0 passes here; --tournament-ports rejects it itself.
std::optional<quint16> Port(const QString& text) {
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (!ok || port > 65535)
        return std::nullopt;
    return quint16(port);
}

// Inclusive range 1..most; text that is not a whole integer fails.
std::optional<int> Count(const QString& text, int most) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > most)
        return std::nullopt;
    return value;
}

// Checks only the shape of an admin command: the verb, its argument count and its keywords.
bool ValidAdminCommand(const QStringList& c) {
    if (c.isEmpty())
        return false;
    const QString& verb = c.first();
    if (verb == "credit" && c.size() == 3) {
        bool ok = false;
        // N must parse as a 64-bit integer; its sign is not looked at here.
        c[2].toLongLong(&ok);
        return ok;
    }
    if ((verb == "pause-top-ten" || verb == "pause-chat") && c.size() == 2)
        return c[1] == "on" || c[1] == "off";
    if (verb == "news")
        return c.size() == 4 || (c.size() == 2 && c[1] == "off");
    if (verb == "download-link")
        return c.size() == 2;
    if (verb == "refill")
        return c.size() == 2 &&
               (c[1] == "off" || c[1].startsWith("http://") || c[1].startsWith("https://"));
    // An odd count from 3 to 9 is the verb with one to four caption-value pairs; e.g. {"support",
    // "Mail", "x"} has size 3.
    if (verb == "support")
        return (c.size() >= 3 && c.size() <= 9 && c.size() % 2 == 1) ||
               (c.size() == 2 && c[1] == "off");
    return false;
}

} // namespace

QString UsageText() {
    return "usage: varko-server --listen 127.0.0.1:8470 --db sqlite:/path/varko.db --data DIR\n"
           "                    [--public-url http://host:8470] [--tournament-ports 8471]\n"
           "                    [--tls-cert FILE --tls-key FILE]\n"
           "                    [--max-connections 4000] [--max-connections-per-address 100]\n"
           "                    [--request-timeout SECONDS (30)]\n"
           "       varko-server admin --db DB credit NICK N | pause-top-ten on|off |\n"
           "                    pause-chat on|off | news \"line1\" \"line2\" LINK | news off |\n"
           "                    download-link URL | support CAPTION VALUE [...] | support off |\n"
           "                    refill URL | refill off\n"
           "DB is sqlite:/path/varko.db or postgresql://user@host:port/dbname\n";
}

std::optional<CommandLine> ParseCommandLine(const QStringList& arguments, QString* error) {
    CommandLine line;
    // Help anywhere in the arguments wins over everything else, even invalid options.
    if (arguments.contains("--help") || arguments.contains("-h")) {
        line.help = true;
        return line;
    }
    if (!arguments.isEmpty() && arguments.first() == "admin") {
        AdminOptions admin;
        QStringList rest = arguments.mid(1);
        // --db must come straight after admin and everything after its value is the command:
        // {"admin", "--db", "sqlite:/v.db", "pause-chat", "on"} gives the command {"pause-chat",
        // "on"}.
        if (rest.size() >= 2 && rest[0] == "--db") {
            admin.database = rest[1];
            admin.command = rest.mid(2);
        }
        if (admin.database.isEmpty() || !ValidAdminCommand(admin.command)) {
            *error = "admin: expected --db DB and one command";
            return std::nullopt;
        }
        line.admin = admin;
        return line;
    }

    ServeOptions serve;
    bool listenGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        // Every serving option takes a value, so a last argument without one fails here even when
        // it is unknown.
        if (i + 1 >= arguments.size()) {
            *error = option + ": a value is missing";
            return std::nullopt;
        }
        const QString value = arguments[++i];
        if (option == "--listen") {
            // Splitting at the last colon keeps an IPv6 address whole: "[::1]:8470" gives host
            // "[::1]", unbracketed to "::1", and port 8470. A colon at 0 (no host) or none at all
            // fails below.
            const qsizetype colon = value.lastIndexOf(':');
            const auto port = Port(value.mid(colon + 1));
            QString host = value.left(colon);
            if (host.startsWith('[') && host.endsWith(']'))
                host = host.mid(1, host.size() - 2);
            if (colon <= 0 || !port || !serve.address.setAddress(host)) {
                *error = "--listen: expected ADDRESS:PORT, e.g. 127.0.0.1:8470";
                return std::nullopt;
            }
            serve.port = *port;
            listenGiven = true;
        } else if (option == "--db") {
            serve.database = value;
        } else if (option == "--data") {
            serve.dataDir = value;
        } else if (option == "--public-url") {
            const QUrl url(value, QUrl::StrictMode);
            if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") ||
                url.host().isEmpty()) {
                *error = "--public-url: expected http://host:port";
                return std::nullopt;
            }
            serve.publicUrl = value.endsWith('/') ? value.chopped(1) : value;
        } else if (option == "--tournament-ports") {
            const auto port = Port(value);
            // The base and the nine ports after it must all fit, so 65526 is the highest base
            // accepted.
            if (!port || *port == 0 || *port > 65535 - 9) {
                *error = "--tournament-ports: expected the first of ten ports";
                return std::nullopt;
            }
            serve.tournamentBasePort = *port;
        } else if (option == "--tls-cert") {
            serve.tlsCertificate = value;
        } else if (option == "--tls-key") {
            serve.tlsKey = value;
        } else if (option == "--max-connections" || option == "--max-connections-per-address" ||
                   option == "--request-timeout") {
            const bool seconds = option == "--request-timeout";
            const auto count = Count(value, seconds ? 3600 : 1'000'000);
            if (!count) {
                *error = option + (seconds ? ": expected seconds from 1 to 3600"
                                           : ": expected a number from 1 to 1000000");
                return std::nullopt;
            }
            (seconds                         ? serve.requestTimeoutSeconds
             : option == "--max-connections" ? serve.maxConnections
                                             : serve.maxConnectionsPerAddress) = *count;
        } else {
            *error = "unknown option " + option;
            return std::nullopt;
        }
    }
    if (!listenGiven || serve.database.isEmpty() || serve.dataDir.isEmpty()) {
        *error = "--listen, --db and --data are required";
        return std::nullopt;
    }
    // Either both TLS files or neither.
    if (serve.tlsCertificate.isEmpty() != serve.tlsKey.isEmpty()) {
        *error = "--tls-cert and --tls-key go together";
        return std::nullopt;
    }
    if (serve.publicUrl.isEmpty()) {
        const QString host = serve.address.protocol() == QAbstractSocket::IPv6Protocol
                                 ? "[" + serve.address.toString() + "]"
                                 : serve.address.toString();
        serve.publicUrl = QString("%1://%2:%3")
                              .arg(serve.tlsCertificate.isEmpty() ? "http" : "https", host)
                              .arg(serve.port);
    }
    line.serve = serve;
    return line;
}

} // namespace varko
