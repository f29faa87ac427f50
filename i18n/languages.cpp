/*
 * Maps a language index to its entry in a fixed table of display name, code and picture suffix.
 * Any index outside the table falls back to entry 0, English, so every function returns a usable
 * value.
 */
#include "languages.h"

#include "wordtable.h"

namespace varko {

namespace {

struct LanguageNames {
    const char* native; // UTF-8
    const char* code;
    const char* pictureSuffix;
};

// Entries follow the Language enum's order. Japanese and Korean (indexes 8 and 9) have codes of
// their own but take the English picture suffix.
const LanguageNames kLanguages[kLanguageCount] = {
    {"English", "Eng", "Eng"},  {"Русский", "Rus", "Rus"}, {"Deutsche", "Deu", "Deu"},
    {"Français", "Fra", "Fra"}, {"Español", "Spa", "Spa"}, {"中文", "Chi", "Chi"},
    {"Italiano", "Ita", "Ita"}, {"Čeština", "Cze", "Cze"}, {"日本", "Jap", "Eng"},
    {"한국인", "Kor", "Eng"},
};

const LanguageNames& of(int languageIndex) {
    return kLanguages[languageIndex >= 0 && languageIndex < kLanguageCount ? languageIndex : 0];
}

} // namespace

QString NativeLanguageName(int languageIndex) {
    return QString::fromUtf8(of(languageIndex).native);
}

QString LanguageCode(int languageIndex) {
    return QString::fromLatin1(of(languageIndex).code);
}

QString FlagPictureName(int languageIndex) {
    // For example, index 1 gives "FlagORus" and index 42 gives "FlagOEng".
    return QStringLiteral("FlagO") + LanguageCode(languageIndex);
}

QString WindowPictureSuffix(int languageIndex) {
    return QString::fromLatin1(of(languageIndex).pictureSuffix);
}

} // namespace varko
