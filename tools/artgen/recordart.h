#pragma once
// The pictures of the club's records: the top ten's trophy animation, the three end-of-cycle
// animations (first place, a place in the top ten, no place) and the medal with its place
// numbers.
//
// Animations are strips: frames of equal size side by side in one picture, shown left to right.

namespace varko {

class ArtSheet;

inline constexpr int kTopTenFrameWidth = 240; // "GTopTen": 240 x 120 frames
inline constexpr int kTopTenFrames = 16;
inline constexpr int kEndFrameWidth = 160; // "GEndBest", "GEndGood", "GEndBads": 160 x 120
inline constexpr int kEndFrames = 16;
inline constexpr int kMedalSize = 100; // "GMedal" and "GPlace01".."GPlace10": 100 x 100

void addRecordPictures(ArtSheet& sheet);

} // namespace varko
