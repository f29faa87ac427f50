/*
 * Gives each place a picture of its own, in device pixels for its table rectangle, painted with
 * the window colour and the matching part of the table cloth. Subclasses draw over that
 * background, and blit copies the result to the table at rect().
 */
#include "placepicture.h"

#include "cardpicturestore.h"
#include "pictureops.h"

#include <QPainter>

namespace varko {

void PlacePicture::place(const QRect& rect, const CardPictureStore& store) {
    m_rect = rect;
    // A zero-sized rect is raised to 1×1 table pixel before the store converts it to device
    // pixels.
    m_image = QImage(store.deviceSize(rect.size().expandedTo(QSize(1, 1))),
                     QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(store.devicePixelRatio());
    repaintBackground(store);
}

void PlacePicture::blit(QPainter& table) const {
    // An empty place copies nothing, even though its picture still holds at least one pixel.
    if (!m_rect.isEmpty()) {
        table.drawImage(m_rect.topLeft(), m_image);
    }
}

void PlacePicture::repaintBackground(const CardPictureStore& store) {
    repaintBackground(store, area());
}

void PlacePicture::repaintBackground(const CardPictureStore& store, const QRect& part) {
    if (m_image.isNull()) {
        return;
    }
    QPainter p(&m_image);
    // Pictures drawn for fewer pixels than the place has are smoothed, never blocky.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintBackground(p, store, part);
}

void PlacePicture::paintBackground(QPainter& p, const CardPictureStore& store,
                                   const QRect& part) const {
    const QPainter::CompositionMode mode = p.compositionMode();
    // Source mode replaces pixels, alpha included, instead of blending over what was there. The
    // previous mode is restored so the caller's painter is left as it was.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(part, store.MainWindowColour());
    // part is in place coordinates; moving it by the place's top-left picks the same spot of the
    // table cloth. For a place at (200,100), part (0,0,10,10) reads cloth (200,100,10,10).
    DrawPicturePart(p, part, store.Background(), part.translated(m_rect.topLeft()));
    p.setCompositionMode(mode);
}

} // namespace varko
