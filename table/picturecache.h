#pragma once
// The program's own decoration pictures (plates, frames, badges, digits), each read from the
// resources once and kept, with the stretched copies the table asks for.

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

namespace varko {

class PictureCache {
  public:
    // A null image when the program has no picture of that name.
    const QImage& picture(const QString& name) const;
    // The picture stretched smoothly to size in table pixels, made in device pixels (the picture
    // itself when that is already its size).
    const QImage& scaled(const QString& name, QSize size) const;
    // Device pixels per table pixel of the pictures scaled() makes.
    void setDevicePixelRatio(qreal ratio);
    // Puts a picture in place of the resource of that name (pictures made at run time, tests).
    void insert(const QString& name, const QImage& image);
    void clearScaled() const { m_scaled.clear(); }

  private:
    struct SizedKey {
        QString name;
        int width;
        int height;
        friend bool operator==(const SizedKey&, const SizedKey&) = default;
        friend size_t qHash(const SizedKey& k, size_t seed = 0) {
            return qHashMulti(seed, k.name, k.width, k.height);
        }
    };
    mutable QHash<QString, QImage> m_pictures;
    mutable QHash<SizedKey, QImage> m_scaled;
    qreal m_ratio = 1.0;
};

} // namespace varko
