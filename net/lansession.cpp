/*
 * Runs one LAN link over TCP. host() listens and adopts only the first incoming socket, while
 * join() connects and sends the connect request once connected. Incoming bytes pass through
 * onReadyRead into m_receiver, and handOn turns whole messages into handshake state or
 * messageReceived. Outgoing messages queue in m_outbox, and flush pauses after a chat line while
 * m_chatQuiet runs. release() drops one socket and puts a host back to Waiting unless a deal went
 * out; close(), called first by host() and join(), drops socket and server.
 */
#include "lansession.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace varko {

// The watch's two callbacks either discard the receiver's held bytes or re-enter onReadyRead for
// bytes that arrived before its timer fired.
LanSession::LanSession(QObject* parent)
    : RemoteSeat(parent), m_chatQuiet(new QTimer(this)),
      m_partialWatch(new PartialMessageWatch([this] { m_receiver.dropPartial(); },
                                             [this] { onReadyRead(); }, this)),
      m_handshakeTimeout(new QTimer(this)) {
    m_chatQuiet->setSingleShot(true);
    m_chatQuiet->setInterval(100);
    connect(m_chatQuiet, &QTimer::timeout, this, &LanSession::flush);
    m_handshakeTimeout->setSingleShot(true);
    m_handshakeTimeout->setInterval(kHandshakeTimeoutMs);
    // Only a socket still in Waiting is dropped; a connect request stops this timer and moves the
    // state to PeerConnected.
    connect(m_handshakeTimeout, &QTimer::timeout, this, [this] {
        if (m_socket && m_state == State::Waiting)
            release(m_socket);
    });
}

LanSession::~LanSession() {
    close();
}

bool LanSession::host(quint16 port, const QByteArray& ownName) {
    close();
    m_role = Role::Host;
    m_ownName = ownName;
    m_receiver = LanReceiver(LanReceiver::Side::Host);
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &LanSession::onNewConnection);
    // On failure the error is kept for hostError() and hostErrorText() before the server goes,
    // leaving the state None as close() set it.
    if (!m_server->listen(QHostAddress::Any, port)) {
        m_hostError = m_server->serverError();
        m_hostErrorText = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    m_state = State::Waiting;
    return true;
}

quint16 LanSession::listeningPort() const {
    return m_server ? m_server->serverPort() : 0;
}

void LanSession::join(const QString& address, quint16 port, const QByteArray& ownName) {
    close();
    m_role = Role::Guest;
    m_ownName = ownName;
    m_receiver = LanReceiver(LanReceiver::Side::Guest);
    m_state = State::Waiting;
    // Shown as "There are no accessible games" until the host answers.
    m_failed = true;
    auto* socket = new QTcpSocket(this);
    // Adopting before connectToHost sends a refused connection through adopt's error handler,
    // which emits failed().
    adopt(socket);
    connect(socket, &QTcpSocket::connected, this,
            [this] { m_socket->write(ConnectRequest(m_ownName)); });
    socket->connectToHost(address, port);
}

void LanSession::adopt(QTcpSocket* socket) {
    m_socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, &LanSession::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { release(socket); });
    // Socket errors are not reported as such: a guest's connection counts as failed, and a host
    // just loses that guest.
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
        if (m_role == Role::Guest) {
            m_failed = true;
            emit failed();
        }
        release(socket);
    });
}

void LanSession::release(QTcpSocket* socket) {
    // A late signal from a socket already released or replaced does nothing, so one socket is
    // never torn down twice.
    if (socket != m_socket)
        return;
    const bool wasConnected = m_state >= State::PeerConnected;
    const bool gameBegun = m_state == State::DealSent;
    // Cutting this object's slots first keeps abort() from calling release again through
    // disconnected.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    m_socket = nullptr;
    m_partialWatch->stop();
    m_handshakeTimeout->stop();
    m_outbox.clear();
    m_chatQuiet->stop();
    m_peerName.clear();
    m_receiver =
        LanReceiver(m_role == Role::Host ? LanReceiver::Side::Host : LanReceiver::Side::Guest);
    // Once a deal went out the host stops listening and the state ends at None; before that the
    // server stays and the host waits again.
    if (m_role == Role::Host && m_server && gameBegun) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    m_state = m_server ? State::Waiting : State::None;
    if (wasConnected)
        emit peerDisconnected();
}

