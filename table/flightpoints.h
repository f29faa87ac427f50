#pragma once
// The table pixel where a flying card starts or ends, for every place the engine names.

#include "handpositions.h"
#include "tablelayout.h"
#include "tableport.h"

#include <QPoint>

namespace varko {

// Top-left corner of the card cell at the place; a hand slot is laid out for the place's own
// hand count. A collected trick leaves the table: seat 1's cards end entirely above it, seat 2's
// entirely below it.
QPoint FlightPoint(const TableLayout& layout, const CardPlace& place);

} // namespace varko
