/*
 * Turns each request from the HTTP server library into a plain HttpRequest, then queues it behind
 * an earlier unanswered request of the same connection, offers it to the offload, or answers it at
 * once through the handler. Offloaded answers come back to this object's thread through a queued
 * call, are written by hand, and then the connection's waiting requests are taken up in order.
 * Stream replies are piped to the socket until the client leaves or falls too far behind. Each
 * listener attaches a ConnectionGuard to a new socket; a plain listener refuses with 503 what the
 * ConnectionBook will not take, and a TLS one aborts it.
 */
#include "httpfrontend.h"

#include "connectionguard.h"
#include "serverlog.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace varko {

namespace {

// A listener that is slower than the stream is dropped rather than buffered without end.
constexpr qint64 kMaxStreamBacklog = 1024 * 1024;

// Only these methods keep their name; any other, such as PATCH, reaches the handler and the log as
// "OTHER".
QByteArray MethodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    default:
        return "OTHER";
    }
}

// Used only for replies written by hand; an unlisted status gets a phrase by its class, e.g. 302
// gives "OK" and 500 gives "Error".
QByteArray ReasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 415:
        return "Unsupported Media Type";
    default:
        return status < 400 ? "OK" : "Error";
    }
}

// The first header whose name matches without regard to case, or an empty array when none does, so
// a missing Connection header never equals "close".
QByteArray HeaderValue(const QHttpServerRequest& request, const QByteArray& name) {
    for (const auto& [key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Past a limit a client is answered at once and the connection closed, so that it neither
// waits in the queue of the listening socket nor holds an open file.
void Refuse(QTcpSocket* socket) {
    // The socket never reaches addPendingConnection, so the HTTP library never sees this client.
    socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n"
                  "Connection: close\r\nRetry-After: 10\r\n\r\n");
    socket->flush();
    socket->close();
    socket->deleteLater();
}

// When the process is out of open files the listener stops accepting; it tries again a little
// later instead of giving up for good (or trying in a busy loop).
void KeepAccepting(QTcpServer* listener) {
    QObject::connect(listener, &QTcpServer::acceptError, listener,
                     [listener](QAbstractSocket::SocketError error) {
                         qCWarning(lcServer) << "cannot accept a connection:" << error;
                         // Resumes the listener 200 ms after each accept error.
                         QTimer::singleShot(200, listener,
                                            [listener] { listener->resumeAccepting(); });
                     });
}

// Behind a balancer every connection comes from the balancer (VARKO_TRUSTED_PROXY), and the
// player's address is the one the balancer added to X-Forwarded-For: the last header's last entry
// (what comes before it was written by the client and proves nothing).
QString ClientAddress(const QHttpServerRequest& request) {
    // Static, so the variable is read once, at the first request; unset or unparsable, it gives a
    // null address and every peer is the socket's own address.
    static const QHostAddress trusted(qEnvironmentVariable("VARKO_TRUSTED_PROXY"));
    const QHostAddress remote = request.remoteAddress();
    if (trusted.isNull() || !remote.isEqual(trusted, QHostAddress::ConvertV4MappedToIPv4))
        return remote.toString();
    QByteArray forwarded;
    // Only the last X-Forwarded-For header is kept, since each match overwrites the one before.
    for (const auto& [key, value] : request.headers()) {
        if (key.compare("x-forwarded-for", Qt::CaseInsensitive) == 0)
            forwarded = value;
    }
    const QHostAddress client(QString::fromLatin1(forwarded.split(',').last().trimmed()));
    return client.isNull() ? remote.toString() : client.toString();
}

class GuardedTcpServer : public QTcpServer {
  public:
    GuardedTcpServer(std::shared_ptr<ConnectionBook> book, ConnectionDeadlines deadlines,
                     QObject* parent)
        : QTcpServer(parent), m_book(std::move(book)), m_deadlines(deadlines) {}

  protected:
    void incomingConnection(qintptr descriptor) override {
        // Parented to the listener, so a socket that is never taken is freed with it.
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        if (!ConnectionGuard::attach(socket, m_book, m_deadlines)) {
            Refuse(socket);
            return;
        }
        // Queues the socket where the HTTP library picks up new connections.
        addPendingConnection(socket);
    }

  private:
    std::shared_ptr<ConnectionBook> m_book;
    ConnectionDeadlines m_deadlines;
};

} // namespace

class HttpFrontEnd::Server : public QAbstractHttpServer {
  public:
    explicit Server(Handler handler) : m_handler(std::move(handler)) {}

    Offload offload;

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        if (ConnectionGuard* guard = ConnectionGuard::of(socket))
            guard->requestArrived();
        Arrival arrival;
        arrival.timer.start();
        arrival.request.method = MethodName(request.method());
        arrival.request.path = request.url().path();
        arrival.request.contentType = HeaderValue(request, "content-type");
        arrival.request.body = request.body();
        arrival.request.peer = ClientAddress(request);
        arrival.close =
            HeaderValue(request, "connection").compare("close", Qt::CaseInsensitive) == 0;
        // A connection's answers go out in the order its requests came, so a request that comes
        // while an earlier one is answered elsewhere waits for it.
        const auto known = m_connections.find(socket);
        // Returning true tells the library the request is dealt with; its answer is written later
        // by answered().
        if (known != m_connections.end() && known->busy) {
            known->waiting.append(arrival);
            return true;
        }
        if (handOver(socket, arrival))
            return true;
        const HttpRequest& plain = arrival.request;
        // The handler runs on this thread, and its reply goes out through the library's responder
        // while the request still lives.
        HttpReply reply = m_handler(plain);
        if (reply.stream) {
            startStream(socket, reply);
            qCInfo(lcServer).noquote()
                << plain.method << plain.path << reply.status << "stream" << plain.peer;
            return true;
        }
        QHttpServerResponder responder = makeResponder(request, socket);
        responder.write(reply.body, reply.contentType,
                        static_cast<QHttpServerResponder::StatusCode>(reply.status));
        logAnswer(arrival, reply);
        return true;
    }

    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

  private:
    struct Arrival {
        HttpRequest request;
        bool close = false; // the client asked to close the connection after the answer
        QElapsedTimer timer;
    };
    struct Connection {
        bool busy = false; // a request of it is being answered elsewhere
        QList<Arrival> waiting;
    };

    // Elapsed time in milliseconds with one decimal: 1234567 ns gives "1.2 ms".
    static void logAnswer(const Arrival& arrival, const HttpReply& reply) {
        qCInfo(lcServer).noquote()
            << arrival.request.method << arrival.request.path << reply.status
            << QString::number(arrival.timer.nsecsElapsed() / 1e6, 'f', 1) + " ms"
            << arrival.request.peer;
    }

    Connection& connectionOf(QTcpSocket* socket) {
        auto it = m_connections.find(socket);
        if (it == m_connections.end()) {
            // The entry is dropped when the socket is destroyed, so a later socket at the same
            // address starts with a fresh entry.
            it = m_connections.insert(socket, Connection{});
            connect(socket, &QObject::destroyed, this,
                    [this, socket] { m_connections.remove(socket); });
        }
        return *it;
    }

    // Offers the request to the offload; its answer comes back to this thread.
    bool handOver(QTcpSocket* socket, const Arrival& arrival) {
        if (!offload)
            return false;
        // The QPointer turns null if the socket is deleted before the answer comes; the callback
        // may run on any thread, so it only queues answered() onto this object's thread.
        QPointer<QTcpSocket> guard(socket);
        const bool taken = offload(arrival.request, [this, guard, arrival](HttpReply reply) {
            QMetaObject::invokeMethod(
                this,
                [this, guard, arrival, reply = std::move(reply)] {
                    answered(guard, arrival, reply);
                },
                Qt::QueuedConnection);
        });
        // Even an offload that answers at once inside the call cannot clear busy before this line,
        // because answered() is queued.
        if (taken)
            connectionOf(socket).busy = true;
        return taken;
    }

    void answered(const QPointer<QTcpSocket>& socket, const Arrival& arrival,
                  const HttpReply& reply) {
        if (!socket)
            return; // the client left meanwhile
        writeReply(socket, arrival, reply);
        connectionOf(socket).busy = false;
        // Each waiting request is either handed over, which sets busy and ends the loop, or
        // answered here at once; the state check stops the loop after a reply to "Connection:
        // close" has begun disconnecting.
        while (socket && socket->state() == QAbstractSocket::ConnectedState) {
            Connection& connection = connectionOf(socket);
            if (connection.busy || connection.waiting.isEmpty())
                break;
            const Arrival next = connection.waiting.takeFirst();
            if (!handOver(socket, next))
                writeReply(socket, next, m_handler(next.request));
        }
    }

    // The answer written without the library's responder, which lives only as long as the
    // request it was made for.
    static void writeReply(QTcpSocket* socket, const Arrival& arrival, const HttpReply& reply) {
        if (reply.stream) {
            startStream(socket, reply);
            qCInfo(lcServer).noquote() << arrival.request.method << arrival.request.path
                                       << reply.status << "stream" << arrival.request.peer;
            return;
        }
        // E.g. status 404 with a 9-byte body gives "HTTP/1.1 404 Not Found", the content type,
        // "Content-Length: 9", an empty line and the body.
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                      ReasonPhrase(reply.status) + "\r\nContent-Type: " + reply.contentType +
                      "\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                      (arrival.close ? "\r\nConnection: close" : "") + "\r\n\r\n" + reply.body);
        if (arrival.close)
            socket->disconnectFromHost();
        logAnswer(arrival, reply);
    }

    static void startStream(QTcpSocket* socket, const HttpReply& reply) {
        QIODevice* stream = reply.stream;
        // Parented to the socket, the stream is deleted with it.
        stream->setParent(socket);
        // No Content-Length: the body ends only when the connection closes.
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) +
                      " OK\r\nContent-Type: " + reply.contentType +
                      "\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n");
        QPointer<QTcpSocket> guard(socket);
        const auto pump = [guard, stream] {
            if (!guard)
                return;
            const QByteArray data = stream->readAll();
            // A client with more than 1 MiB still unsent is aborted, and the bytes just read are
            // dropped.
            if (guard->bytesToWrite() > kMaxStreamBacklog) {
                guard->abort();
                return;
            }
            guard->write(data);
        };
        QObject::connect(stream, &QIODevice::readyRead, socket, pump);
        // Closing the stream when the client leaves stops it producing data for nobody.
        QObject::connect(socket, &QTcpSocket::disconnected, stream, [stream] { stream->close(); });
        // Sends whatever the stream already holds, which no readyRead would announce.
        pump();
    }

    Handler m_handler;
    QHash<QTcpSocket*, Connection> m_connections;
};

