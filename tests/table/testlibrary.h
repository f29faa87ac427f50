#pragma once
// Builds small picture libraries for tests the way the real ones are made: PNG files named by
// picture name, compiled with rcc --binary.

#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace varko::test {

class TestLibrary {
  public:
    void add(const QString& name, const QImage& image) { m_pictures.push_back({name, image}); }
    // Writes the library file; false (with a test failure) when rcc fails.
    bool write(const QString& file);

  private:
    struct Picture {
        QString name;
        QImage image;
    };
    std::vector<Picture> m_pictures;
    QTemporaryDir m_work;
};

QImage Filled(QSize size, QRgb colour);

} // namespace varko::test
