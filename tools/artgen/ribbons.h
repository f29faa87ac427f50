#pragma once
// The red ribbons that carry the heading of the secondary windows in their ribbon design:
// "GLenta" + width + "x" + height, one for each window width the program shows.

namespace varko {

class ArtSheet;

void addWindowRibbons(ArtSheet& sheet);

} // namespace varko
