/*
 * Checks what each language index maps to: the native name, the flag picture and the
 * window-picture suffix, including indexes past the last language and below zero. It also checks
 * that the language code of index 8 differs from its suffix.
 */
#include "languages.h"

#include <gtest/gtest.h>

using namespace varko;

TEST(Languages, NamesAndCodesByIndex) {
    struct Case {
        int index;
        const char* native;
        const char* flag;
        const char* suffix;
    };
    // Japanese and Korean have no title pictures of their own; anything past Korean is English.
    const Case cases[] = {
        {0, "English", "FlagOEng", "Eng"}, {1, "Русский", "FlagORus", "Rus"},
        {7, "Čeština", "FlagOCze", "Cze"}, {8, "日本", "FlagOJap", "Eng"},
        {9, "한국인", "FlagOKor", "Eng"},   {10, "English", "FlagOEng", "Eng"},
        {20, "English", "FlagOEng", "Eng"}, {-1, "English", "FlagOEng", "Eng"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The expected native names are decoded from UTF-8, so the Cyrillic, Czech and CJK
        // literals must be stored as UTF-8 in the source.
        EXPECT_EQ(NativeLanguageName(c.index), QString::fromUtf8(c.native));
        EXPECT_EQ(FlagPictureName(c.index), QLatin1String(c.flag));
        EXPECT_EQ(WindowPictureSuffix(c.index), QLatin1String(c.suffix));
    }
    EXPECT_EQ(LanguageCode(8), QStringLiteral("Jap"));
}
