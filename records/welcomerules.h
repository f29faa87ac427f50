#pragma once
// The checks and defaults of the Welcome window, apart from the window itself.

#include <QString>

#include <string_view>

namespace varko {

// The name the Welcome window offers a new player.
// anonymous: the name offered when there is nothing better (the word table's "Mr.X").
QString DefaultNewPlayerName(const QString& currentPlayerName, const QString& lastTypedName,
                             bool networkPlay, const QString& anonymous);
int MaxNameLength(bool networkPlay);

struct NewPlayerEntry {
    QString name;
    QString password;
    QString repetition;
};

enum class WelcomeProblem { None, IncorrectName, PasswordsDoNotCoincide };
WelcomeProblem CheckNewPlayer(const NewPlayerEntry& entry);
// Word key of the message that reports the problem.
std::string_view WelcomeProblemKey(WelcomeProblem problem);

// A guest's server address: exactly three dots, four parts of one to three characters, not
// ending with a dot (the parts are not compared with 255).
bool IsAcceptableAddress(const QString& address);
// The address and port fields take digits (and dots for the address) only; anything else puts
// the remembered value back.
QString FilterAddress(const QString& typed, const QString& remembered);
QString FilterPort(const QString& typed, const QString& remembered);
// A port that can be listened on and connected to: 1..65535.
bool IsAcceptablePort(const QString& port);

// The identity handed to the game: the name padded to 20, the password padded to 5.
QString PaddedName(const QString& name);
QString PaddedPassword(const QString& password);

} // namespace varko
