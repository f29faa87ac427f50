#pragma once
// The program's version as the intro and the about window show it.

namespace varko {

inline constexpr const char* kVersion = "V 5.7f";

} // namespace varko
