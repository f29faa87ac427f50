#pragma once
// Every duration that paces what the table shows, in one place.

#include <string_view>

namespace varko::pacing {

inline constexpr int kMainTickMs = 20;
// Frames of a card flight are drawn at this interval.
inline constexpr int kFlightFrameMs = 10;
// A flight without sleeps still takes this long per pixel step, as drawing each step would.
inline constexpr double kFlightStepCostMs = 0.35;

// Nominal lengths of the waited-for sounds, used while they cannot be heard.
inline int soundLength(std::string_view name) {
    if (name == "WTasoKo")
        return 650;
    if (name == "WHodsDo")
        return 140;
    if (name == "WPlMore")
        return 600;
    if (name == "WKoloNo")
        return 500;
    if (name == "WKoGutX" || name == "WKoBadX")
        return 900;
    return 300;
}

} // namespace varko::pacing
