/*
 * Turns a request path into a reply built from files under the data directory, or into no reply
 * when the path falls under none of its prefixes. Each folder has its own table of accepted name
 * endings. serveFile checks the name with IsPlainFileName, takes the first ending that matches and
 * reads the file whole under a size cap. For text kinds it also puts the public address in place
 * of the placeholder. A refused name, an unknown ending, or a missing or oversized file all give
 * the same 404 reply. An unrecognised path gives nullopt instead.
 */
#include "content.h"

#include "contentlogging.h"
#include "contentpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varko {

namespace {

// Nothing the server hands out as a file comes near this; a larger file is refused rather than
// read into memory whole.
constexpr qint64 kMaxServedBytes = 64 * 1024 * 1024;

// Used by the 404 body, the .txt game files and the playlist alike.
constexpr char kUtf8Text[] = "text/plain; charset=utf-8";

ContentReply notFound() {
    return {404, kUtf8Text, "Not found\n"};
}

// Refuses a missing path, a directory or anything above the cap before opening it, so a huge file
// is never read. Only a file that exists but cannot be opened is logged. An empty file gives an
// empty array, not nullopt.
std::optional<QByteArray> readFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxServedBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcContent) << "cannot read" << path;
        return std::nullopt;
    }
    return file.readAll();
}

QByteArray withPublicUrl(QByteArray text, const QString& publicUrl) {
    QString base = publicUrl;
    while (base.endsWith(u'/'))
        base.chop(1);
    return text.replace(kPublicUrlPlaceholder, base.toUtf8());
}

struct FileKind {
    const char* suffix;
    const char* contentType;
    bool hasAddresses; // a text that may name the server's address
};

// What each folder hands out, by file name ending; anything else there is not served.
constexpr FileKind kGameFiles[] = {{".png", "image/png", false},
                                   {".jpg", "image/jpeg", false},
                                   {".html", "text/html; charset=utf-8", true},
                                   {".txt", kUtf8Text, true}};
// The empty suffix matches every name, because endsWith("") is true, so it must stay last. A
// ".rad" file takes the first entry, and any other plain name is sent as octet-stream.
constexpr FileKind kDownloadFiles[] = {{".rad", "text/plain; charset=windows-1251", true},
                                       {"", "application/octet-stream", false}};
constexpr FileKind kMusicFiles[] = {{".mp3", "audio/mpeg", false}};

// Kinds are tried in table order and the first suffix that matches wins. The match ignores case,
// so "A.PNG" is served as image/png.
template <std::size_t N>
ContentReply serveFile(const QString& folder, const QString& name, const FileKind (&kinds)[N],
                       const QString& publicUrl) {
    if (!IsPlainFileName(name))
        return notFound();
    for (const FileKind& kind : kinds) {
        if (!name.endsWith(QLatin1String(kind.suffix), Qt::CaseInsensitive))
            continue;
        auto body = readFile(folder + u'/' + name);
        if (!body)
            return notFound();
        // Only text kinds get the address put in; binary bodies go out byte for byte.
        if (kind.hasAddresses)
            *body = withPublicUrl(*body, publicUrl);
        return {200, kind.contentType, *body};
    }
    return notFound();
}

// The playlist is the music folder's own listing, so a track the operator adds or removes is
// never out of step with it. Only names the player can split into performer and title count.
ContentReply playlist(const QString& musicDir) {
    // Only regular files matching *.mp3, in name order.
    const QStringList names =
        QDir(musicDir).entryList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Name);
    QByteArray body;
    for (const QString& name : names) {
        const qsizetype tilde = name.indexOf(u'~');
        // A name counts when it has exactly one tilde, not at the start, with at least one
        // character between the tilde and the last four. "a~b.mp3" has size 7 and tilde 1, and 1 <
        // 2 passes. "a~.mp3" has size 6, and 1 < 1 fails.
        if (IsPlainFileName(name) && tilde > 0 && tilde == name.lastIndexOf(u'~') &&
            tilde < name.size() - 5)
            body += name.toUtf8() + '\n';
    }
    return {200, kUtf8Text, body};
}

} // namespace

// Exact paths are checked before the prefixes that would also take them. Without the order,
// "/music/list" would be read as a music file named "list" and refused by the .mp3 table.
std::optional<ContentReply> ServeContent(const QString& dataDir, const QString& urlPath,
                                         const QString& publicUrl) {
    static const QString kGames = QStringLiteral("/games/");
    static const QString kMusic = QStringLiteral("/music/");
    static const QString kDownloads = QStringLiteral("/downloads/progr/cards/");
    static const QString kAvatars = QStringLiteral("/avatars/");

    if (urlPath == QLatin1String("/news")) {
        auto body = readFile(dataDir + QStringLiteral("/news.html"));
        if (!body)
            return notFound();
        return ContentReply{200, "text/html; charset=utf-8", withPublicUrl(*body, publicUrl)};
    }
    // A bare "/games" serves the folder's list.txt through the same checks as any game file.
    if (urlPath == QLatin1String("/games"))
        return serveFile(dataDir + QStringLiteral("/games"), QStringLiteral("list.txt"), kGameFiles,
                         publicUrl);
    if (urlPath.startsWith(kGames))
        return serveFile(dataDir + QStringLiteral("/games"), urlPath.mid(kGames.size()), kGameFiles,
                         publicUrl);
    if (urlPath == QLatin1String("/music/list"))
        return playlist(dataDir + QStringLiteral("/music"));
    if (urlPath.startsWith(kMusic))
        return serveFile(dataDir + QStringLiteral("/music"), urlPath.mid(kMusic.size()),
                         kMusicFiles, publicUrl);
    if (urlPath.startsWith(kDownloads))
        return serveFile(dataDir + QStringLiteral("/downloads"), urlPath.mid(kDownloads.size()),
                         kDownloadFiles, publicUrl);
    // The ".jpg" test here is case sensitive, and the part before it must pass IsNickFileName:
    // "/avatars/bob.jpg" checks "bob".
    if (urlPath.startsWith(kAvatars)) {
        const QString name = urlPath.mid(kAvatars.size());
        if (!name.endsWith(QLatin1String(".jpg")) || !IsNickFileName(name.chopped(4)))
            return notFound();
        auto body = readFile(dataDir + QStringLiteral("/avatars/") + name);
        if (!body)
            return notFound();
        return ContentReply{200, "image/jpeg", *body};
    }
    // nullopt means the path is not content at all, unlike the 404 replies above.
    return std::nullopt;
}

} // namespace varko
