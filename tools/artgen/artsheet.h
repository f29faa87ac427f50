#pragma once
// ArtSheet collects every generated picture under its resource name and writes them out as PNG
// files together with the resource collection that compiles them into the program.

#include <QImage>
#include <QString>
#include <QStringList>

#include <map>

namespace varko {

class ArtSheet {
  public:
    // A second picture under a name already taken is a drawing bug, so it aborts the build
    // instead of silently replacing the first one.
    void add(const QString& name, const QImage& image);

    const std::map<QString, QImage>& pictures() const { return m_pictures; }

    // Writes <dir>/<name>.png for each picture and <dir>/<qrcName>; returns false and prints the
    // reason on the first file that cannot be written.
    bool write(const QString& dir, const QString& qrcName) const;

    // One page with every picture and its name, for looking the whole set over at a glance.
    QImage contactSheet(int pageWidth) const;

  private:
    std::map<QString, QImage> m_pictures;
};

} // namespace varko
