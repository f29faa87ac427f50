#include "windowgraphics.h"

#include "resourcefolder.h"
#include "resourcelibrary.h"

#include <QFile>

namespace varko {

WindowGraphics::WindowGraphics(QString programFolder) : m_folder(std::move(programFolder)) {}

bool WindowGraphics::available() const {
    // The library is installed beside the program unless a test says otherwise.
    if (m_folder.isEmpty())
        m_folder = ResourceFolder();
    // A missing library is looked for again each time: the options window can download it.
    if (!m_available)
        m_available = OpenLibrary(kWindowGraphicsLibrary, m_folder) != nullptr;
    return m_available;
}

const QImage& WindowGraphics::png(const QString& name) const {
    return load(name, false);
}

const QImage& WindowGraphics::jpeg(const QString& name) const {
    return load(name, true);
}

const QImage& WindowGraphics::load(const QString& name, bool jpeg) const {
    const QString key = (jpeg ? QStringLiteral("j:") : QStringLiteral("p:")) + name;
    auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return *it;
    static const QImage none;
    if (!available())
        return none;
    // The library is opened for the one load and closed again, as every library is. Many
    // windows have no heading of their own; asking first keeps that out of the log.
    QImage picture;
    const auto library = OpenLibrary(kWindowGraphicsLibrary, m_folder);
    if (library && QFile::exists(library->path(name)))
        picture =
            jpeg ? LoadResourceJpeg(name, library.get()) : LoadResourcePng(name, library.get());
    return *m_pictures.insert(key, picture);
}

} // namespace varko
