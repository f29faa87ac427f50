/*
 * Opens resource library files by registering them with the Qt resource system, each under a root
 * of its own. It builds ":" paths into such a library, or into the program's own ":/res/"
 * resources, and reads pictures from either, warning in the log when a read fails. Destroying a
 * ResourceLibrary unregisters its file, so paths into it resolve only while it lives.
 */
#include "resourcelibrary.h"

#include "tablelogging.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <atomic>

namespace varko {

namespace {

// Each opened library gets a new root: "/varkolib1", "/varkolib2" and so on. The counter is
// atomic, so libraries opened at the same time never share a root.
std::atomic<int> g_nextLibraryRoot{1};

QImage loadPicture(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        // On failure the null image is still returned, so callers must check isNull.
        qCWarning(lcTable) << "no picture" << path << reader.errorString();
    }
    return image;
}

QImage loadNamed(const QString& name, const ResourceLibrary* library) {
    // A null library means the program's own resources.
    return loadPicture(library ? library->path(name) : OwnResourcePath(name));
}

} // namespace

ResourceLibrary::ResourceLibrary(QString fileName, QString mapRoot)
    : m_fileName(std::move(fileName)), m_mapRoot(std::move(mapRoot)) {}

ResourceLibrary::~ResourceLibrary() {
    QResource::unregisterResource(m_fileName, m_mapRoot);
}

QString ResourceLibrary::path(const QString& name) const {
    return QLatin1Char(':') + m_mapRoot + QLatin1Char('/') + name;
}

std::unique_ptr<ResourceLibrary> OpenLibrary(const QString& name, const QString& programFolder) {
    const QDir folder(programFolder);
    // The program's folder is tried first, then its parent; the first file that exists and
    // registers is used.
    for (const QString& candidate : {folder.filePath(name), folder.filePath("../" + name)}) {
        const QString file = QFileInfo(candidate).absoluteFilePath();
        if (!QFileInfo::exists(file)) {
            continue;
        }
        const QString root = QStringLiteral("/varkolib%1").arg(g_nextLibraryRoot++);
        // When registration fails, the next candidate is tried; the root number is used up either
        // way.
        if (QResource::registerResource(file, root)) {
            return std::unique_ptr<ResourceLibrary>(new ResourceLibrary(file, root));
        }
        qCWarning(lcTable) << "not a resource library:" << file;
    }
    return nullptr;
}

QString OwnResourcePath(const QString& name) {
    return QStringLiteral(":/res/") + name;
}

QImage LoadResourcePng(const QString& name, const ResourceLibrary* library) {
    return loadNamed(name, library);
}

QImage LoadResourceJpeg(const QString& name, const ResourceLibrary* library) {
    // Reads the same way as the PNG loader; QImageReader chooses the decoder itself.
    return loadNamed(name, library);
}

} // namespace varko
