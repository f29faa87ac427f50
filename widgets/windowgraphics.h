#pragma once
// The pictures of the window-graphics library, loaded once and kept for the run: backdrops,
// headings, icon strips and the click effect of the secondary windows.

#include "libraryfiles.h"

#include <QHash>
#include <QImage>
#include <QString>

namespace varko {

class WindowGraphics {
  public:
    // An empty folder means the executable's folder.
    explicit WindowGraphics(QString programFolder = {});

    // Whether the library can be opened; once found it is taken to stay.
    bool available() const;
    // Null when the library or the name is missing.
    const QImage& png(const QString& name) const;
    const QImage& jpeg(const QString& name) const;

  private:
    const QImage& load(const QString& name, bool jpeg) const;

    mutable QString m_folder;
    mutable bool m_available = false;
    mutable QHash<QString, QImage> m_pictures;
};

} // namespace varko
