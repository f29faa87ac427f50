#pragma once
// What the program knows of each language besides its texts: the name shown in the language
// list and the codes that pick language-dependent pictures and voices.

#include <QString>

namespace varko {

// Indexes outside 0..9 are not languages and answer as English.
QString NativeLanguageName(int languageIndex);
// Appended to the names of spoken cards ("…Voice" + code) and flags.
QString LanguageCode(int languageIndex);
QString FlagPictureName(int languageIndex);
// Appended to window title pictures with lettering; languages without pictures of their own use
// the English ones.
QString WindowPictureSuffix(int languageIndex);

} // namespace varko
