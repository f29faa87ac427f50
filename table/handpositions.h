#pragma once
// Where the cards of a hand lie inside the hand place, and which one is under the mouse.

#include "card.h"

#include <array>
#include <span>

namespace varko {

// A seat's hand on the table keeps up to this many slots.
inline constexpr int kHandSlots = 36;
// X offsets of slots 1..n inside the hand place, 0-based by slot - 1.
using HandOffsets = std::array<int, kHandSlots>;

// Lays n cards of cellWidth into the place between left and right (offsets relative to left):
// centred side by side with 3 pixels between them when they fit, otherwise overlapping so that
// the row spans the place. n = 0 leaves the offsets as they were.
void ComputeHandPositions(int left, int right, int n, int cellWidth, HandOffsets& x);

// The slot 1..n whose visible strip holds x (relative to the hand place), 0 for none. Emptied
// slots ("##") are never hit.
int HandPositionAt(int x, std::span<const CardCode> cards, const HandOffsets& offsets, int n,
                   int cellWidth);

} // namespace varko
