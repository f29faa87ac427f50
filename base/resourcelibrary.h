#pragma once
// Optional picture libraries: Qt binary resource files beside the program, opened by name for
// one load and closed right after.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace varko {

// While it lives, the library's pictures are reachable under a resource root of their own, so
// their names never clash with the program's own ":/res" pictures or with another library.
class ResourceLibrary {
  public:
    ~ResourceLibrary();
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    const QString& fileName() const { return m_fileName; }
    // The resource path of a picture name inside this library.
    QString path(const QString& name) const;

  private:
    friend std::unique_ptr<ResourceLibrary> OpenLibrary(const QString&, const QString&);
    ResourceLibrary(QString fileName, QString mapRoot, std::unique_ptr<QFile> file,
                    QByteArray bytes);

    QString m_fileName;
    QString m_mapRoot;
    // The file stays open while its checked bytes are registered: they are its memory mapping
    // (a voice library is over 20 MB, read at every card spoken otherwise), or a copy where the
    // file cannot be mapped.
    std::unique_ptr<QFile> m_file;
    QByteArray m_bytes;
};

// Tries the bare name in the program's folder, then "../" + name from there; none when neither
// opens. A file that fails the library check is renamed to "<file>.damaged" (the next candidate
// is tried) and reported once to the handler below.
std::unique_ptr<ResourceLibrary> OpenLibrary(const QString& name, const QString& programFolder);

// file: the damaged library's path; aside: where it lies now, empty when it could not be moved.
using DamagedLibraryHandler = std::function<void(const QString& file, const QString& aside)>;
// The window that tells the user; an empty handler only logs.
void SetDamagedLibraryHandler(DamagedLibraryHandler handler);

// True once for a library name after a file of that name was put aside as damaged: the message
// that named the damaged file stands for the missing-file message that would follow it.
bool TakeDamagedNotice(const QString& name);

// The resource path of the program's own picture of that name.
QString OwnResourcePath(const QString& name);

// Loads a picture by name from the library, or from the program's own resources when library is
// null. A null image when the name is absent.
QImage LoadResourcePng(const QString& name, const ResourceLibrary* library);
QImage LoadResourceJpeg(const QString& name, const ResourceLibrary* library);

} // namespace varko
