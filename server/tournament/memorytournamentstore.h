/*
 * Keeps everything in QMaps and a QList of this object alone, so seats, figures and games last
 * only as long as it does. The mutex is mutable so that the const games() can lock it too.
 */
#pragma once
// A tournament store in memory, for tests and for a server run without a database.

#include "tournamentstore.h"

#include <QHash>
#include <QMap>
#include <QMutex>

namespace varko {

class MemoryTournamentStore final : public TournamentStore {
  public:
    using TournamentStore::TournamentStore;

    std::optional<TourSeat> seat(const QString& tableSet, int table, int seat) override;
    bool takeSeat(const QString& tableSet, int table, int seat, const TourSeat& who) override;
    void freeSeat(const QString& tableSet, int table, int seat) override;
    void freeAllSeats(const QString& tableSet) override;
    bool isSeated(const QByteArray& nick) override;
    TourFigures figures(const QByteArray& nick) override;
    bool recordGame(const TourGameRecord& game) override;
    QList<TourRankRow> topTen(TourOrder order) override;
    int place(TourOrder order, int value) override;
    void rememberPlayer(const QByteArray& nick, const TourSeat& shown) override;

    QList<TourGameRecord> games() const;

  private:
    // shown holds the seat details last remembered for a nick, which topTen reports as city,
    // country and sex.
    struct Player {
        TourSeat shown;
        TourFigures figures;
    };
    static QString seatKey(const QString& tableSet, int table, int seat);
    Player& player(const QByteArray& nick);

    mutable QMutex m_mutex;
    // Keyed by seatKey's "tableSet/table/seat" string.
    QMap<QString, TourSeat> m_seats;
    QMap<QByteArray, Player> m_players;
    QList<TourGameRecord> m_games;
};

} // namespace varko
