#pragma once
// The showpieces: the intro picture with the game's title, the menu screen's two decorations
// and the application icon.

namespace varko {

class ArtSheet;

// Adds "Intro" (760 x 500), "IntroB" (1520 x 1000), "PngMenu1", "PngMenu2" (200 x 150) and
// "AppIcon" (256 x 256).
void addIntroPictures(ArtSheet& sheet);

} // namespace varko
