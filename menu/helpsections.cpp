/*
 * Maps window class names to help-section anchors through a fixed table. The list of anchors is a
 * base list plus every table section not already in it. The help file's name comes from the
 * language code, with English taking the plain name.
 */
#include "helpsections.h"

#include "languages.h"

namespace varko {

namespace {

struct WindowSection {
    const char* window;
    const char* section;
};

// Several windows may share a section; a window that is not listed gets an empty section and opens
// the page at its start.
const WindowSection kSections[] = {
    {"TFormOptions", "options"},
    {"TFormSpeed", "popup"},
    {"TFormTopTen", "cycles"},
    {"TFormEndGame", "cycles"},
    {"TFHistory", "history"},
    {"TFormCount", "count"},
    {"TFormStats", "statistics"},
    {"TFormPassword", "players"},
    {"TFormWait", "network"},
    {"TFormAbout", "popup"},
    {"TFormAdv", "menuscreen"},
    {"TFormThank", "menuscreen"},
    {"TFormRadio", "radio"},
    {"TFormChat", "chat"},
    {"TFAcc1", "account"},
    {"TFAcc2", "account"},
    {"TFormLink", "account"},
    {"TFStat", "worldtop"},
    {"TFormServerRead", "worldtop"},
    {"TFormServerWrite", "worldtop"},
    {"TFormServerInfo", "online"},
    {"TFTour", "tournament"},
    {"TFormTourTop10", "tournament"},
};

} // namespace

QStringList HelpAnchors() {
    QStringList anchors = {
        QStringLiteral("contents"), QStringLiteral("quick"),      QStringLiteral("rules"),
        QStringLiteral("cards"),    QStringLiteral("deal"),       QStringLiteral("tricks"),
        QStringLiteral("follow"),   QStringLiteral("seven"),      QStringLiteral("combinations"),
        QStringLiteral("scoring"),  QStringLiteral("table"),      QStringLiteral("where"),
        QStringLiteral("buttons"),  QStringLiteral("mouse"),      QStringLiteral("keyboard"),
        QStringLiteral("menu"),     QStringLiteral("menuscreen"), QStringLiteral("players"),
        QStringLiteral("cycles"),   QStringLiteral("leaving"),    QStringLiteral("network"),
        QStringLiteral("files"),    QStringLiteral("commandline")};
    // Sections already in the base list (menuscreen, cycles, players, network) are skipped, so
    // each anchor appears once, in order of first appearance.
    for (const WindowSection& s : kSections)
        if (!anchors.contains(QLatin1String(s.section)))
            anchors << QString::fromLatin1(s.section);
    return anchors;
}

QString HelpPageFile(int languageIndex) {
    const QString code = LanguageCode(languageIndex);
    // The code is compared with index 0's rather than a literal, so an out-of-range index, which
    // answers as English, also gets the plain file. For example, index 3 gives
    // "help/Varko-Fra.html".
    return code == LanguageCode(0) ? QStringLiteral("help/Varko.html")
                                   : QStringLiteral("help/Varko-%1.html").arg(code);
}

QString HelpSectionOf(const QString& windowClass, bool atTable) {
    // Only the part after the last "::" counts, so "varko::TFormOptions" matches; a name without
    // "::" is used whole.
    QString name = windowClass.section(QStringLiteral("::"), -1);
    if (name == QLatin1String("TForm1"))
        return atTable ? QStringLiteral("table") : QStringLiteral("menuscreen");
    for (const WindowSection& s : kSections)
        if (name == QLatin1String(s.window))
            return QString::fromLatin1(s.section);
    return {};
}

} // namespace varko
