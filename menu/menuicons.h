#pragma once
// What the icons of the menu screen say: the balloon hint over each, and the message a click
// shows for the online parts that this program cannot reach.

#include "menuscreen.h"

#include <QString>

namespace varko {

class WordTable;

struct IconHint {
    QString title;
    QString text;
};

IconHint MenuIconHint(MenuScreen::Icon icon, int accountState, const WordTable& words);
// Empty for the icons that open something of the program itself (the web page, our other games,
// support).
QString MenuIconMessage(MenuScreen::Icon icon, const WordTable& words);

// The help page installed beside the program in a language, the English one when that
// language's page is missing.
QString HelpPageAddress(const QString& programFolder, int languageIndex = 0);
// The address the web page icon opens: VARKO_HOME_PAGE when set, else the program's help page.
QString HomePageAddress(const QString& programFolder);

} // namespace varko
