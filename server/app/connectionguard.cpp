#include "connectionguard.h"

#include "serverlog.h"

#include <QTcpSocket>

namespace varko {

namespace {

// Unanswered bytes one connection may send before it is cut off: the largest body (a photo) with
// room for its headers. The library itself would read a body of any size into memory.
constexpr qint64 kMaxUnanswered = 160 * 1024;
const char* const kGuardName = "varko-connection-guard";

} // namespace

ConnectionGuard* ConnectionGuard::attach(QTcpSocket* socket, std::shared_ptr<ConnectionBook> book,
                                         ConnectionDeadlines deadlines) {
    QString key = book->admit(socket->peerAddress());
    if (key.isEmpty())
        return nullptr;
    return new ConnectionGuard(socket, std::move(book), std::move(key), deadlines);
}

ConnectionGuard* ConnectionGuard::of(QTcpSocket* socket) {
    return static_cast<ConnectionGuard*>(
        socket->findChild<QObject*>(kGuardName, Qt::FindDirectChildrenOnly));
}

ConnectionGuard::ConnectionGuard(QTcpSocket* socket, std::shared_ptr<ConnectionBook> book,
                                 QString key, ConnectionDeadlines deadlines)
    : QObject(socket), m_socket(socket), m_book(std::move(book)), m_key(std::move(key)),
      m_deadlines(deadlines) {
    setObjectName(kGuardName);
    m_timer.setSingleShot(true);
    // A new connection has the request deadline for its first request, the TLS handshake
    // included.
    m_timer.start(m_deadlines.requestMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        cutOff(m_state == State::Idle ? "idle" : "its request did not arrive in time");
    });
    // Connected before the parser's own handler, so it sees every read first.
    connect(socket, &QIODevice::readyRead, this, [this] { received(); });
    connect(socket, &QIODevice::bytesWritten, this, [this] { answered(); });
}

ConnectionGuard::~ConnectionGuard() {
    m_book->release(m_key);
}

void ConnectionGuard::requestArrived() {
    m_state = State::Answering;
    m_timer.stop();
}

void ConnectionGuard::received() {
    // The parser then takes everything available.
    m_unanswered += m_socket->bytesAvailable();
    if (m_unanswered > kMaxUnanswered) {
        cutOff("sending more than the largest request");
        return;
    }
    // Later bytes of the same request do not move its deadline.
    if (m_state != State::Receiving) {
        m_state = State::Receiving;
        m_timer.start(m_deadlines.requestMs);
    }
}

void ConnectionGuard::answered() {
    m_unanswered = 0;
    m_state = State::Idle;
    m_timer.start(m_deadlines.idleMs);
}

void ConnectionGuard::cutOff(const char* why) {
    if (m_state != State::Idle)
        qCInfo(lcServer).noquote() << "cut off" << m_key + ":" << why;
    m_timer.stop();
    m_socket->abort();
}

} // namespace varko
