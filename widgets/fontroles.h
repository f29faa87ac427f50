#pragma once
// The four text faces of the table. The settings keep the face names users know; only when a
// QFont is made is a name mapped to free fonts from the Debian packages the program installs.

#include "wordtable.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <array>

namespace varko {

enum class FontRole { Serif, Decor, Fixed, Conew };

struct FontRoles {
    struct Face {
        QString name;
        int percent = 100;
    };
    // Indexed by FontRole.
    std::array<Face, 4> faces{
        Face{QStringLiteral("Comic Sans MS"), 100}, Face{QStringLiteral("Comic Sans MS"), 100},
        Face{QStringLiteral("Fixedsys"), 100}, Face{QStringLiteral("Courier New"), 100}};

    // The program's language: its script's face leads each role's list of faces.
    Language language = Language::English;

    const Face& face(FontRole role) const { return faces[static_cast<int>(role)]; }
    // A text of base height h in this role.
    int FontSize(int h, FontRole role) const;
    // The role's face at a pixel height.
    QFont font(FontRole role, int pixelHeight, bool bold = false) const;
};

// The table's two buttons and the menu buttons: the "decor" face at base 20, scaled, and a
// little smaller in every window but the small one.
int ButtonFontHeight(const FontRoles& fonts, double s, bool smallWindow);
// Their font: that height, bold.
QFont ButtonFont(const FontRoles& fonts, double s, bool smallWindow);
// The profile buttons and panels: "fixed" in the small window, "conew" in the others.
QFont PanelFont(const FontRoles& fonts, double s, bool smallWindow);

// The families a face name is drawn with, in the order Qt tries them for each character: the
// face for the language's own script first, so that its letters and digits come from one face,
// then faces for the other scripts of the ten languages. Windows face names stand for free
// faces of the same kind; any other name leads a list of the program's sans-serif faces.
QStringList FaceFamilies(const QString& faceName, Language language);
QFont MakeFont(const QString& faceName, Language language, int pixelHeight, bool bold = false);

} // namespace varko