HttpFrontEnd::HttpFrontEnd(Handler handler, QObject* parent)
    : QObject(parent), m_server(std::make_unique<Server>(std::move(handler))),
      m_book(std::make_shared<ConnectionBook>()) {}

HttpFrontEnd::~HttpFrontEnd() = default;

bool HttpFrontEnd::useTls(const QString& certificateFile, const QString& keyFile, QString* error) {
    QFile certFile(certificateFile);
    QFile keyFileHandle(keyFile);
    // Both files must open, or neither is used.
    if (!certFile.open(QIODevice::ReadOnly) || !keyFileHandle.open(QIODevice::ReadOnly)) {
        *error = "cannot read the certificate or the key";
        return false;
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certFile.readAll());
    const QByteArray keyBytes = keyFileHandle.readAll();
    // QSslKey reads PEM by default; an RSA key is tried first, then an elliptic-curve one.
    QSslKey key(keyBytes, QSsl::Rsa);
    if (key.isNull())
        key = QSslKey(keyBytes, QSsl::Ec);
    if (chain.isEmpty() || key.isNull()) {
        *error = "the certificate or the key is not in PEM form";
        return false;
    }
    // Starts from the default configuration so its protocol and cipher settings stay, with only
    // the chain and key replaced.
    m_tls = QSslConfiguration::defaultConfiguration();
    m_tls.setLocalCertificateChain(chain);
    m_tls.setPrivateKey(key);
    m_useTls = true;
    return true;
}

