#include "fontroles.h"

#include <QFontDatabase>
#include <QFontInfo>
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

TEST(FontRoles, SettingsKeepTheirNamesAndFontsUseInstalledFaces) {
    const FontRoles fonts;
    EXPECT_EQ(fonts.face(FontRole::Decor).name, "Comic Sans MS");
    EXPECT_EQ(fonts.face(FontRole::Fixed).name, "Fixedsys");
    const bool comicNeue = QFontDatabase::hasFamily("Comic Neue");
    EXPECT_EQ(InstalledFamily("Comic Sans MS"), comicNeue ? "Comic Neue" : "DejaVu Sans");
    EXPECT_EQ(InstalledFamily("FixedSys"), "DejaVu Sans Mono");
    EXPECT_EQ(InstalledFamily("Courier New"), "DejaVu Sans Mono");
    EXPECT_EQ(InstalledFamily("No Such Face At All"), "DejaVu Sans");
    EXPECT_EQ(InstalledFamily("DejaVu Serif"), "DejaVu Serif");

    const QFont panel = PanelFont(fonts, 2.0, false);
    EXPECT_EQ(panel.family(), "DejaVu Sans Mono");
    EXPECT_EQ(panel.pixelSize(), 32);
    EXPECT_EQ(PanelFont(fonts, 1.0, true).pixelSize(), 11);
    EXPECT_TRUE(QFontInfo(fonts.font(FontRole::Serif, 20, true)).bold());
}

} // namespace
} // namespace varko
