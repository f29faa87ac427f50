#include "partialmessagewatch.h"

#include "lanmessages.h"

#include <QTcpSocket>
#include <QTimer>

#include <poll.h>

namespace varko {

PartialMessageWatch::PartialMessageWatch(std::function<void()> drop,
                                         std::function<void()> readWaiting, QObject* parent)
    : QObject(parent), m_timer(new QTimer(this)), m_drop(std::move(drop)),
      m_readWaiting(std::move(readWaiting)) {
    m_timer->setSingleShot(true);
    m_timer->setInterval(kPartialMessageTimeoutMs);
    connect(m_timer, &QTimer::timeout, this, &PartialMessageWatch::expired);
}

void PartialMessageWatch::arm(QTcpSocket* socket, bool holdsPartial) {
    m_socket = socket;
    if (socket && holdsPartial)
        m_timer->start();
    else
        m_timer->stop();
}

void PartialMessageWatch::stop() {
    m_timer->stop();
}

bool PartialMessageWatch::active() const {
    return m_timer->isActive();
}

bool PartialMessageWatch::InputWaiting(qintptr descriptor) {
    if (descriptor < 0)
        return false;
    pollfd watched{int(descriptor), POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0 && (watched.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

void PartialMessageWatch::expired() {
    if (!m_socket)
        return;
    // The timer may fire before the socket's own notice when the program was busy: what came
    // meanwhile is read first, and the message may be whole by then.
    if (m_socket->bytesAvailable() > 0) {
        m_readWaiting();
        return;
    }
    if (InputWaiting(m_socket->socketDescriptor())) {
        m_timer->start();
        return;
    }
    m_drop();
}

} // namespace varko
