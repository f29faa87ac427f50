#pragma once
// The HTTP front end: the one place that knows the HTTP server library. It hands every request to
// one handler as plain values and writes the handler's reply, or pipes an endless stream, and logs
// one line per request.

#include "connectionguard.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace varko {

struct HttpRequest {
    QByteArray method; // "GET", "POST", ...
    QString path;      // decoded, without the query
    QByteArray contentType;
    QByteArray body;
    QString peer; // the client's address
    // Not from the front end: a photo upload's photo, fitted on another thread before the
    // request is answered (an empty one was refused); unset, the handler fits it itself.
    std::optional<QByteArray> fittedPhoto;
};

struct HttpReply {
    int status = 200;
    QByteArray contentType = "text/html; charset=windows-1251";
    QByteArray body;
    // An endless body (a radio stream) instead of `body`: piped to the client until it leaves,
    // then deleted. The front end takes ownership.
    QIODevice* stream = nullptr;
};

class HttpFrontEnd : public QObject {
  public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;
    // Takes a request to answer elsewhere and returns true, or returns false to leave it to the
    // handler. A taken request is answered by calling the second argument once, from any thread.
    using Offload = std::function<bool(const HttpRequest&, std::function<void(HttpReply)>)>;

    explicit HttpFrontEnd(Handler handler, QObject* parent = nullptr);
    ~HttpFrontEnd() override;

    // Serves HTTPS with this certificate and key; call before listen().
    bool useTls(const QString& certificateFile, const QString& keyFile, QString* error);
    // Call these before listen(). A connection silent both ways this long between requests is
    // closed; a request must arrive whole within `requestMs` of its first byte (a new
    // connection's first request within `requestMs` of connecting).
    void setIdleTimeout(int ms) { m_deadlines.idleMs = ms; }
    void setRequestDeadline(int ms) { m_deadlines.requestMs = ms; }
    // Connections past either limit are answered 503 at once and closed.
    void setConnectionLimits(ConnectionLimits limits) { m_book->setLimits(limits); }
    int openConnections() const { return m_book->open(); }
    void setOffload(Offload offload);
    bool listen(const QHostAddress& address, quint16 port, QString* error);
    quint16 port() const;

  private:
    class Server;
    std::unique_ptr<Server> m_server;
    std::shared_ptr<ConnectionBook> m_book;
    ConnectionDeadlines m_deadlines;
    bool m_useTls = false;
    QSslConfiguration m_tls;
};

} // namespace varko
