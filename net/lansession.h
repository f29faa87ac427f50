#pragma once
// One LAN connection between two programs: the host listens and talks only to the first guest,
// the guest connects; both exchange the handshake, then game messages and chat lines. When the
// peer leaves, a host whose game had not begun waits for the next guest; once a deal was sent it
// stops listening.

#include "lanmessages.h"
#include "partialmessagewatch.h"
#include "remoteseat.h"

#include <QAbstractSocket>
#include <QPointer>

#include <deque>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace varko {

class LanSession : public RemoteSeat {
    Q_OBJECT
  public:
    enum class Role { Host = 1, Guest = 2 };
    // 0 none, 1 waiting, 2 peer connected, 3 first deal sent.
    enum class State { None = 0, Waiting = 1, PeerConnected = 2, DealSent = 3 };

    // A host drops a guest that has not sent a valid connect request this long after
    // connecting, so that a silent or foreign program cannot keep the next guest out.
    static constexpr int kHandshakeTimeoutMs = 3000;

    explicit LanSession(QObject* parent = nullptr);
    ~LanSession() override;

    // Host: listens on the port; false when it cannot (hostError() and hostErrorText() say why).
    bool host(quint16 port, const QByteArray& ownName);
    QAbstractSocket::SocketError hostError() const { return m_hostError; }
    const QString& hostErrorText() const { return m_hostErrorText; }
    // Guest: connects; the connect request goes out as soon as the socket can write.
    void join(const QString& address, quint16 port, const QByteArray& ownName);
    void close() override;
    bool connected() const override { return m_state >= State::PeerConnected; }

    Role role() const { return m_role; }
    State state() const { return m_state; }
    void markDealSent();
    bool connectionFailed() const { return m_failed; }
    const QByteArray& peerName() const { return m_peerName; }
    quint16 listeningPort() const;

    // A game or deal message; it waits while a chat line was just sent. The first deal sent
    // marks the game as begun.
    void send(const QByteArray& message) override;
    // A chat line travels on its own: nothing else is sent for 100 ms after it, so that a peer
    // that reads the line to its end never swallows a move.
    void sendChat(const QByteArray& text) override;

  signals:
    // Host: a guest has asked to join (the reply has gone out).
    void guestConnected(const QByteArray& name);
    // Guest: the host has answered; the game may start.
    void hostAnswered(const QByteArray& name);
    void failed();

  private:
    void adopt(QTcpSocket* socket);
    void release(QTcpSocket* socket);
    void onReadyRead();
    void handOn(const std::vector<LanMessage>& messages);
    void onNewConnection();
    void flush();

    QTcpServer* m_server = nullptr;
    QPointer<QTcpSocket> m_socket;
    QTimer* m_chatQuiet;
    PartialMessageWatch* m_partialWatch;
    QTimer* m_handshakeTimeout;
    LanReceiver m_receiver{LanReceiver::Side::Host};
    std::deque<QByteArray> m_outbox;
    Role m_role = Role::Host;
    State m_state = State::None;
    QByteArray m_ownName;
    QByteArray m_peerName;
    bool m_failed = false;
    // Messages are being handed on: a read asked for meanwhile waits for that loop.
    bool m_reading = false;
    QAbstractSocket::SocketError m_hostError = QAbstractSocket::UnknownSocketError;
    QString m_hostErrorText;
};

} // namespace varko
