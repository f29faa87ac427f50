#pragma once
// The tournament store over a Qt SQL connection (SQLite or PostgreSQL, the same statements).
// Texts are kept as text, decoded from the code page of the wire.

#include "tournamentstore.h"

#include <QStringList>

namespace varko {

class SqlTournamentStore final : public TournamentStore {
  public:
    // `connectionName` names an open QSqlDatabase connection of the calling thread.
    SqlTournamentStore(const QString& connectionName, PasswordCheck passwordCheck);

    // The tables (all named "tour_..."), for the server's schema migrations.
    static QStringList SchemaStatements(bool postgres);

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

  private:
    bool postgres() const;
    QString m_connection;
};

} // namespace varko
