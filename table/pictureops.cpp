/*
 * Pixel helpers for pictures as they come from the resource libraries: they undo the inverted
 * ellipse stored in library faces, make a key colour transparent, flood fill an area, resample to
 * a size and device pixel ratio, and draw part of a picture given in table pixels. Each function
 * works on its own QImage and shares no state. ForDevice builds on FitTo, and DrawPicturePart
 * reads the device pixel ratio that ForDevice stores on its result.
 */
#include "pictureops.h"

#include <QPainter>

#include <vector>

namespace varko {

QRect LibraryFaceEllipse(CardSizeMode mode, bool wideFaces) {
    // The rectangles are built from inclusive corner points, so the Small one is 74 by 49 pixels
    // starting at (10,10).
    if (mode == CardSizeMode::Small) {
        return QRect(QPoint(10, 10), QPoint(83, 58));
    }
    return wideFaces ? QRect(QPoint(10, 10), QPoint(187, 135))
                     : QRect(QPoint(10, 10), QPoint(187, 115));
}

void InvertEllipse(QImage& image, const QRect& bounds) {
    if (image.isNull() || bounds.isEmpty()) {
        return;
    }
    // Every later step reads scan lines as one QRgb per pixel, so other formats are converted
    // first; an alpha channel is kept if the image has one.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32) {
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                              : QImage::Format_RGB32);
    }
    // Centre and radii are doubles so that odd sizes stay exact. For bounds 74 wide from x=10,
    // cx=47 and rx=37, and pixel 10 tests its centre at nx=(10.5-47)/37≈-0.99.
    const double cx = bounds.x() + bounds.width() / 2.0;
    const double cy = bounds.y() + bounds.height() / 2.0;
    const double rx = bounds.width() / 2.0;
    const double ry = bounds.height() / 2.0;
    // Only the loop is clipped to the image; the ellipse still follows the full bounds, so a
    // partly visible ellipse keeps its shape.
    const QRect area = bounds.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double ny = (y + 0.5 - cy) / ry;
        for (int x = area.left(); x <= area.right(); ++x) {
            const double nx = (x + 0.5 - cx) / rx;
            if (nx * nx + ny * ny <= 1.0) {
                // Flips the colour bits and keeps alpha, so a second pass restores each pixel
                // exactly.
                line[x] = (line[x] & 0xFF000000u) | (~line[x] & 0x00FFFFFFu);
            }
        }
    }
}

QImage KeyOutColour(const QImage& image, QRgb key) {
    // Converting to ARGB32 means a pixel set to 0 is fully transparent. The comparison masks alpha
    // on both sides, so a key pixel matches whatever its alpha is.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & 0x00FFFFFFu) == (key & 0x00FFFFFFu)) {
                line[x] = 0;
            }
        }
    }
    return out;
}

void FloodFill(QImage& image, QPoint start, QRgb colour) {
    if (!image.rect().contains(start)) {
        return;
    }
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32) {
        image = image.convertToFormat(QImage::Format_ARGB32);
    }
    const QRgb from = image.pixel(start);
    // The filled pixel keeps the start pixel's alpha. When that already equals the start colour
    // there is nothing to do, and the loop could not end, because painted pixels would still
    // match.
    const QRgb to = colour | (from & 0xFF000000u);
    if (from == to) {
        return;
    }
    // An explicit stack rather than recursion, so large areas cannot overflow the call stack.
    // Neighbours are pushed without checks and tested when popped. A pixel pushed twice is skipped
    // the second time because it no longer has the old colour.
    std::vector<QPoint> pending{start};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (!image.rect().contains(p) || image.pixel(p) != from) {
            continue;
        }
        image.setPixel(p, to);
        pending.insert(pending.end(), {QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()),
                                       QPoint(p.x(), p.y() + 1), QPoint(p.x(), p.y() - 1)});
    }
}

QImage FitTo(const QImage& image, QSize size) {
    // A null image, or one already of the right size, is returned unchanged and not resampled.
    if (image.isNull() || image.size() == size) {
        return image;
    }
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ForDevice(const QImage& image, QSize size, qreal ratio) {
    // For size 100×50 at ratio 1.5, the picture is resampled to 150×75 device pixels and tagged
    // 1.5, so it is drawn at 100×50.
    QImage out = FitTo(image, QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
    out.setDevicePixelRatio(ratio);
    return out;
}

void DrawPicturePart(QPainter& p, const QRect& target, const QImage& picture, const QRect& source) {
    // The source is scaled into device pixels: source (10,0,20,20) in a picture of ratio 2 reads
    // (20,0,40,40).
    const qreal ratio = picture.devicePixelRatio();
    p.drawImage(QRectF(target), picture,
                QRectF(source.topLeft().toPointF() * ratio, source.size().toSizeF() * ratio));
}

} // namespace varko
