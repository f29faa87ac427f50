#pragma once
// The menu screen's lettered pictures in each language with pictures of its own: the caption
// "Cap" + code and the club names "Elite" + code (local club) and "Net__" + code (network club).
// They are drawn in red; the program recolours them for the other title colours.

namespace varko {

class ArtSheet;

void addMenuCaptions(ArtSheet& sheet);

} // namespace varko
