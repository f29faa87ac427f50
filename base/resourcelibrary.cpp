/*
 * OpenLibrary looks for a library file in up to three folders, maps or reads it, runs the
 * whole-file check and registers the bytes under a fresh resource root. The returned
 * ResourceLibrary keeps the file and bytes alive and unregisters them when destroyed. A file that
 * fails is renamed aside and reported to the handler, and its name is noted for TakeDamagedNotice.
 * Pictures are read through QImageReader, either from a library root or from the program's own
 * ":/res".
 */
#include "resourcelibrary.h"

#include "resourcecheck.h"
#include "resourcefolder.h"
#include "savefile.h"
#include "baselogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <QSet>
#include <atomic>
#include <optional>

namespace varko {

namespace {

// Each opened library takes the next number, so roots "/varkolib1", "/varkolib2", ... are not
// reused when libraries are closed and reopened.
std::atomic<int> g_nextLibraryRoot{1};
DamagedLibraryHandler g_damagedHandler;
// Damaged files that could not be moved out of the way: reported once, not at every load.
QSet<QString> g_reported;
// Names of libraries reported damaged whose missing-file message is still to be spared.
QSet<QString> g_noticed;

struct CheckedLibrary {
    std::unique_ptr<QFile> file;
    QByteArray bytes;
};

// The open file and its bytes when they pass the check; otherwise the file is put aside and
// reported. A file past the size limit fails without being read.
std::optional<CheckedLibrary> openChecked(const QString& file) {
    auto input = std::make_unique<QFile>(file);
    if (!input->open(QIODevice::ReadOnly)) {
        qCWarning(lcLibraries) << "cannot read library" << file << input->errorString();
        return std::nullopt;
    }
    QByteArray bytes;
    const qint64 size = input->size();
    // An empty file, or one past the limit, leaves bytes empty; the check rejects empty bytes, so
    // such a file is put aside too.
    if (size > 0 && size <= kLibraryReadLimit) {
        // fromRawData wraps the mapping without copying it, so the file must stay open as long as
        // these bytes are used.
        if (const uchar* mapped = input->map(0, size))
            bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size);
        else
            bytes = input->readAll();
    }
    if (IsWholeResourceLibrary(bytes))
        return CheckedLibrary{std::move(input), bytes};
    // The mapping is dropped and the file closed before KeepAside, so the file is no longer held
    // open when it is renamed.
    bytes.clear();
    input.reset();
    const QString aside = KeepAside(file);
    qCWarning(lcLibraries) << "damaged library" << file << "put aside as" << aside;
    // Only files that could not be moved are remembered, because a moved file is gone from that
    // path. The handler hears of a path the first time it fails there.
    const bool reported = g_reported.contains(file);
    if (aside.isEmpty())
        g_reported.insert(file);
    if (!reported && g_damagedHandler) {
        // The bare file name is recorded so that TakeDamagedNotice matches by library name,
        // whichever folder held the file.
        g_noticed.insert(QFileInfo(file).fileName());
        g_damagedHandler(file, aside);
    }
    return std::nullopt;
}

QImage loadPicture(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcLibraries) << "no picture" << path << reader.errorString();
    }
    return image;
}

QImage loadNamed(const QString& name, const ResourceLibrary* library) {
    return loadPicture(library ? library->path(name) : OwnResourcePath(name));
}

} // namespace

ResourceLibrary::ResourceLibrary(QString fileName, QString mapRoot, std::unique_ptr<QFile> file,
                                 QByteArray bytes)
    : m_fileName(std::move(fileName)), m_mapRoot(std::move(mapRoot)), m_file(std::move(file)),
      m_bytes(std::move(bytes)) {}

ResourceLibrary::~ResourceLibrary() {
    // Unregistering needs the same data pointer and root used at registration; the destructor body
    // runs before the members are destroyed, so the mapping is still valid here.
    QResource::unregisterResource(reinterpret_cast<const uchar*>(m_bytes.constData()), m_mapRoot);
}

QString ResourceLibrary::path(const QString& name) const {
    // Root "/varkolib3" and name "card.png" give ":/varkolib3/card.png".
    return QLatin1Char(':') + m_mapRoot + QLatin1Char('/') + name;
}

std::unique_ptr<ResourceLibrary> OpenLibrary(const QString& name, const QString& programFolder) {
    const QDir folder(programFolder);
    // Candidates are tried in order, and the first that passes the check and registers wins; a
    // damaged one is put aside and the next is tried.
    QStringList candidates{folder.filePath(name), folder.filePath("../" + name)};
    if (const QString downloads = UserLibraryFolder(programFolder); !downloads.isEmpty())
        candidates.append(QDir(downloads).filePath(name));
    for (const QString& candidate : candidates) {
        const QString file = QFileInfo(candidate).absoluteFilePath();
        if (!QFileInfo::exists(file)) {
            continue;
        }
        std::optional<CheckedLibrary> checked = openChecked(file);
        if (!checked)
            continue;
        // The counter advances before it is known whether registration succeeds.
        const QString root = QStringLiteral("/varkolib%1").arg(g_nextLibraryRoot++);
        std::unique_ptr<ResourceLibrary> library(
            new ResourceLibrary(file, root, std::move(checked->file), checked->bytes));
        // Registration uses the bytes held by the library object, which live as long as the
        // library. If registration fails, the library is dropped, closing its file, and the next
        // candidate is tried.
        if (QResource::registerResource(
                reinterpret_cast<const uchar*>(library->m_bytes.constData()), root))
            return library;
        qCWarning(lcLibraries) << "not a resource library:" << file;
    }
    return nullptr;
}

bool TakeDamagedNotice(const QString& name) {
    // remove returns true only when the name was present, so each notice is taken once.
    return g_noticed.remove(name);
}

void SetDamagedLibraryHandler(DamagedLibraryHandler handler) {
    g_damagedHandler = std::move(handler);
}

QString OwnResourcePath(const QString& name) {
    return QStringLiteral(":/res/") + name;
}

QImage LoadResourcePng(const QString& name, const ResourceLibrary* library) {
    // QImageReader detects the format from the data, so the PNG and JPEG loaders share one path.
    return loadNamed(name, library);
}

QImage LoadResourceJpeg(const QString& name, const ResourceLibrary* library) {
    return loadNamed(name, library);
}

} // namespace varko
