#pragma once
// The menu screen's clock plate and the seven-segment digit sets of the clock and of the
// information counter.

namespace varko {

class ArtSheet;

// Adds "GClockBG" (115 x 64), "GBClock0".."GBClock9" and "GBClockP" for the clock, and for each
// counter set (prefixes "GRClock" "GAClock" "GGClock" "GYClock" "GVClock" "GLClock"
// "GNClock") its ten digits and its label picture prefix + "M".
void addClockPictures(ArtSheet& sheet);

} // namespace varko
