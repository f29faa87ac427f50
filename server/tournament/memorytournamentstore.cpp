/*
 * Keeps tournament seats, each player's figures and the log of games in maps guarded by one mutex,
 * which every public method holds for its whole body. Seats are keyed by "tableSet/table/seat"
 * strings, so all seats of a table set can be found by prefix. A player entry is made on the first
 * recorded game or remembered seat and starts at kTournamentStartRating. Asking for an unknown
 * nick answers zero score and games at that rating without making an entry. Rankings count only
 * players with at least one game.
 */
#include "memorytournamentstore.h"

#include "tournamentrating.h"

#include <algorithm>

namespace varko {

// The trailing 0 is reached only for a value outside the three enumerators.
int OrderValue(const TourFigures& figures, TourOrder order) {
    switch (order) {
    case TourOrder::Score:
        return figures.score;
    case TourOrder::Rating:
        return figures.rating;
    case TourOrder::Games:
        return figures.games;
    }
    return 0;
}

// Table set "A", table 3, seat 2 gives "A/3/2".
QString MemoryTournamentStore::seatKey(const QString& tableSet, int table, int seat) {
    return tableSet + QLatin1Char('/') + QString::number(table) + QLatin1Char('/') +
           QString::number(seat);
}

// The caller must hold m_mutex. The reference points into m_players and is valid only until that
// map changes.
MemoryTournamentStore::Player& MemoryTournamentStore::player(const QByteArray& nick) {
    auto it = m_players.find(nick);
    if (it == m_players.end()) {
        it = m_players.insert(nick, Player{});
        it->figures.rating = kTournamentStartRating;
    }
    return *it;
}

std::optional<TourSeat> MemoryTournamentStore::seat(const QString& tableSet, int table, int seat) {
    QMutexLocker lock(&m_mutex);
    const auto it = m_seats.constFind(seatKey(tableSet, table, seat));
    if (it == m_seats.constEnd())
        return std::nullopt;
    return *it;
}

// The first taker keeps the seat: a second call on the same key returns false and changes nothing.
bool MemoryTournamentStore::takeSeat(const QString& tableSet, int table, int seat,
                                     const TourSeat& who) {
    QMutexLocker lock(&m_mutex);
    const QString key = seatKey(tableSet, table, seat);
    if (m_seats.contains(key))
        return false;
    m_seats.insert(key, who);
    return true;
}

void MemoryTournamentStore::freeSeat(const QString& tableSet, int table, int seat) {
    QMutexLocker lock(&m_mutex);
    m_seats.remove(seatKey(tableSet, table, seat));
}

void MemoryTournamentStore::freeAllSeats(const QString& tableSet) {
    QMutexLocker lock(&m_mutex);
    // The slash keeps a set named "A" from freeing the seats of "AB": "A/" matches "A/3/2" but not
    // "AB/1/1".
    const QString prefix = tableSet + QLatin1Char('/');
    for (auto it = m_seats.begin(); it != m_seats.end();)
        it = it.key().startsWith(prefix) ? m_seats.erase(it) : std::next(it);
}

// A linear scan over the seats of every table set.
bool MemoryTournamentStore::isSeated(const QByteArray& nick) {
    QMutexLocker lock(&m_mutex);
    return std::any_of(m_seats.cbegin(), m_seats.cend(),
                       [&](const TourSeat& s) { return s.nick == nick; });
}

TourFigures MemoryTournamentStore::figures(const QByteArray& nick) {
    QMutexLocker lock(&m_mutex);
    const auto it = m_players.constFind(nick);
    // An unknown nick reads as 0 score and 0 games at the start rating, the same order as the
    // fields set in recordGame.
    return it == m_players.constEnd() ? TourFigures{0, 0, kTournamentStartRating} : it->figures;
}

bool MemoryTournamentStore::recordGame(const TourGameRecord& game) {
    QMutexLocker lock(&m_mutex);
    TourFigures& one = player(game.nick1).figures;
    TourFigures& two = player(game.nick2).figures;
    // Both new ratings come from the ratings before this game. Each side then adds its own result
    // to its score and one to its games.
    const auto [rating1, rating2] = RatingsAfterGame(one.rating, two.rating, game.result1);
    one = {one.score + game.result1, one.games + 1, rating1};
    two = {two.score + game.result2, two.games + 1, rating2};
    m_games.append(game);
    return true;
}

QList<TourRankRow> MemoryTournamentStore::topTen(TourOrder order) {
    QMutexLocker lock(&m_mutex);
    QList<TourRankRow> rows;
    for (auto it = m_players.cbegin(); it != m_players.cend(); ++it)
        if (it->figures.games > 0)
            rows.append({it.key(), it->shown.city, it->shown.country, it->shown.sex, it->figures});
    // Larger value first, ties broken by more games and then by nick in ascending order, so equal
    // rows come out the same way on every call.
    std::sort(rows.begin(), rows.end(), [order](const TourRankRow& a, const TourRankRow& b) {
        const int va = OrderValue(a.figures, order), vb = OrderValue(b.figures, order);
        if (va != vb)
            return va > vb;
        if (a.figures.games != b.figures.games)
            return a.figures.games > b.figures.games;
        return a.nick < b.nick;
    });
    // Gives fewer than ten rows when fewer players have played.
    return rows.mid(0, 10);
}

// One plus the number of ranked players strictly above the value, so equal values share a place.
// With values 30, 20 and 20, a value of 20 gets place 2.
int MemoryTournamentStore::place(TourOrder order, int value) {
    QMutexLocker lock(&m_mutex);
    return 1 + static_cast<int>(
                   std::count_if(m_players.cbegin(), m_players.cend(), [&](const Player& p) {
                       return p.figures.games > 0 && OrderValue(p.figures, order) > value;
                   }));
}

void MemoryTournamentStore::rememberPlayer(const QByteArray& nick, const TourSeat& shown) {
    QMutexLocker lock(&m_mutex);
    // Makes an entry at the start rating if none exists, but with no games it stays out of the
    // rankings.
    player(nick).shown = shown;
}

QList<TourGameRecord> MemoryTournamentStore::games() const {
    QMutexLocker lock(&m_mutex);
    return m_games;
}

} // namespace varko
