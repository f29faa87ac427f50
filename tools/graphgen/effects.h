#pragma once
// The click burst and the small emblem animations.

namespace varko {
class ArtSheet;
}

namespace varko::graph {

constexpr int kTouchFrames = 30;
constexpr int kTouchSize = 100;
constexpr int kEmblemFrames = 12;
constexpr int kEmblemSize = 70;

// "GTouch": one burst, from the flash to nothing, in 30 frames of 100 x 100.
void addTouchBurst(ArtSheet& sheet);
// "GifA" .. "GifG": looping emblems of 12 frames of 70 x 70 each.
void addEmblems(ArtSheet& sheet);

} // namespace varko::graph
