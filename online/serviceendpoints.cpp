/*
 * Builds the set of service addresses from a directory address, then lets a fetched directory
 * document replace them, and also reads the directory's plain entries and the stored and file
 * forms of an address. Call BuiltInEndpoints first and then ApplyDirectory on the same struct, so
 * that a missing or unusable entry keeps the built-in value. Most addresses in the document are
 * enciphered and count only when they decipher to a service address. StoredEndpoint and
 * StoreEndpoint convert one endpoint to and from an options-file line, and the server-address
 * functions read and write a one-line text file.
 */
#include "serviceendpoints.h"

#include "savefile.h"
#include "servicecipher.h"
#include "servicedirectory.h"

#include <QDir>
#include <QFile>

namespace varko {

namespace {

QUrl WithPath(const QUrl& base, const QString& path) {
    QUrl url = base;
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

// An enciphered address from the directory; empty when missing or not one of ours.
QUrl Deciphered(const QByteArray& document, const char* key, quint16 cipherKey) {
    const QByteArray value = DirectoryValue(document, key);
    if (value.isEmpty())
        return {};
    // A deciphering failure gives an empty URL, the same as a missing entry, so callers need only
    // test isEmpty().
    const auto plain = ServiceDecipher(value, cipherKey);
    if (!plain)
        return {};
    // StrictMode turns malformed text into an invalid URL, which IsServiceAddress then rejects.
    const QUrl url(QString::fromUtf8(*plain), QUrl::StrictMode);
    return IsServiceAddress(url) ? url : QUrl();
}

constexpr qint64 kMaxAddressFileBytes = 2048;

} // namespace

bool IsServiceAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty();
}

// Each service shares the directory's scheme, host and port and has a fixed path of its own. The
// directory address itself is kept exactly as given.
ServiceEndpoints BuiltInEndpoints(const QUrl& directory) {
    ServiceEndpoints e;
    e.directory = directory;
    e.account = WithPath(directory, QStringLiteral("/acc"));
    e.stats = WithPath(directory, QStringLiteral("/stat"));
    e.worldTables = WithPath(directory, QStringLiteral("/wt"));
    e.tournament = WithPath(directory, QStringLiteral("/tour"));
    e.avatarBase = WithPath(directory, QStringLiteral("/avatars/"));
    e.newsPage = WithPath(directory, QStringLiteral("/news"));
    e.gamesList = WithPath(directory, QStringLiteral("/games"));
    return e;
}

// An entry replaces an endpoint only when it yields a service address; otherwise the current value
// stays. The pause flags are assigned on every call, so a later document without a pause entry
// clears them. Pause is returned before world tables are looked at, so worldTables keeps its value
// while paused. Old means no usable entry was found, and New means the entry was taken.
WorldTablesNews ApplyDirectory(const QByteArray& document, ServiceEndpoints& e) {
    if (const QUrl url = Deciphered(document, kDirAccount, kCipherKeyAccount); !url.isEmpty())
        e.account = url;
    if (const QUrl url = Deciphered(document, kDirStats, kCipherKeyAccount); !url.isEmpty())
        e.stats = url;
    if (const QUrl url = Deciphered(document, kDirTournament, kCipherKeyTournament); !url.isEmpty())
        e.tournament = url;
    if (const QUrl url = Deciphered(document, kDirAvatars, kCipherKeyAccount); !url.isEmpty())
        e.avatarBase = url;
    if (const QUrl url = Deciphered(document, kDirNewsPage, kCipherKeyNews); !url.isEmpty())
        e.newsPage = url;
    // The games-list entry is read as plain text, not enciphered. An empty or malformed value
    // fails IsServiceAddress.
    if (const QUrl url(QString::fromUtf8(DirectoryValue(document, kDirGamesList)),
                       QUrl::StrictMode);
        IsServiceAddress(url))
        e.gamesList = url;
    e.chatPaused = DirectoryHas(document, kDirChatPause);
    e.worldTablesPaused = DirectoryHas(document, kDirTopTenPause);
    if (e.worldTablesPaused)
        return WorldTablesNews::Pause;
    const QUrl tables = Deciphered(document, kDirWorldTables, kCipherKeyAccount);
    if (tables.isEmpty())
        return WorldTablesNews::Old;
    e.worldTables = tables;
    return WorldTablesNews::New;
}

QList<SupportDetail> ReadSupportDetails(const QByteArray& document) {
    // Values are taken in caption/value pairs. An odd trailing value is ignored by the i + 1 test.
    // A pair is dropped when either part is empty after trimming, so "Phone" with "  " adds
    // nothing.
    const QList<QByteArray> values = DirectoryValues(document, kDirSupport, 8);
    QList<SupportDetail> details;
    for (qsizetype i = 0; i + 1 < values.size(); i += 2) {
        const SupportDetail d{QString::fromUtf8(values[i]).trimmed(),
                              QString::fromUtf8(values[i + 1]).trimmed()};
        if (!d.caption.isEmpty() && !d.value.isEmpty())
            details.append(d);
    }
    return details;
}

DirectoryMessage ReadDirectoryMessage(const QByteArray& document) {
    const QList<QByteArray> values = DirectoryValues(document, kDirNews, 4);
    DirectoryMessage m;
    // Needs all four values and a first value of exactly "Y"; otherwise the default message, with
    // show false, is returned.
    if (values.size() < 4 || values[0] != "Y")
        return m;
    m.show = true;
    m.line1 = QString::fromUtf8(values[1]);
    m.line2 = QString::fromUtf8(values[2]);
    m.link = QString::fromUtf8(values[3]);
    return m;
}

QString ReadDownloadLink(const QByteArray& document) {
    const QUrl url(QString::fromUtf8(DirectoryValue(document, kDirDownload)), QUrl::StrictMode);
    return IsServiceAddress(url) ? url.toString() : QString();
}

QString ReadRefillLink(const QByteArray& document) {
    const QUrl url(QString::fromUtf8(DirectoryValue(document, kDirRefill)), QUrl::StrictMode);
    return IsServiceAddress(url) ? url.toString() : QString();
}

QUrl StoredEndpoint(const QString& line, const QUrl& builtIn) {
    // The line is converted to Latin-1 before deciphering, matching the Latin-1 text StoreEndpoint
    // writes.
    const auto plain = ServiceDecipher(line.toLatin1(), kCipherKeyAccount);
    if (!plain)
        return builtIn;
    const QUrl url(QString::fromUtf8(*plain), QUrl::StrictMode);
    return IsServiceAddress(url) ? url : builtIn;
}

QString StoreEndpoint(const QUrl& endpoint, const QUrl& builtIn) {
    // Writes "#" instead of the built-in address or an unusable one, so only a genuine override is
    // stored enciphered. StoredEndpoint turns anything it cannot decipher back into the built-in
    // address.
    if (endpoint == builtIn || !IsServiceAddress(endpoint))
        return QStringLiteral("#");
    return QString::fromLatin1(ServiceEncipher(endpoint.toString().toUtf8(), kCipherKeyAccount));
}

QUrl ReadServerAddressText(const QByteArray& bytes, const QUrl& fallback) {
    // Reads at most the first 2048 bytes and keeps only the first line. Trimming removes the "\r"
    // of a CRLF line end.
    const QByteArray line = bytes.left(kMaxAddressFileBytes).split('\n').value(0).trimmed();
    const QUrl url(QString::fromUtf8(line), QUrl::StrictMode);
    return IsServiceAddress(url) ? url : fallback;
}

QUrl ReadServerAddressFile(const QString& programFolder, const QUrl& fallback) {
    QFile file(QDir(programFolder).filePath(QLatin1String(kServerAddressFileName)));
    // A missing or unreadable file gives the fallback.
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    return ReadServerAddressText(file.read(kMaxAddressFileBytes), fallback);
}

bool SaveServerAddressFile(const QString& programFolder, const QUrl& address) {
    // A newline is appended, which ReadServerAddressText strips again when it reads the first
    // line.
    return ReplaceFileContents(QDir(programFolder).filePath(QLatin1String(kServerAddressFileName)),
                               address.toString().toUtf8() + "\n");
}

} // namespace varko
