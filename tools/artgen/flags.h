#pragma once
// The language list's flags, "FlagO" + the language code.

namespace varko {

class ArtSheet;

void addLanguageFlags(ArtSheet& sheet);

} // namespace varko
