#include "fontroles.h"
#include "wordtable.h"

#include <QFontInfo>
#include <QHash>
#include <QRawFont>
#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(FontRoles, SizesFollowThePercentageWithHalvesToEven) {
    FontRoles fonts;
    fonts.faces[int(FontRole::Serif)].percent = 125;
    fonts.faces[int(FontRole::Decor)].percent = 50;
    struct Case {
        int h;
        FontRole role;
        int size;
    };
    const Case cases[] = {
        {18, FontRole::Serif, 22}, // 22.5
        {14, FontRole::Serif, 18}, // 17.5
        {20, FontRole::Decor, 10}, {5, FontRole::Decor, 2}, {26, FontRole::Fixed, 26},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fonts.FontSize(c.h, c.role), c.size) << c.h;
    }
    // 10 x 2 x 0.9 = 18; 10 x 1.3 x 0.9 = 11.7
    EXPECT_EQ(ButtonFontHeight(fonts, 2.0, false), 18);
    EXPECT_EQ(ButtonFontHeight(fonts, 1.3, false), 12);
    EXPECT_EQ(ButtonFontHeight(fonts, 1.0, true), 10);
}

TEST(FontRoles, FaceNamesStandForTheProgramsFacesLedByTheLanguagesScript) {
    const QString neue = "Comic Neue", andika = "Andika", sans = "DejaVu Sans";
    const QString jp = "Noto Sans CJK JP", sc = "Noto Sans CJK SC", kr = "Noto Sans CJK KR";
    const QString mono = "DejaVu Sans Mono", monoJp = "Noto Sans Mono CJK JP",
                  monoSc = "Noto Sans Mono CJK SC", monoKr = "Noto Sans Mono CJK KR";
    struct Case {
        const char* face;
        Language language;
        QStringList families;
    };
    const Case cases[] = {
        {"Comic Sans MS", Language::English, {neue, andika, jp, sc, kr, sans}},
        {" comic sans ms ", Language::Russian, {andika, neue, jp, sc, kr, sans}},
        {"Comic Sans MS", Language::Chinese, {sc, neue, andika, jp, kr, sans}},
        {"FixedSys", Language::Japanese, {monoJp, mono, monoSc, monoKr}},
        {"Courier New", Language::Korean, {monoKr, mono, monoJp, monoSc}},
        {"Times New Roman",
         Language::Czech,
         {"DejaVu Serif", "Noto Serif CJK JP", "Noto Serif CJK SC", "Noto Serif CJK KR"}},
        // A face the player chose leads, whatever the language.
        {"Some Chosen Face", Language::Russian, {"Some Chosen Face", sans, jp, sc, kr}},
        {"DejaVu Sans", Language::Korean, {sans, kr, jp, sc}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceFamilies(c.face, c.language), c.families) << c.face;

    // The roles keep the names of the settings and draw in the language they were given.
    FontRoles fonts;
    EXPECT_EQ(fonts.face(FontRole::Decor).name, "Comic Sans MS");
    fonts.language = Language::Russian;
    EXPECT_EQ(fonts.font(FontRole::Decor, 20).families().first(), andika);
    EXPECT_EQ(MakeFont("Comic Sans MS", Language::Japanese, 20).families().first(), jp);
    const QFont panel = PanelFont(fonts, 2.0, false);
    EXPECT_EQ(panel.families().first(), mono);
    EXPECT_EQ(panel.pixelSize(), 32);
    EXPECT_EQ(PanelFont(fonts, 1.0, true).pixelSize(), 11);
    EXPECT_TRUE(QFontInfo(fonts.font(FontRole::Serif, 20, true)).bold());
}

// Every character of each language's texts is drawn by a face of the role's list, not by one the
// system picks, and its letters and digits all by the first face, so that no line mixes faces of
// unlike size and weight. The faces are loaded by name, so other fonts on the machine do not
// change the answer; they are the ones the setup installs.
TEST(FontRoles, TheFirstFaceOfEachRoleDrawsItsLanguagesLettersAndDigits) {
    const WordTable words = WordTable::builtIn();
    QHash<QString, QRawFont> loaded;
    const auto face = [&loaded](const QString& family) {
        if (!loaded.contains(family)) {
            QFont font(family);
            font.setBold(true);
            loaded.insert(family, QRawFont::fromFont(font));
        }
        return loaded.value(family);
    };
    FontRoles fonts;
    for (int l = 0; l < kLanguageCount; ++l) {
        fonts.language = static_cast<Language>(l);
        for (FontRole role : {FontRole::Serif, FontRole::Decor, FontRole::Fixed, FontRole::Conew}) {
            const QStringList families = fonts.font(role, 20, true).families();
            const QString where =
                QStringLiteral("%1 in language %2").arg(fonts.face(role).name).arg(l);
            for (const QString& family : families) {
                ASSERT_EQ(face(family).familyName(), family)
                    << qPrintable(where) << ": not installed";
                // A bold made up from the regular outline is what made digits look thin.
                EXPECT_GE(face(family).weight(), QFont::Bold) << qPrintable(family);
            }
            QStringList faults;
            for (const QString& key : words.keys()) {
                const QString text = words.word(key.toStdString(), fonts.language);
                for (const char32_t c : text.toUcs4()) {
                    if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control)
                        continue;
                    qsizetype drawnBy = 0;
                    while (drawnBy < families.size() &&
                           !face(families[drawnBy]).supportsCharacter(c))
                        ++drawnBy;
                    const bool mustBeFirst = QChar::isLetterOrNumber(c);
                    if (drawnBy == families.size() || (mustBeFirst && drawnBy > 0))
                        faults << QStringLiteral("%1 U+%2 %3")
                                      .arg(key)
                                      .arg(uint(c), 4, 16, QLatin1Char('0'))
                                      .arg(drawnBy == families.size() ? "by none"
                                                                      : families[drawnBy]);
                }
            }
            EXPECT_TRUE(faults.isEmpty())
                << qPrintable(where) << ": " << qPrintable(faults.mid(0, 12).join(", "));
        }
    }
}

} // namespace
} // namespace varko
