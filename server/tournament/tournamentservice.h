#pragma once
// The tournament in varko-server: the lobby's requests (POST /tour) and the ten tables that play
// over TCP, table n on port base − 1 + n.

#include "tournamentstore.h"
#include "tournamenttimings.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>

#include <memory>
#include <vector>

namespace varko {

class TournamentTable;

class TournamentService : public QObject {
    Q_OBJECT
  public:
    static constexpr int kTables = 10;

    explicit TournamentService(TournamentStore& store, const TournamentTimings& timings = {},
                               QObject* parent = nullptr);
    ~TournamentService() override;

    // Opens the ten tables; `publicHost` is the address the lobby names for them. Seats left
    // in the store by an earlier run of these tables are freed.
    bool listen(const QHostAddress& address, quint16 basePort, const QString& publicHost,
                QString* error);
    quint16 basePort() const { return m_basePort; }
    // The lobby's greeting (blanks travel as "_").
    void setWelcomeText(const QByteArray& text) { m_welcome = text; }

    // One request of the lobby, in the service's thread; returns the reply body.
    QByteArray handleRequest(const QList<QPair<QByteArray, QByteArray>>& fields,
                             const QString& peerAddress);

  signals:
    void gameRecorded(const TourGameRecord& record, bool stored);

  private:
    QByteArray readTables() const;
    QByteArray takeSeat(int seat, const QList<QPair<QByteArray, QByteArray>>& fields,
                        const QString& peerAddress);
    QByteArray readSeat(int seat, const QList<QPair<QByteArray, QByteArray>>& fields) const;
    QByteArray topTen(TourOrder order) const;
    QByteArray seatTokens(int table, int seat) const;

    TournamentStore& m_store;
    const TournamentTimings m_timings;
    std::vector<std::unique_ptr<TournamentTable>> m_tables;
    QString m_publicHost;
    QString m_tableSet;
    quint16 m_basePort = 0;
    QByteArray m_welcome = "Varko_online_tournament";
};

} // namespace varko
