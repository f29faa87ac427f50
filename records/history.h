#pragma once
// History volumes: one 114-character line per finished game with its own checksum, an end line
// and a total line over them all. Functions over the bytes of one volume.

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <vector>

namespace varko {

inline constexpr int kHistoryLineWidth = 114;
inline constexpr int kGamesPerVolume = 840;

enum class HistoryKind : char { Local = 'L', Net = 'N', Account = 'A', Tourney = 'T' };

// The computer player a game against the computer was played with.
enum class ComputerPlayer { Classic, Expert, Master };

struct HistoryEntry {
    QString player; // see HistoryPlayer
    int games = 1;
    int result = 0;    // the user's final margin, or the change of the tournament score
    double rating = 0; // after the game
    HistoryKind kind = HistoryKind::Local;
    // A game against the expert or the master computer player is marked after the kind letter,
    // so that every reader of the kind still sees a game against the computer.
    ComputerPlayer computer = ComputerPlayer::Classic;
};

// The time and date of writing as the system shows them.
struct HistoryStamp {
    QString time; // "hh:nn"
    QString date; // short date
    // In the system's formats, by default.
    static HistoryStamp at(const QDateTime& when, const QLocale& locale = QLocale::system());
};

// The user's 20-character name for games against the computer; otherwise seat 2's and seat 1's
// names without trailing blanks, joined by "/".
QString HistoryPlayer(const QString& userName, const QString& opponentName, bool twoPlayers);

QByteArray HistoryGameLine(const HistoryEntry& entry, const HistoryStamp& stamp);

struct VolumeCheck {
    bool valid = false;
    int games = 0; // game lines read
};
VolumeCheck CheckVolumeBytes(const QByteArray& volume);

// A valid volume with one more game (or a new volume when given nothing).
QByteArray AppendToVolume(const QByteArray& volume, const QByteArray& gameLine);

// The column after the kind letter of a game against the computer: "#" for the classic player
// (as every volume written before the other players came), these for the others.
inline constexpr char kExpertMark = 'E';
inline constexpr char kMasterMark = 'M';

struct HistoryRow {
    QString time, date, player, games, result, rating;
    HistoryKind kind = HistoryKind::Local;
    // Classic for every kind but Local, and for a mark this program does not know.
    ComputerPlayer computer = ComputerPlayer::Classic;
};
// The game lines of a volume for the history window, in file order.
std::vector<HistoryRow> ReadVolumeRows(const QByteArray& volume);

} // namespace varko
