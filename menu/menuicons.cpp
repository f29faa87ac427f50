/*
 * Gives each menu icon its words from the word table: the title and text of its balloon hint, and
 * the message a click on it shows. MenuIconMessage names most icons itself and, for Radio and
 * Link, falls back to the hint text as MenuIconHint builds it for account state 1. HelpPageAddress
 * turns the installed help page into a file address, and HomePageAddress lets the VARKO_HOME_PAGE
 * environment variable override it.
 */
#include "menuicons.h"

#include "helpsections.h"
#include "wordtable.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace varko {

namespace {

// The name's own word and the "temporarily unavailable" word, joined by one space.
QString unavailable(const WordTable& words, const char* name) {
    return words.Word(name) + u' ' + words.Word("IsTemporarilyUnavailable");
}

} // namespace

QString HelpPageAddress(const QString& programFolder, int languageIndex) {
    const QDir folder(programFolder);
    QString page = folder.filePath(HelpPageFile(languageIndex));
    const QString english = folder.filePath(HelpPageFile(0));
    // Falls back to the English page (index 0) only when that page exists; when neither exists,
    // the address of the missing language page is still returned.
    if (!QFileInfo::exists(page) && QFileInfo::exists(english))
        page = english;
    return QUrl::fromLocalFile(page).toString();
}

QString HomePageAddress(const QString& programFolder) {
    const QString configured = qEnvironmentVariable("VARKO_HOME_PAGE");
    return configured.isEmpty() ? HelpPageAddress(programFolder) : configured;
}

IconHint MenuIconHint(MenuScreen::Icon icon, int accountState, const WordTable& words) {
    using Icon = MenuScreen::Icon;
    switch (icon) {
    case Icon::Account: {
        static const char* const lamps[] = {"YouAreNotLoggedIn", "YouAreLoggedIn",
                                            "ThereIsAGameOnTheRating"};
        // The state is clamped to 1..3 before indexing, so 0 picks the first lamp text and 5 picks
        // the third, never reading outside the array.
        return {words.Word("MyAccount"), words.Word(lamps[qBound(1, accountState, 3) - 1])};
    }
    case Icon::WorldTop:
        return {words.Word("TopTen"), words.Word("Top10BestRatedPlayers")};
    // These open their windows now; what a click says when they cannot is MenuIconMessage's.
    case Icon::Statistics:
        return {words.Word("Statistics"), QString()};
    case Icon::Tournament:
        return {words.Word("OnlineTournament"),
                accountState <= 1 ? words.Word("LogInToYourAccount") : QString()};
    case Icon::News:
        return {words.Word("QelNewsHint"), QString()};
    case Icon::Chat:
        return {words.Word("QelGamesChat"), words.Word("QelChatHint")};
    case Icon::Radio:
        return {words.Word("QelInternetRadio"), words.Word("Radio")};
    case Icon::Home:
        return {words.Word("ProgramTitle"), words.Word("Help")};
    case Icon::Games:
        return {words.Word("PlayOurOtherGames"), words.Word("MoreGames")};
    case Icon::Support:
        return {words.Word("SupportUs"), words.Word("ThankYouForYourSupport")};
    case Icon::Download:
        return {words.Word("Download"), QString()};
    case Icon::Link:
        return {words.Word("Advertising"), unavailable(words, "Advertising")};
    }
    // Reached only for a value outside the enum's named icons, giving an empty title and text.
    return {};
}

QString MenuIconMessage(MenuScreen::Icon icon, const WordTable& words) {
    using Icon = MenuScreen::Icon;
    switch (icon) {
    case Icon::Home:
    case Icon::Games:
    case Icon::Support:
        return {};
    case Icon::Account:
        return unavailable(words, "MyAccount");
    case Icon::WorldTop:
        return unavailable(words, "TopTen");
    // The tournament is for signed-in players, and no one can sign in.
    case Icon::Tournament:
        return words.Word("LogInToYourAccount");
    case Icon::News:
    case Icon::Chat:
        return words.Word("ChatUnavailable");
    case Icon::Statistics:
        // "Statistics" takes the plural verb.
        return words.Word("Statistics") + u' ' + words.Word("AreTemporarilyUnavailable");
    case Icon::Download:
        return unavailable(words, "Download");
    default:
        // Radio and Link land here; Link's hint text is already its "unavailable" message.
        return MenuIconHint(icon, 1, words).text;
    }
}

} // namespace varko
