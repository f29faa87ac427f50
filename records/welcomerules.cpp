/*
 * Holds the Welcome window's rules as free functions: the default name offered to a new player,
 * the new-player check, the filters and checks for the address and port fields, and the
 * fixed-width padding of name and password.
 */
#include "welcomerules.h"

#include <QStringList>

namespace varko {

namespace {
// Removes trailing spaces only, which is what PaddedName adds; leading spaces stay.
QString trimmedRight(QString text) {
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}
} // namespace

int MaxNameLength(bool networkPlay) {
    return networkPlay ? 9 : 20;
}

QString DefaultNewPlayerName(const QString& currentPlayerName, const QString& lastTypedName,
                             bool networkPlay, const QString& anonymous) {
    QString name = trimmedRight(currentPlayerName);
    // The last typed name is used only when the current one is blank and it fits the limit, so a
    // 12-character name is skipped in network play (limit 9).
    if (name.isEmpty() && lastTypedName.size() <= MaxNameLength(networkPlay))
        name = lastTypedName;
    // A name made only of spaces also falls back to the anonymous name.
    if (name.trimmed().isEmpty())
        name = anonymous;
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
    // Maps None to an empty key: there is no message to show.
    return {};
}

bool IsAcceptableAddress(const QString& address) {
    const QStringList parts = address.split(u'.');
    if (parts.size() != 4 || address.endsWith(u'.'))
        return false;
    for (const QString& part : parts)
        if (part.isEmpty() || part.size() > 3)
            return false;
    return true;
}

QString FilterAddress(const QString& typed, const QString& remembered) {
    // A single bad character returns the remembered value whole. An empty input is returned as it
    // is.
    for (QChar c : typed)
        if (!c.isDigit() && c != u'.')
            return remembered;
    return typed;
}

QString FilterPort(const QString& typed, const QString& remembered) {
    for (QChar c : typed)
        if (!c.isDigit())
            return remembered;
    return typed;
}

bool IsAcceptablePort(const QString& port) {
    bool ok = false;
    // toUInt fails on empty or non-numeric text; "0" and "70000" parse but fall outside the range.
    const uint number = port.toUInt(&ok);
    return ok && number >= 1 && number <= 65535;
}

QString PaddedName(const QString& name) {
    // Cuts before padding: a 25-character name keeps its first 20, and "Ann" gets 17 spaces.
    return name.left(20).leftJustified(20, u' ');
}
QString PaddedPassword(const QString& password) {
    return password.left(5).leftJustified(5, u' ');
}

} // namespace varko
