#pragma once
// One seat's hand place: the cards as last drawn, where each lies, and which is under the mouse.
// A place taller than a card keeps the room above the cards for a lifted card.

#include "hand.h"
#include "handpositions.h"
#include "placepicture.h"

#include <array>
#include <span>

namespace varko {

class HandPicture : public PlacePicture {
  public:
    // Marks are characters drawn over a face as the code "X" + mark; '#' is no mark.
    static constexpr char kNoMark = '#';

    // Draws the first n slots (already in display order): faces with their marks, or backs
    // (emptied slots are then left out).
    void draw(const CardPictureStore& store, std::span<const CardCode> cards, int n, bool facesUp);
    void draw(const CardPictureStore& store, const Hand& hand, int n, bool facesUp);

    // The card at position (1..n) is drawn at the top of the place, the others at its bottom;
    // 0 lifts none. Takes effect at the next draw.
    void setLifted(int position) { m_lifted = position; }
    int lifted() const { return m_lifted; }

    void setMark(int position, char mark);
    void clearMarks() { m_marks.fill(kNoMark); }
    char mark(int position) const;

    int count() const { return m_count; }
    const HandOffsets& offsets() const { return m_offsets; }
    // Slot 1..n under x (relative to the place), 0 for none.
    int positionAt(int x) const;

  private:
    std::array<CardCode, kHandSlots> m_slots{};
    std::array<char, kHandSlots> m_marks = [] {
        std::array<char, kHandSlots> none{};
        none.fill(kNoMark);
        return none;
    }();
    HandOffsets m_offsets{};
    int m_count = 0;
    int m_cellWidth = 0;
    int m_lifted = 0;
};

} // namespace varko
