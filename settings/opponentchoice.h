#pragma once
// Which computer player sits at seat 1 in a game against the computer. The choice lives in a
// small file of its own beside the options file, so the options file keeps its layout.

#include <QByteArray>
#include <QString>

namespace varko {

enum class Opponent { Classic, Expert, Master };

inline constexpr char kOpponentFileName[] = "VarkoOpponent.txt";

// The word "expert" or "master" on the first line names that player; anything else reads as the
// classic player (so an older program reads "master" as the classic player).
Opponent ReadOpponentText(const QByteArray& bytes);
QByteArray WriteOpponentText(Opponent opponent);
// The classic player when the file is missing or unreadable.
Opponent ReadOpponentFile(const QString& programFolder);
// Through a temporary file; false when it could not be written.
bool SaveOpponentFile(const QString& programFolder, Opponent opponent);

} // namespace varko
