/*
 * Draws a seat's hand into the place image. draw fills the slot list, lays the cards out with
 * ComputeHandPositions, and paints faces with their mark overlays, or backs. It keeps slots,
 * offsets and count for positionAt to hit-test against.
 */
#include "handpicture.h"

#include "cardpicturestore.h"

#include <QPainter>
#include <algorithm>

namespace varko {

void HandPicture::draw(const CardPictureStore& store, std::span<const CardCode> cards, int n,
                       bool facesUp) {
    // n is held within both the slot count and the number of cards given; slots past it become
    // empty, so positionAt ignores them.
    n = std::clamp(n, 0, std::min(kHandSlots, static_cast<int>(cards.size())));
    m_slots.fill(EmptyCard);
    std::copy_n(cards.begin(), n, m_slots.begin());
    m_count = n;
    m_cellWidth = store.cell().width;
    ComputeHandPositions(0, m_rect.width(), n, m_cellWidth, m_offsets);
    // A place shorter than a card draws every card at its top.
    const int bottom = std::max(0, m_rect.height() - store.cell().height);

    repaintBackground(store);
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < n; ++i) {
        const int x = m_offsets[i];
        // m_lifted is 1-based, hence i + 1.
        const int y = i + 1 == m_lifted ? 0 : bottom;
        if (facesUp) {
            store.DrawFace(x, y, m_slots[i], p);
            if (m_marks[i] != kNoMark) {
                // The mark is a second face drawn over the card at the same spot.
                store.DrawFace(x, y, CardCode('X', m_marks[i]), p);
            }
        } else if (!m_slots[i].isEmpty()) {
            store.DrawBack(x, y, p);
        }
    }
}

void HandPicture::draw(const CardPictureStore& store, const Hand& hand, int n, bool facesUp) {
    std::array<CardCode, Hand::kPositions> codes{};
    for (int i = 0; i < Hand::kPositions; ++i) {
        // Hand positions are numbered from 1.
        codes[i] = hand.card(i + 1);
    }
    draw(store, codes, std::min(n, Hand::kPositions), facesUp);
}

void HandPicture::setMark(int position, char mark) {
    if (position >= 1 && position <= kHandSlots) {
        m_marks[position - 1] = mark;
    }
}

char HandPicture::mark(int position) const {
    return position >= 1 && position <= kHandSlots ? m_marks[position - 1] : kNoMark;
}

int HandPicture::positionAt(int x) const {
    return HandPositionAt(x, m_slots, m_offsets, m_count, m_cellWidth);
}

} // namespace varko
