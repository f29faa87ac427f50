#pragma once
// Where the help describes each window, and which page holds the help in which language. Every
// language's page carries the same sections under the same anchors.

#include <QString>
#include <QStringList>

namespace varko {

// The anchors every help page holds.
QStringList HelpAnchors();

// "help/Varko.html" for English, "help/Varko-<language code>.html" for the others.
QString HelpPageFile(int languageIndex);

// The section that describes a window, by its class name ("TFormOptions"); the main window's
// section follows its screen. Empty for the start of the page.
QString HelpSectionOf(const QString& windowClass, bool atTable = false);

} // namespace varko
