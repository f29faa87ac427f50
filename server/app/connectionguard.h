#pragma once
// What the HTTP front end watches on each connection: a request must arrive whole (headers and
// body) within a deadline from its first byte, however slowly its bytes trickle in; a connection
// between requests is closed after an idle time; and a connection that sends more than the
// largest request before it is answered is cut off before the parser gathers it.

#include "connectionbook.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QTcpSocket;

namespace varko {

struct ConnectionDeadlines {
    int requestMs = 30'000;
    int idleMs = 120'000;
};

class ConnectionGuard : public QObject {
  public:
    // Watches `socket`, counted in `book`; nothing (and the socket untouched) when the book has
    // no room for its address. The guard lives as long as the socket.
    static ConnectionGuard* attach(QTcpSocket* socket, std::shared_ptr<ConnectionBook> book,
                                   ConnectionDeadlines deadlines);
    static ConnectionGuard* of(QTcpSocket* socket);
    ~ConnectionGuard() override;

    // A whole request was read: its deadline is over while it is answered.
    void requestArrived();

  private:
    ConnectionGuard(QTcpSocket* socket, std::shared_ptr<ConnectionBook> book, QString key,
                    ConnectionDeadlines deadlines);
    void received();
    void answered();
    void cutOff(const char* why);

    enum class State { Receiving, Answering, Idle };
    QTcpSocket* m_socket;
    std::shared_ptr<ConnectionBook> m_book;
    QString m_key;
    ConnectionDeadlines m_deadlines;
    QTimer m_timer;
    State m_state = State::Receiving;
    qint64 m_unanswered = 0;
};

} // namespace varko
