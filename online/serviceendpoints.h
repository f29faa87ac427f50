#pragma once
// Where the requests go. Every address follows from the directory's address: the built-in values
// are the directory server's own services, replaced by what the directory names when it answers.
// The world-tables and statistics addresses are kept enciphered in the options file, so that a
// start without the directory still finds a club's services.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace varko {

struct ServiceEndpoints {
    QUrl directory;
    QUrl account;
    QUrl stats;
    QUrl worldTables;
    QUrl tournament;
    QUrl avatarBase; // + nick + ".jpg"
    QUrl newsPage;   // the news document, also the page the player is shown
    QUrl gamesList;  // the list document of the other games
    bool worldTablesPaused = false;
    bool chatPaused = false;
};

// The services of the server that serves the directory.
ServiceEndpoints BuiltInEndpoints(const QUrl& directory);

// What the directory said about the world tables.
enum class WorldTablesNews { Old, Pause, New };

// Takes the addresses the directory names; a missing or unreadable entry keeps the value in force.
WorldTablesNews ApplyDirectory(const QByteArray& document, ServiceEndpoints& endpoints);

// The start-up message of the directory: shown when its first value is "Y".
struct DirectoryMessage {
    bool show = false;
    QString line1, line2, link;
};
DirectoryMessage ReadDirectoryMessage(const QByteArray& document);
// The address a menu icon offers to download from; empty when the directory names none.
QString ReadDownloadLink(const QByteArray& document);
// The payment page for adding Qels: an http or https address, else empty.
QString ReadRefillLink(const QByteArray& document);
// The support details the directory names: caption and value, at most four, none empty.
struct SupportDetail {
    QString caption, value;
    bool operator==(const SupportDetail&) const = default;
};
QList<SupportDetail> ReadSupportDetails(const QByteArray& document);

// An options-file line: "#" (or anything unreadable) stands for the built-in address.
QUrl StoredEndpoint(const QString& line, const QUrl& builtIn);
QString StoreEndpoint(const QUrl& endpoint, const QUrl& builtIn);

// An address a player may type for a club's directory: http or https with a host.
bool IsServiceAddress(const QUrl& url);

// The "Online server" file beside the options file: one line, the directory's address.
inline constexpr char kServerAddressFileName[] = "VarkoServer.txt";
QUrl ReadServerAddressText(const QByteArray& bytes, const QUrl& fallback);
QUrl ReadServerAddressFile(const QString& programFolder, const QUrl& fallback);
// Through a temporary file; false when it could not be written.
bool SaveServerAddressFile(const QString& programFolder, const QUrl& address);

} // namespace varko
