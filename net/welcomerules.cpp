/*
 * Rules for the welcome screen's new-player form: the name offered by default, the check of a
 * filled-in entry and the text key of its problem, and fixed-width padding of the name and
 * password.
 */
#include "welcomerules.h"

namespace varko {

namespace {
QString trimmedRight(QString text) {
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}
} // namespace

int MaxNameLength(bool networkPlay) { return networkPlay ? 9 : 20; }

QString DefaultNewPlayerName(const QString& currentPlayerName, const QString& lastTypedName,
                             bool networkPlay) {
    // Only trailing spaces are cut here; leading spaces stay until the final trimmed().
    QString name = trimmedRight(currentPlayerName);
    // The last typed name is used only when the current name is blank and fits the limit. The
    // limit is 9 characters for network play and 20 otherwise, so a 12-character name is offered
    // in local play but not in network play.
    if (name.isEmpty() && lastTypedName.size() <= MaxNameLength(networkPlay))
        name = lastTypedName;
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Mr.X");
    return name.trimmed();
}

WelcomeProblem CheckNewPlayer(const NewPlayerEntry& entry) {
    if (entry.name.isEmpty())
        return WelcomeProblem::IncorrectName;
    if (entry.password != entry.repetition)
        return WelcomeProblem::PasswordsDoNotCoincide;
    return WelcomeProblem::None;
}

std::string_view WelcomeProblemKey(WelcomeProblem problem) {
    switch (problem) {
    case WelcomeProblem::IncorrectName:
        return "IncorrectName";
    case WelcomeProblem::PasswordsDoNotCoincide:
        return "PasswordsDoNotCoincide";
    case WelcomeProblem::None:
        break;
    }
    // None has no key, so it gives an empty view.
    return {};
}

QString PaddedName(const QString& name) { return name.left(20).leftJustified(20, u' '); }
QString PaddedPassword(const QString& password) {
    return password.left(5).leftJustified(5, u' ');
}

} // namespace varko
