// Drawing one card cell: the cells are made once per picture and cell size and then only copied.

#include "cardpicturestore.h"

#include "rounding.h"

#include <QPainter>
#include <QPainterPath>

namespace varko {

namespace {

// Four black lines with open corners, which gives the small cell its rounded look.
void drawSmallFrame(QPainter& p, int w, int h) {
    // Each line leaves two pixels open at both ends: for w = 70 the top line covers x = 2 to 67,
    // and the side lines cover y = 2 to h − 3.
    p.fillRect(2, 0, w - 4, 1, Qt::black);
    p.fillRect(2, h - 1, w - 4, 1, Qt::black);
    p.fillRect(0, 2, 1, h - 4, Qt::black);
    p.fillRect(w - 1, 2, 1, h - 4, Qt::black);
}

// Premultiplied ARGB filled with transparent, so whatever is not painted later stays see-through.
QImage transparentPicture(QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// Builds the cache key from the code's two bytes: rank in bits 8 to 15, suit in bits 0 to 7. Only
// the back code adds the back index from bit 16 on, so each back of the day gets its own cell,
// while faces take index 0 and serve every back.
quint32 cellKey(CardCode code, int backIndex) {
    const quint32 bytes = (quint32(quint8(code.rank)) << 8) | quint8(code.suit);
    return code == kBackCode ? bytes | (quint32(backIndex) << 16) : bytes;
}

} // namespace

// A cell in device pixels that paints in table pixels.
QImage CardPictureStore::emptyCell(QSize cell) const {
    // The pixels are sized by deviceSize, and the ratio is set afterwards, so a painter opened on
    // the result places things in table pixels.
    QImage out = transparentPicture(deviceSize(cell));
    out.setDevicePixelRatio(m_ratio);
    return out;
}

void CardPictureStore::clearCellPictures() {
    m_cells.clear();
    // The rotated back is a one-slot cache beside m_cells. Index 0 is outside the valid range
    // 1..m_backCount, so the next RotatedBackPicture always rebuilds.
    m_rotatedBackCell = QImage();
    m_rotatedBackCellIndex = 0;
}

// Gives a Small cell a black frame around the picture. Any other mode gets the picture resampled
// to device pixels and clipped to a rounded rectangle.
QImage CardPictureStore::cardInCell(const QImage& picture, QSize cell) const {
    if (m_cell.mode == CardSizeMode::Small) {
        // The face was fitted to the device pixels inside the frame, so it is copied 1:1.
        QImage out = emptyCell(cell);
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!picture.isNull()) {
            // The picture is inset by one pixel on every side, which leaves the outer ring for the
            // frame.
            p.drawImage(QRect(1, 1, cell.width() - 2, cell.height() - 2), picture);
        }
        // The frame is drawn after the face so it lies on top. With a null picture the cell is the
        // frame alone, which makeCellPicture uses for empty codes.
        drawSmallFrame(p, cell.width(), cell.height());
        return out;
    }
    // In the larger modes a missing picture gives a fully transparent cell.
    if (picture.isNull()) {
        return emptyCell(cell);
    }
    // Shaped in device pixels: the picture is resampled once, straight to what the screen shows.
    const QSize device = deviceSize(cell);
    QImage out = transparentPicture(device);
    const QImage fitted = picture.size() == device ? picture
                                                   : picture.scaled(device, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
    // The radius is 8 table pixels times the scale, rounded in table pixels and then taken to
    // device pixels: s = 1.5 and ratio 2 give Round(12) × 2 = 24.
    const double radius = Round(8 * m_scale.s) * m_ratio;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, device.width(), device.height()), radius, radius);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        // The image brush is laid from the image's top-left, so the fitted picture fills the path
        // exactly. Corners outside the rounded rectangle stay transparent.
        p.fillPath(shape, QBrush(fitted));
    }
    // The ratio is set only after painting, so the path and radius above were in device pixels.
    out.setDevicePixelRatio(m_ratio);
    return out;
}

