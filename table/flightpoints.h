#pragma once
// The table pixel where a flying card starts or ends, for every place the engine names.

#include "handpositions.h"
#include "tablelayout.h"
#include "tableport.h"

#include <QPoint>
#include <array>

namespace varko {

// Hand slot offsets of seats 1 and 2 as last drawn (index 0 unused).
using SeatHandOffsets = std::array<HandOffsets, 3>;

// Top-left corner of the card cell at the place. A collected trick leaves the table: seat 1's
// cards end entirely above it, seat 2's entirely below it.
QPoint FlightPoint(const TableLayout& layout, const CardPlace& place,
                   const SeatHandOffsets& handOffsets);

} // namespace varko
