/*
 * Keys of the word-table rows, kept as string_view constants so they pass straight to
 * WordTable::Word. Each is converted to a QString only for the hash lookup, and a key with no row
 * comes back as the key itself, so a mistyped constant shows its raw name on screen instead of an
 * empty label.
 */
#pragma once
// Keys of the word-table rows that the engine hands to the table; the table shows Word(key).

#include <string_view>

namespace varko::words {

inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view ToBegin = "ToBegin";
inline constexpr std::string_view Ok = "Ok";
inline constexpr std::string_view ExhibitCombinations = "ExhibitCombinations";
inline constexpr std::string_view Cancel = "Cancel";
inline constexpr std::string_view Declare = "Declare";
inline constexpr std::string_view NextRound = "NextRound";
inline constexpr std::string_view ToSumUpOfGame = "ToSumUpOfGame";
inline constexpr std::string_view ReplaceTheSeven = "ReplaceTheSeven";
inline constexpr std::string_view ExitToMenu = "ExitToMenu";
inline constexpr std::string_view ExpectationOfTheServer = "ExpectationOfTheServer";
inline constexpr std::string_view IThink = "IThink";
inline constexpr std::string_view Forecast = "Forecast";

// Names of the combinations shown when declared.
inline constexpr std::string_view Marriage = "Marriage";
// Each combination's key names the row holding its displayed name; the same lookup and the same
// fallback to the key apply.
inline constexpr std::string_view Varko = "Varko";
inline constexpr std::string_view Fifty = "Fifty";
inline constexpr std::string_view OneHundredAndFive = "OneHundredAndFive";
inline constexpr std::string_view OneHundredAndSix = "OneHundredAndSix";
inline constexpr std::string_view OneHundredAndSeven = "OneHundredAndSeven";
inline constexpr std::string_view OneHundredAndEight = "OneHundredAndEight";
inline constexpr std::string_view OneHundredOfQueens = "OneHundredOfQueens";
inline constexpr std::string_view OneHundredOfKings = "OneHundredOfKings";
inline constexpr std::string_view OneHundredOfAces = "OneHundredOfAces";
inline constexpr std::string_view TwoHundredJacks = "TwoHundredJacks";

} // namespace varko::words