// Same inset as a Small card but with no frame, in every mode; used for decorations.
QImage CardPictureStore::pictureInCell(const QImage& picture, QSize cell) const {
    QImage out = emptyCell(cell);
    if (!picture.isNull()) {
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(1, 1, cell.width() - 2, cell.height() - 2), picture);
    }
    return out;
}

// The checks run in a fixed order: back, face, empty, no-face mark, special mark. The back branch
// needs m_backOfTheDay in 1..m_backCount, which both callers check first.
QImage CardPictureStore::makeCellPicture(CardCode code) const {
    const QSize cell(m_cell.width, m_cell.height);
    if (code == kBackCode) {
        return cardInCell(m_backs[m_backOfTheDay - 1], cell);
    }
    // FacePosition is 1-based; 0 means the code is no face.
    if (const int position = FacePosition(code); position != 0) {
        return cardInCell(m_faces[position - 1], cell);
    }
    if (code.isEmpty()) {
        // An empty place shows a bare frame in Small mode and nothing in the others.
        return m_cell.mode == CardSizeMode::Small ? cardInCell(QImage(), cell) : emptyCell(cell);
    }
    if (code == kNoFaceCode) {
        QImage out = emptyCell(cell);
        QPainter p(&out);
        // These are the inner corners, one pixel in from each edge: a 71 × 96 cell marks (1,1),
        // (69,1), (1,94) and (69,94).
        const int r = cell.width() - 2;
        const int b = cell.height() - 2;
        for (const QPoint corner : {QPoint(1, 1), QPoint(r, 1), QPoint(1, b), QPoint(r, b)}) {
            p.fillRect(QRect(corner, QSize(1, 1)), Qt::black);
        }
        return out;
    }
    // A mark is stretched over the cell: a dense screen takes the large one to stretch.
    const QString special =
        SpecialPictureName(code, m_ratio > 1 ? CardSizeMode::Large : m_cell.mode);
    // A code with no special picture draws as a transparent cell.
    if (special.isEmpty()) {
        return emptyCell(cell);
    }
    return pictureInCell(m_decorations.picture(special), cell);
}

// Builds each cell on its first request and returns the cached image from then on. A back index
// outside 1..m_backCount returns a shared null image instead.
const QImage& CardPictureStore::CellPicture(CardCode code) const {
    const bool isBack = code == kBackCode;
    if (isBack && (m_backOfTheDay < 1 || m_backOfTheDay > m_backCount)) {
        static const QImage none;
        return none;
    }
    const quint32 key = cellKey(code, isBack ? m_backOfTheDay : 0);
    auto it = m_cells.find(key);
    if (it == m_cells.end()) {
        it = m_cells.insert(key, makeCellPicture(code));
    }
    return *it;
}

// Rebuilds only when the back of the day has changed or the slot is empty. The cell has width and
// height swapped.
const QImage& CardPictureStore::RotatedBackPicture() const {
    if (m_backOfTheDay < 1 || m_backOfTheDay > m_backCount) {
        static const QImage none;
        return none;
    }
    if (m_rotatedBackCellIndex != m_backOfTheDay || m_rotatedBackCell.isNull()) {
        m_rotatedBackCell =
            cardInCell(m_rotatedBacks[m_backOfTheDay - 1], QSize(m_cell.height, m_cell.width));
        m_rotatedBackCellIndex = m_backOfTheDay;
    }
    return m_rotatedBackCell;
}

void CardPictureStore::DrawFace(int x, int y, CardCode code, QPainter& target) const {
    // These two codes never reach the cache and draw nothing.
    if (code == kNothingCode || (code.rank == 'X' && code.suit == cp1251::kNoCard)) {
        return;
    }
    target.drawImage(x, y, CellPicture(code));
}

void CardPictureStore::DrawBack(int x, int y, QPainter& target) const {
    target.drawImage(x, y, CellPicture(kBackCode));
}

void CardPictureStore::DrawRotatedBack(int x, int y, QPainter& target) const {
    target.drawImage(x, y, RotatedBackPicture());
}

} // namespace varko
