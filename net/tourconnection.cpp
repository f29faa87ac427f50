/*
 * Speaks for the local seat at one tournament table over TCP. open() connects, then sends the
 * seat's connect frame and marks the seat bound; from then on send() frames each message with the
 * seat. A TournamentReceiver cuts incoming bytes into messages that handOn turns into signals, and
 * a partial-message watch drops held bytes after silence. release() abandons the socket at once,
 * while close() lets a connected socket finish sending.
 */
#include "tourconnection.h"

#include "lanmessages.h"

#include <QTcpSocket>
#include <QTimer>

namespace varko {

namespace {
constexpr int kChatLength = 15;
}

TourConnection::TourConnection(QObject* parent)
    : RemoteSeat(parent),
      m_partialWatch(new PartialMessageWatch([this] { m_receiver.dropPartial(); },
                                             [this] { onReadyRead(); }, this)) {}

TourConnection::~TourConnection() {
    close();
}

void TourConnection::open(const QString& address, quint16 port, int seat) {
    close();
    m_seat = seat;
    // A fresh receiver keeps out bytes held from an earlier table.
    m_receiver = TournamentReceiver();
    auto* socket = new QTcpSocket(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        // Low delay turns off Nagle batching, so each short frame goes out at once.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->write(TournamentFrame("connect" + QByteArray::number(m_seat), m_seat));
        // The bound flag decides whether a later break is reported as peerDisconnected or as
        // failed.
        m_bound = true;
        emit seatBound();
    });
    connect(socket, &QTcpSocket::readyRead, this, &TourConnection::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        const bool wasBound = m_bound;
        release();
        if (wasBound)
            emit peerDisconnected();
    });
    // Socket errors are not reported as such: the lobby turns the flag into its message.
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        const bool wasBound = m_bound;
        release();
        if (wasBound)
            emit peerDisconnected();
        else
            emit failed();
    });
    socket->connectToHost(address, port);
}

bool TourConnection::connected() const {
    // A socket that exists but is not yet bound, or has lost its connection, counts as not
    // connected, and send() drops messages then.
    return m_socket && m_bound && m_socket->state() == QAbstractSocket::ConnectedState;
}

void TourConnection::send(const QByteArray& message) {
    if (!connected())
        return;
    const QByteArray frame = TournamentFrame(message, m_seat);
    m_socket->write(frame);
    emit frameSent(frame);
}

void TourConnection::sendChat(const QByteArray& text) {
    // left() counts bytes, so a 20-byte line goes out as its first 15.
    if (!text.isEmpty())
        send(ChatMessage(text.left(kChatLength)));
}

void TourConnection::onReadyRead() {
    // m_reading stops re-entry from signals emitted inside handOn; the running loop picks up those
    // bytes.
    if (!m_socket || m_reading)
        return;
    m_reading = true;
    m_partialWatch->stop();
    // Handing on a large read takes a while; whatever arrived meanwhile is read before the
    // silence that may drop a held message starts to count.
    while (m_socket && m_socket->bytesAvailable() > 0)
        handOn(m_receiver.feed(m_socket->readAll()));
    m_reading = false;
    m_partialWatch->arm(m_socket, m_receiver.holdsPartialMessage());
}

void TourConnection::handOn(const std::vector<TournamentMessage>& messages) {
    for (const TournamentMessage& m : messages) {
        // A receiver may have closed the connection while handling an earlier message.
        if (!m_socket)
            return;
        // Deal and game messages become LanMessages so a game treats both remote seats alike; chat
        // and opponent events get signals of their own.
        switch (m.kind) {
        case TournamentMessage::Kind::Chat:
            emit chatReceived(m.seat, m.bytes);
            break;
        case TournamentMessage::Kind::Deal:
            emit messageReceived({LanMessage::Kind::Deal, m.bytes});
            break;
        case TournamentMessage::Kind::Game:
            emit messageReceived({LanMessage::Kind::Game, m.bytes});
            break;
        case TournamentMessage::Kind::OpponentLeft:
            emit opponentLeft();
            break;
        case TournamentMessage::Kind::OpponentTimedOut:
            emit opponentTimedOut();
            break;
        }
    }
}

void TourConnection::release() {
    m_partialWatch->stop();
    m_bound = false;
    if (!m_socket)
        return;
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    // Cutting this object's slots first keeps abort() from running the disconnected handler and
    // signalling again.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void TourConnection::close() {
    m_partialWatch->stop();
    m_bound = false;
    QTcpSocket* socket = m_socket;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
        release();
        return;
    }
    // What was sent last ("disA", the result) still goes out before the connection closes.
    m_socket = nullptr;
    socket->disconnect(this);
    // The cut-off socket deletes itself when the server closes the connection or after 5 seconds,
    // whichever comes first.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    QTimer::singleShot(5000, socket, &QObject::deleteLater);
}

} // namespace varko
