#pragma once
// ArtSheet collects every generated picture under its resource name and writes them out as PNG
// (or JPEG) files together with the resource collection that compiles them into the program or
// into a picture library.

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace varko {

// Photographic backdrops are stored as JPEG, everything with transparency as PNG.
enum class Stored { Png, Jpeg };

class ArtSheet {
  public:
    // A second picture under a name already taken is a drawing bug, so it aborts the build
    // instead of silently replacing the first one.
    void add(const QString& name, const QImage& image, Stored format = Stored::Png);

    const std::map<QString, QImage>& pictures() const { return m_pictures; }

    // Writes <dir>/<name>.png (or .jpg) for each picture and <dir>/<qrcName> naming them under
    // prefix; returns false and prints the reason on the first file that cannot be written.
    bool write(const QString& dir, const QString& qrcName,
               const QString& prefix = QStringLiteral("/res")) const;

    // One page with every picture and its name, for looking the whole set over at a glance.
    QImage contactSheet(int pageWidth) const;

  private:
    std::map<QString, QImage> m_pictures;
    std::map<QString, Stored> m_formats;
};

// The whole of a picture generator: an offscreen application, the command line
// "<tool> <output folder> [--contact-sheet <file.png>]", the drawing, and the files written.
int RunArtGenerator(int argc, char* argv[], const char* tool, const QString& qrcName,
                    const QString& prefix, const std::function<void(ArtSheet&)>& draw);

} // namespace varko
