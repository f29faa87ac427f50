#pragma once
// The connection to one table of the tournament server (the main window's CS socket): sends
// "connect" with the seat once it can write, frames every message with the seat, and cuts what
// the server sends into whole messages. It is seat 1 of a tournament game.

#include "partialmessagewatch.h"
#include "remoteseat.h"
#include "tournamentmessages.h"

#include <QPointer>

class QTcpSocket;

namespace varko {

class TourConnection : public RemoteSeat {
    Q_OBJECT
  public:
    explicit TourConnection(QObject* parent = nullptr);
    ~TourConnection() override;

    // Opens the connection for the local player's seat (1 or 2) at the table's port.
    void open(const QString& address, quint16 port, int seat);
    int seat() const { return m_seat; }
    bool connected() const override;
    void close() override;
    // A game message, "bnext", "xend", the result, "TOut" or "disA", framed with the seat.
    void send(const QByteArray& message) override;
    // The chat line takes at most 15 characters.
    void sendChat(const QByteArray& text) override;

  signals:
    // "connect" has gone out: the table knows this program's seat.
    void seatBound();
    // A chat line from the table and the seat that wrote it.
    void chatReceived(int seat, const QByteArray& text);
    void opponentLeft();
    void opponentTimedOut();
    // The connection could not be made or broke with an error.
    void failed();
    // A frame went out.
    void frameSent(const QByteArray& frame);

  private:
    void onReadyRead();
    void handOn(const std::vector<TournamentMessage>& messages);
    void release();

    QPointer<QTcpSocket> m_socket;
    PartialMessageWatch* m_partialWatch;
    TournamentReceiver m_receiver;
    int m_seat = 0;
    bool m_bound = false;
    // Messages are being handed on: a read asked for meanwhile waits for that loop.
    bool m_reading = false;
};

} // namespace varko
