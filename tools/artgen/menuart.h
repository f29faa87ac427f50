#pragma once
// The menu screen's decorations: the emblem under the caption, the two hanging scrolls, the two
// animations with their still frames and the medallion icons of the online parts.
//
// Pictures are drawn at twice their size at the smallest window, so that large windows scale
// them down, never up; the animations are the exception and are stored at their size.

namespace varko {

class ArtSheet;

inline constexpr int kMenuAnimFrameWidth = 160; // "GifMenu1", "GifMenu2": 160 x 200 frames
inline constexpr int kMenuAnimFrameHeight = 200;
inline constexpr int kMenuAnimFrames = 16;

// Adds "MenuTitle" (600 x 180, red for recolouring), "SvLeft", "SvRight" (200 x 400),
// "GifMenu1", "GifMenu2" (strips of 16 frames, 2560 x 200), "GifMenu1Still", "GifMenu2Still"
// (160 x 200) and the icons "IconWorldTop", "IconStatistics", "IconTournament",
// "IconNews", "IconChat", "IconRadio", "IconHome", "IconGames", "IconSupport", "IconDownload",
// "IconLink" (96 x 96).
void addMenuArt(ArtSheet& sheet);

} // namespace varko
