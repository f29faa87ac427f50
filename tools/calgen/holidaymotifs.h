#pragma once
// One picture for every row of the holiday table: a plate in the colours of the row's group with
// the holiday's emblem.

#include "holidaytable.h"

#include <vector>

namespace varko {
class ArtSheet;
}

namespace varko::calart {

void addHolidayPictures(ArtSheet& sheet, const std::vector<calendar::HolidayEntry>& entries);

} // namespace varko::calart