void HttpFrontEnd::setOffload(Offload offload) {
    m_server->offload = std::move(offload);
}

bool HttpFrontEnd::listen(const QHostAddress& address, quint16 port, QString* error) {
    QTcpServer* listener = nullptr;
    if (m_useTls) {
        // Parented to the server, the listener is deleted with it.
        auto* secure = new QSslServer(m_server.get());
        secure->setSslConfiguration(m_tls);
        // Over TLS the guard is attached when the handshake starts; a refused socket is aborted
        // without a 503, since nothing plaintext can be sent on it.
        connect(secure, &QSslServer::startedEncryptionHandshake, secure,
                [book = m_book, deadlines = m_deadlines](QSslSocket* socket) {
                    if (!ConnectionGuard::attach(socket, book, deadlines)) {
                        socket->abort();
                        socket->deleteLater();
                    }
                });
        listener = secure;
    } else {
        listener = new GuardedTcpServer(m_book, m_deadlines, m_server.get());
    }
    // Connected before listening, so an accept error from the first connection on is retried.
    KeepAccepting(listener);
    if (!listener->listen(address, port)) {
        *error = QString("cannot listen on %1:%2: %3")
                     .arg(address.toString())
                     .arg(port)
                     .arg(listener->errorString());
        // The listener was never bound to the server, so it is deleted here rather than left to
        // its parent.
        delete listener;
        return false;
    }
    // From here the library takes the listener's pending connections.
    m_server->bind(listener);
    return true;
}

quint16 HttpFrontEnd::port() const {
    const auto servers = m_server->servers();
    // 0 until a listen() succeeds; after listening on port 0, the port the system chose.
    return servers.isEmpty() ? 0 : servers.first()->serverPort();
}

} // namespace varko
