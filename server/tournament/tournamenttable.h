#pragma once
// One two-seat tournament table: its TCP port, the two seats' connections, and the server's own
// copy of the game played there.

#include "tournamentgame.h"
#include "tournamentstore.h"
#include "tournamenttimings.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace varko {

class TournamentTable : public QObject {
    Q_OBJECT
  public:
    TournamentTable(int number, TournamentStore& store, const QString& tableSet,
                    const TournamentTimings& timings, QObject* parent = nullptr);
    ~TournamentTable() override;

    bool listen(const QHostAddress& address, quint16 port, QString* error);
    quint16 port() const { return m_server.serverPort(); }
    bool playing() const;
    // Both seats are held by connections.
    bool full() const;

    // The lobby gave the seat to a player: the connection must bind it in time.
    void seatTaken(int seat);
    // The lobby freed the seat: a connection holding it leaves the table.
    void seatReleased(int seat);

  signals:
    // A game ended and its result was recorded (or failed to be).
    void gameRecorded(const TourGameRecord& record, bool stored);

  private:
    struct Connection;
    void accept();
    // Closes the oldest connection that has not bound a seat when a newcomer from `peer` would
    // pass a limit.
    void makeRoomFor(const QHostAddress& peer);
    void readFrom(Connection* c);
    void dropIncomplete(Connection* c);
    void closed(Connection* c);
    void bind(Connection* c, const QByteArray& frame);
    void handleFrame(int seat, const QByteArray& frame);
    void startGame();
    void sendToSeat(int seat, const QByteArray& bytes);
    void restartMoveClock();
    void moveClockRanOut();
    // Ends the game that `loser` abandoned ("left" or "timeout"), telling the other seat.
    void abandon(int loser, const QByteArray& ending);
    void recordResult(const QByteArray& ending, int loser);
    void closeTable();
    void logDrop(int seat, const QByteArray& frame, const char* why);

    const int m_number;
    TournamentStore& m_store;
    const QString m_tableSet;
    const TournamentTimings m_timings;
    QTcpServer m_server;
    std::vector<std::unique_ptr<Connection>> m_pending;
    std::unique_ptr<Connection> m_seats[2];
    QTimer m_bindTimers[2];
    QTimer m_moveClock;
    QTimer m_closeTimer;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<TournamentGame> m_game;
    QByteArray m_nicks[2];
    bool m_recorded = false;
    bool m_resultRelayed = false;
    int m_dropsLogged = 0;
};

} // namespace varko
