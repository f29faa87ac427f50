#pragma once
// Seat 1 of a game played elsewhere: the LAN peer, later the tournament server. The game hands it
// the bytes the engine sends and hears what comes back by signals; a game against the computer
// has no remote seat.

#include "lanmessages.h"

#include <QObject>

namespace varko {

class RemoteSeat : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // A game or deal message as the engine wrote it.
    virtual void send(const QByteArray& message) = 0;
    // A chat line in the code page of the wire.
    virtual void sendChat(const QByteArray& text) = 0;
    // Whether the other side is there to be talked to.
    virtual bool connected() const = 0;
    // Ends the connection; nothing more is heard from the seat.
    virtual void close() = 0;

  signals:
    // A deal, a move or a chat line from the other side.
    void messageReceived(const varko::LanMessage& message);
    // The other side left after the handshake.
    void peerDisconnected();
};

} // namespace varko
