/*
 * Keeps loaded pictures by name, and their stretched copies by name and table size. The stretched
 * copies are dropped whenever the device ratio changes or a name is replaced.
 */
#include "picturecache.h"

#include "pictureops.h"
#include "resourcelibrary.h"

namespace varko {

const QImage& PictureCache::picture(const QString& name) const {
    auto it = m_pictures.find(name);
    if (it == m_pictures.end()) {
        QImage image = LoadResourcePng(name, nullptr);
        if (!image.isNull()) {
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        // A failed load is kept too, as a null image, so the resource is not read again.
        it = m_pictures.insert(name, image);
    }
    return *it;
}

const QImage& PictureCache::scaled(const QString& name, QSize size) const {
    const QImage& original = picture(name);
    // Device size is table size times the ratio: 100×40 at ratio 1.5 is made as 150×60.
    const QSize device(qRound(size.width() * m_ratio), qRound(size.height() * m_ratio));
    if (original.isNull() || (original.size() == device && m_ratio == 1) || size.isEmpty()) {
        return original;
    }
    const SizedKey key{name, size.width(), size.height()};
    auto it = m_scaled.find(key);
    if (it == m_scaled.end()) {
        it = m_scaled.insert(key, ForDevice(original, size, m_ratio));
    }
    return *it;
}

void PictureCache::setDevicePixelRatio(qreal ratio) {
    if (ratio != m_ratio) {
        m_ratio = ratio;
        m_scaled.clear();
    }
}

void PictureCache::insert(const QString& name, const QImage& image) {
    m_pictures.insert(name, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Stretched copies of the old picture would otherwise outlive it.
    m_scaled.removeIf([&name](const auto& entry) { return entry.key().name == name; });
}

} // namespace varko
