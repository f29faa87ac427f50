/*
 * Draws the table centre into its place image: the cloth first, then each non-empty exhibit card,
 * then the two trick cards, so trick cards lie over exhibit cards where they overlap. The layout's
 * place arrays count from 1 and the card arrays from 0, hence the k - 1 indexing.
 */
#include "tablecentrepicture.h"

#include "cardpicturestore.h"
#include "tablelayout.h"

#include <QPainter>

namespace varko {

void TableCentrePicture::draw(const CardPictureStore& store, const TableLayout& layout,
                              const std::array<CardCode, 2>& trick,
                              const std::array<CardCode, kExhibitPlaces>& exhibit) {
    repaintBackground(store);
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int k = 1; k <= kExhibitPlaces; ++k) {
        if (!exhibit[k - 1].isEmpty()) {
            const QPoint at = layout.exhibitPlace[k];
            store.DrawFace(at.x(), at.y(), exhibit[k - 1], p);
        }
    }
    for (int k = 1; k <= 2; ++k) {
        if (!trick[k - 1].isEmpty()) {
            const QPoint at = layout.trickPlace[k];
            store.DrawFace(at.x(), at.y(), trick[k - 1], p);
        }
    }
}

void TableCentrePicture::ClearTrickPlace(const CardPictureStore& store, const TableLayout& layout,
                                         int k) {
    // Any other k leaves the picture unchanged; a single trick place repaints only its cell-sized
    // rectangle.
    if (k == 1 || k == 2) {
        repaintBackground(
            store, QRect(layout.trickPlace[k], QSize(layout.cell.width, layout.cell.height)));
    } else if (k == 0) {
        repaintBackground(store);
    }
}

} // namespace varko
