#pragma once
// A table place that keeps its own picture: drawing changes only that picture, and the window
// copies it to rect(), so that redrawing one place never touches the others.

#include <QImage>
#include <QRect>

class QPainter;

namespace varko {

class CardPictureStore;

class PlacePicture {
  public:
    // Sets where the place lies on the table and clears its picture to the table cloth.
    void place(const QRect& rect, const CardPictureStore& store);
    const QRect& rect() const { return m_rect; }
    // In device pixels; it paints and is shown in table pixels.
    const QImage& image() const { return m_image; }
    // The picture's own rectangle in table pixels.
    QRect area() const { return QRect(QPoint(0, 0), m_image.deviceIndependentSize().toSize()); }
    // Copies the picture to the table at its place.
    void blit(QPainter& table) const;

  protected:
    // Paints the place (or part of it, in place coordinates) with the cloth behind it.
    void repaintBackground(const CardPictureStore& store);
    void repaintBackground(const CardPictureStore& store, const QRect& part);
    // The same with a painter already open on the picture.
    void paintBackground(QPainter& p, const CardPictureStore& store, const QRect& part) const;

    QRect m_rect;
    QImage m_image;
};

} // namespace varko
