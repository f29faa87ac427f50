#pragma once
// A player's record over the history volumes: games and wins against each kind of opponent,
// streaks, best and worst games, the average margin, and the general score and rating game by
// game. Plain functions over the rows the history holds.

#include "history.h"
#include "profileline.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace varko {

enum class OpponentKind { Classic, Expert, Master, Lan, Tournament, Rated };
inline constexpr int kOpponentKinds = 6;

// One game of the history as the statistics see it.
struct PlayedGame {
    QString player;   // the user's name, without blanks around it
    QString opponent; // the other seat's name for LAN and tournament games
    QString date, time;
    OpponentKind kind = OpponentKind::Classic;
    int result = 0;    // the margin, or the tournament score the game won or lost
    double rating = 0; // after the game, on the scale of its kind
};

// The games of the history rows; rows whose result or rating is not a number are left out.
std::vector<PlayedGame> PlayedGames(const std::vector<HistoryRow>& rows);
// Every game of the valid volumes in the order they were played, up to the first missing or
// damaged volume (what the history window shows).
std::vector<PlayedGame> ReadPlayedGames(const QString& historyFolder);
// The players of the games, the one who played last first.
QStringList PlayersOf(const std::vector<PlayedGame>& games);

struct KindRecord {
    int games = 0;
    int wins = 0;
    int losses = 0;
};

struct ScorePoint {
    int game = 0;        // 1 for the player's first game
    long long score = 0; // the results summed up to this game
    double rating = 0;
    OpponentKind kind = OpponentKind::Classic;
};

struct PlayerStats {
    std::array<KindRecord, kOpponentKinds> kinds{};
    KindRecord all;
    int draws = 0;
    // Wins per game, 0 without games.
    double winRate = 0;
    // Positive: the games won in a row up to the last; negative: lost; 0 after a draw or none.
    int currentStreak = 0;
    int longestWinning = 0;
    int longestLosing = 0;
    // Of the games whose result is a margin (all but tournament games); the earliest of equals.
    std::optional<PlayedGame> best, worst;
    int marginGames = 0;
    double averageMargin = 0;
    std::vector<ScorePoint> chart;
};

// The player's profile among the five of a club file.
std::optional<Profile> ClubProfileOf(const QByteArray& club, const QString& player);

// The statistics of one player (names compared without regard to case or blanks around them).
PlayerStats ComputeStats(const std::vector<PlayedGame>& games, const QString& player);

} // namespace varko
