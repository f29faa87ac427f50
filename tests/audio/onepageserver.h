#pragma once
// A web server on loopback that answers every request with one page, for the radio's and the
// music player's downloads: a station list, junk, an error, or no answer yet while held.

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <utility>

namespace varko::test {

class OnePageServer {
  public:
    OnePageServer() {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    m_asked << socket;
                    answer();
                });
            }
        });
    }
    QUrl url(const QString& path = QStringLiteral("/QelRadio.rad")) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    // Requests wait until the next serve().
    void hold() { m_held = true; }
    void serve(int status, const QByteArray& body) {
        m_status = status;
        m_body = body;
        m_held = false;
        answer();
    }
    int requests() const { return m_requests; }

  private:
    void answer() {
        if (m_held)
            return;
        for (const QPointer<QTcpSocket>& socket : std::exchange(m_asked, {})) {
            if (!socket)
                continue;
            ++m_requests;
            socket->write("HTTP/1.1 " + QByteArray::number(m_status) +
                          " X\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                          QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" +
                          m_body);
            socket->disconnectFromHost();
        }
    }

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_asked;
    QByteArray m_body;
    int m_status = 200;
    bool m_held = false;
    int m_requests = 0;
};

} // namespace varko::test
