#pragma once
// The program's version as the intro and the about window show it. The build reads it from
// here for the packages, the metadata and the manual pages: keep the form "V 5.7f".

namespace varko {

inline constexpr const char* kVersion = "V 5.7f";

} // namespace varko
