/*
 * Decides which optional libraries exist, whether one is installed, where a download is written
 * and fetched from, and whether downloaded bytes may be installed. The installed check and the
 * download target both consult UserLibraryFolder, so a library downloaded into the user's data
 * folder is found again later. LooksLikeLibrary sends picture libraries to the same whole-file
 * check used when a library is opened, and station lists to a line-by-line test.
 */
#include "libraryfiles.h"

#include "resourcecheck.h"
#include "resourcefolder.h"

#include <QDir>
#include <QFileInfo>

namespace varko {

namespace {
// No download host is known for a fresh installation; this name never resolves, so a download
// fails plainly until VARKO_DOWNLOAD_BASE names a real one.
constexpr auto kBuiltInDownloadBase = "https://downloads.varko.invalid/";
} // namespace

QStringList OptionalLibraries() {
    return {kCardLibraryA,
            kCardLibraryB,
            kCardLibraryC,
            kBackgroundsLibrary,
            kWindowGraphicsLibrary,
            QStringLiteral("QelCalendar01.dll"),
            QStringLiteral("QelRadio.rad"),
            QStringLiteral("QelRadio02.dll"),
            QStringLiteral("QelCVoice3.dll")};
}

bool LibraryInstalled(const QString& programFolder, const QString& name) {
    const QDir folder(programFolder);
    const QString downloads = UserLibraryFolder(programFolder);
    // Three places are tried: the folder itself, its parent, and the user library folder when
    // UserLibraryFolder gives one; any existing file of that name counts.
    return QFileInfo::exists(folder.filePath(name)) ||
           QFileInfo::exists(folder.filePath(QStringLiteral("../") + name)) ||
           (!downloads.isEmpty() && QFileInfo::exists(QDir(downloads).filePath(name)));
}

QString DownloadTarget(const QString& programFolder, const QString& name) {
    // With a user library folder the download goes there; otherwise it goes to the parent, cleaned
    // so that a program folder "/a/app" and a name "x.dll" give "/a/x.dll".
    if (const QString downloads = UserLibraryFolder(programFolder); !downloads.isEmpty())
        return QDir(downloads).filePath(name);
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral("../") + name));
}

QString DownloadBase() {
    const QString configured = qEnvironmentVariable("VARKO_DOWNLOAD_BASE");
    return configured.isEmpty() ? QString::fromLatin1(kBuiltInDownloadBase) : configured;
}

QUrl DownloadUrl(const QString& base, const QString& name) {
    QString root = base;
    // The slash is added only when missing, so bases "b" and "b/" both give
    // "b/downloads/progr/cards/" + name.
    if (!root.endsWith(u'/'))
        root += u'/';
    return QUrl(root + QStringLiteral("downloads/progr/cards/") + name);
}

bool LooksLikeStationList(const QByteArray& bytes) {
    // A NUL byte means binary content, which a text list cannot be.
    if (bytes.contains('\0'))
        return false;
    int stations = 0;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        // code "#" key "#" name "#" country "#" address ["#" logo]
        const QList<QByteArray> fields = line.split('#');
        const bool station = fields.size() >= 5 && fields[0].size() == 3 && fields[1].size() == 7 &&
                             !fields[2].isEmpty() &&
                             (fields[4].startsWith("http://") || fields[4].startsWith("https://"));
        // One malformed line rejects the whole list rather than being skipped.
        if (!station)
            return false;
        ++stations;
    }
    // A file of only blank lines and comments holds no station and is rejected.
    return stations > 0;
}

bool LooksLikeLibrary(const QString& name, const QByteArray& bytes) {
    if (name.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        return IsWholeResourceLibrary(bytes);
    if (name.endsWith(QLatin1String(".rad"), Qt::CaseInsensitive) ||
        name.endsWith(QLatin1String(".ser"), Qt::CaseInsensitive))
        return LooksLikeStationList(bytes);
    // Any other name is accepted as long as some bytes arrived.
    return !bytes.isEmpty();
}

} // namespace varko
