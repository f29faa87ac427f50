/*
 * Names passed to TablePort::playSound; a RecordingTable writes them into its log lines as "sound
 * <name> wait", so tests match on these same strings.
 */
#pragma once
// Names of the sound resources the engine plays.

#include <string_view>

namespace varko::sounds {

inline constexpr std::string_view Shuffle = "WTasoKo";
inline constexpr std::string_view CardLaid = "WHodsDo";
inline constexpr std::string_view Combination = "WPlMore";
inline constexpr std::string_view TalonEmpty = "WKoloNo";
inline constexpr std::string_view DealWon = "WKoGutX";
inline constexpr std::string_view DealLost = "WKoBadX";
inline constexpr std::string_view GameWon = "WKoGood";
inline constexpr std::string_view GameLost = "WKoBads";
inline constexpr std::string_view Wrong = "WWrongs";

} // namespace varko::sounds
