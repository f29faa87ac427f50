#pragma once
// Watches a socket whose receiver holds the start of a fixed-length message: once the socket has
// been silent for kPartialMessageTimeoutMs the held bytes are dropped, so that a broken or hostile
// peer cannot make them swallow the messages that follow. The silence counts from when the last
// bytes were handed on, and bytes that wait unread (the program was busy) end it.

#include <QObject>
#include <QPointer>

#include <functional>

class QTcpSocket;
class QTimer;

namespace varko {

class PartialMessageWatch : public QObject {
    Q_OBJECT
  public:
    // drop: forgets the held bytes. readWaiting: reads what the socket holds unread.
    PartialMessageWatch(std::function<void()> drop, std::function<void()> readWaiting,
                        QObject* parent = nullptr);

    // Called once the bytes read from socket were handed on: starts the watch when a message is
    // still incomplete, and ends it otherwise.
    void arm(QTcpSocket* socket, bool holdsPartial);
    void stop();
    bool active() const;

    // Whether the connection of the descriptor has bytes (or its end) waiting to be read.
    static bool InputWaiting(qintptr descriptor);

  private:
    void expired();

    QTimer* m_timer;
    QPointer<QTcpSocket> m_socket;
    std::function<void()> m_drop;
    std::function<void()> m_readWaiting;
};

} // namespace varko
