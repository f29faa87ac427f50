/*
 * Turns history rows into games and a player's statistics. PlayedGames parses each row, splitting
 * the joined names of two-player games, and ReadPlayedGames concatenates the rows of the volumes
 * ListVolumes yields, in that order. PlayersOf lists distinct names, newest first, and
 * ComputeStats folds one player's games, in the order given, into counts, streaks, margins and a
 * chart. Names everywhere are compared trimmed and without regard to case.
 */
#include "gamestats.h"

#include "clubfile.h"
#include "historyfolder.h"

#include <algorithm>

namespace varko {

namespace {

// Only Local rows are split further, by the computer player they record; every other kind maps
// straight to one opponent kind.
OpponentKind kindOf(const HistoryRow& row) {
    switch (row.kind) {
    case HistoryKind::Net:
        return OpponentKind::Lan;
    case HistoryKind::Tourney:
        return OpponentKind::Tournament;
    case HistoryKind::Account:
        return OpponentKind::Rated;
    case HistoryKind::Local:
        break;
    }
    switch (row.computer) {
    case ComputerPlayer::Expert:
        return OpponentKind::Expert;
    case ComputerPlayer::Master:
        return OpponentKind::Master;
    case ComputerPlayer::Classic:
        break;
    }
    return OpponentKind::Classic;
}

bool twoNames(OpponentKind kind) {
    return kind == OpponentKind::Lan || kind == OpponentKind::Tournament;
}

bool samePlayer(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Every game counts, but only a positive result is a win and a negative one a loss; a draw (0) is
// counted separately by ComputeStats.
void count(KindRecord& record, int result) {
    ++record.games;
    record.wins += result > 0 ? 1 : 0;
    record.losses += result < 0 ? 1 : 0;
}

} // namespace

std::vector<PlayedGame> PlayedGames(const std::vector<HistoryRow>& rows) {
    std::vector<PlayedGame> games;
    for (const HistoryRow& row : rows) {
        bool resultOk = false, ratingOk = false;
        PlayedGame g;
        g.kind = kindOf(row);
        g.result = row.result.trimmed().toInt(&resultOk);
        QString rating = row.rating.trimmed();
        // History ratings carry a decimal comma, as FormatHundredths writes them: " 12,34" reads
        // as 12.34.
        g.rating = rating.replace(u',', u'.').toDouble(&ratingOk);
        if (!resultOk || !ratingOk)
            continue;
        const QString player = row.player.trimmed();
        // Seat 2's name and seat 1's, joined by a slash. A name with a slash of its own cannot
        // be told apart from the join: it is cut at its first slash.
        const qsizetype slash = twoNames(g.kind) ? player.indexOf(u'/') : -1;
        // Example: "A/B" in a LAN row gives player "A" and opponent "B"; in a local row the whole
        // name is the player.
        g.player = slash < 0 ? player : player.left(slash).trimmed();
        g.opponent = slash < 0 ? QString() : player.mid(slash + 1).trimmed();
        g.date = row.date.trimmed();
        g.time = row.time.trimmed();
        games.push_back(g);
    }
    return games;
}

std::vector<PlayedGame> ReadPlayedGames(const QString& historyFolder) {
    std::vector<PlayedGame> games;
    for (const VolumeInfo& volume : ListVolumes(historyFolder)) {
        const auto more = PlayedGames(ReadVolumeRows(ReadVolumeFile(historyFolder, volume.number)));
        games.insert(games.end(), more.begin(), more.end());
    }
    return games;
}

QStringList PlayersOf(const std::vector<PlayedGame>& games) {
    QStringList players;
    // Walking from the last game keeps the latest player first and the latest spelling of a name
    // that recurs in another case.
    for (auto g = games.rbegin(); g != games.rend(); ++g) {
        if (g->player.isEmpty())
            continue;
        const bool known = std::any_of(players.begin(), players.end(),
                                       [&](const QString& p) { return samePlayer(p, g->player); });
        if (!known)
            players << g->player;
    }
    return players;
}

std::optional<Profile> ClubProfileOf(const QByteArray& club, const QString& player) {
    // Slots are tried from 1 up; the first parsed profile with a matching name wins, and lines
    // that do not parse are passed over.
    for (int slot = 1; slot <= kProfileSlots; ++slot) {
        const auto profile = ParseProfileLine(ProfileLineAt(club, slot));
        if (profile && samePlayer(profile->name, player))
            return profile;
    }
    return std::nullopt;
}

PlayerStats ComputeStats(const std::vector<PlayedGame>& games, const QString& player) {
    PlayerStats s;
    long long score = 0, marginSum = 0;
    int winning = 0, losing = 0;
    for (const PlayedGame& g : games) {
        if (!samePlayer(g.player, player))
            continue;
        count(s.kinds[std::size_t(g.kind)], g.result);
        count(s.all, g.result);
        s.draws += g.result == 0 ? 1 : 0;
        // A win clears the losing run and a loss the winning run; a draw clears both. Example:
        // win, win, draw, loss ends with winning 0, losing 1 and a current streak of −1.
        winning = g.result > 0 ? winning + 1 : 0;
        losing = g.result < 0 ? losing + 1 : 0;
        s.longestWinning = std::max(s.longestWinning, winning);
        s.longestLosing = std::max(s.longestLosing, losing);
        // A tournament result is a score change, not a margin, so it is left out here. The strict
        // comparisons keep the earliest of equal games.
        if (g.kind != OpponentKind::Tournament) {
            ++s.marginGames;
            marginSum += g.result;
            if (!s.best || g.result > s.best->result)
                s.best = g;
            if (!s.worst || g.result < s.worst->result)
                s.worst = g;
        }
        score += g.result;
        // The game number is taken after counting, so it is 1-based; the score sums every result,
        // tournaments included.
        s.chart.push_back({s.all.games, score, g.rating, g.kind});
    }
    s.currentStreak = winning > 0 ? winning : -losing;
    s.winRate = s.all.games > 0 ? double(s.all.wins) / s.all.games : 0;
    s.averageMargin = s.marginGames > 0 ? double(marginSum) / s.marginGames : 0;
    return s;
}

} // namespace varko