void LanSession::onNewConnection() {
    while (QTcpSocket* incoming = m_server->nextPendingConnection()) {
        if (m_socket) {
            // Only the first guest is talked to; any other gets no answer.
            incoming->abort();
            incoming->deleteLater();
            continue;
        }
        // A pending socket is a child of the server; reparenting keeps it alive when the server is
        // deleted after a game begins.
        incoming->setParent(this);
        adopt(incoming);
        m_handshakeTimeout->start();
    }
}

void LanSession::onReadyRead() {
    // m_reading stops re-entry from signals emitted inside handOn or from the watch's callback;
    // the running loop reads those bytes instead.
    if (!m_socket || m_reading)
        return;
    m_reading = true;
    m_partialWatch->stop();
    // Each read is cut on its own (a chat line runs to the end of its read); what arrived while
    // the last one was handed on is read before the silence that may drop a held message counts.
    while (m_socket && m_socket->bytesAvailable() > 0)
        handOn(m_receiver.feed(m_socket->readAll()));
    m_reading = false;
    // Arming after the loop counts the silence from the last handed-on bytes; a socket released
    // meanwhile is null here and stops the watch.
    m_partialWatch->arm(m_socket, m_receiver.holdsPartialMessage());
}

void LanSession::handOn(const std::vector<LanMessage>& messages) {
    for (const LanMessage& m : messages) {
        // A receiver may have closed the session while handling an earlier message.
        if (!m_socket)
            return;
        // Anything but a handshake message is dropped until a peer is connected, so a game message
        // arriving while Waiting is never emitted.
        switch (m.kind) {
        case LanMessage::Kind::ConnectRequest:
            m_peerName = m.bytes;
            m_state = State::PeerConnected;
            m_handshakeTimeout->stop();
            m_receiver.setAwaitingPeer(false);
            m_socket->write(ConnectReply(m_ownName));
            emit guestConnected(m_peerName);
            break;
        case LanMessage::Kind::ConnectReply:
            m_peerName = m.bytes;
            m_state = State::PeerConnected;
            m_failed = false;
            m_receiver.setAwaitingPeer(false);
            emit hostAnswered(m_peerName);
            break;
        default:
            if (m_state >= State::PeerConnected)
                emit messageReceived(m);
            break;
        }
    }
}

void LanSession::markDealSent() {
    // Only the first deal moves PeerConnected to DealSent; a deal sent before the handshake
    // changes nothing.
    if (m_state == State::PeerConnected)
        m_state = State::DealSent;
}

void LanSession::send(const QByteArray& message) {
    // A message beginning with 'b' counts as a deal.
    if (message.startsWith('b'))
        markDealSent();
    m_outbox.push_back(message);
    flush();
}

void LanSession::sendChat(const QByteArray& text) {
    if (text.isEmpty())
        return;
    m_outbox.push_back(ChatMessage(text));
    flush();
}

void LanSession::flush() {
    // A message beginning with 's' starts the quiet timer and ends the loop, and the timer's
    // timeout calls flush for the rest. For example, with an outbox of [chat, move], the chat is
    // written and the move waits 100 ms.
    while (!m_outbox.empty() && !m_chatQuiet->isActive()) {
        const QByteArray message = m_outbox.front();
        m_outbox.pop_front();
        // Without a connected socket the popped message is discarded, not kept.
        if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->write(message);
        if (message.startsWith('s'))
            m_chatQuiet->start();
    }
}

void LanSession::close() {
    m_outbox.clear();
    m_chatQuiet->stop();
    if (m_socket) {
        m_socket->disconnect(this);
        // What was sent last (the final trick's collect, say) still goes out.
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->flush();
        m_socket->abort();
        m_socket->deleteLater();
    }
    m_socket = nullptr;
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    m_partialWatch->stop();
    m_handshakeTimeout->stop();
    // Unlike release, this emits no peerDisconnected and clears the failure flag.
    m_state = State::None;
    m_failed = false;
    m_peerName.clear();
}

} // namespace varko
