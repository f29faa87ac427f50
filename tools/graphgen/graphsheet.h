#pragma once
// GraphSheet collects the pictures of the graphics library under the names the program looks
// up, each with the file format it is stored in, and writes them with their resource collection.

#include <QImage>
#include <QString>

#include <map>

namespace varko::graph {

enum class Stored { Png, Jpeg };

class GraphSheet {
  public:
    struct Entry {
        QImage image;
        Stored format;
    };

    // A second picture under a name already taken is a drawing bug: it stops the build.
    void add(const QString& name, const QImage& image, Stored format);

    const std::map<QString, Entry>& pictures() const { return m_pictures; }

    // Writes <dir>/<name>.png or .jpg for each picture and <dir>/<qrcName>, whose entries are
    // the bare names at the resource root; false and a message on the first failure.
    bool write(const QString& dir, const QString& qrcName) const;

    // Every picture with its name on one page, for looking the set over.
    QImage contactSheet(int pageWidth) const;

  private:
    std::map<QString, Entry> m_pictures;
};

} // namespace varko::graph
