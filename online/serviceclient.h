#pragma once
// The one HTTP client of the online services. Requests run asynchronously on the caller's thread,
// strictly one at a time in the order they were asked for, so that a flow of requests sees its
// replies in order and the window keeps answering while it waits. The client never shows anything:
// every caller gets a reply with a success flag and decides itself what to tell the player.

#include "formfields.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>

class QNetworkReply;

namespace varko {

// The value every request carries as its user agent: the services' access marker.
inline constexpr char kServiceUserAgent[] = "DiviZizazUzov";

// The text form goes out as a form; the form list keeps the client's default content type.
inline constexpr char kTextFormContentType[] = "application/x-www-form-urlencoded";
inline constexpr char kFormListContentType[] = "text/html";

// The reads of tables and statistics give up when the server has sent nothing for 3 s; every
// request gives up 10 s after it was sent, so that a server trickling bytes cannot hold the queue.
inline constexpr std::chrono::milliseconds kReadTimeout{3000};
inline constexpr std::chrono::milliseconds kRequestLimit{10000};
// Replies are short texts, a directory or a photo; anything longer is not what was asked for.
inline constexpr qint64 kMaxReplyBytes = 8 * 1024 * 1024;

enum class ServiceError {
    None,
    Network,    // no connection, refused, cut, or the address is not an http(s) one
    TimedOut,   // nothing (more) arrived within the request's time-out
    HttpStatus, // a status outside 2xx, or nothing where a document was expected
    TooLarge,   // the reply grew past kMaxReplyBytes
};

struct ServiceReply {
    bool ok = false;
    QByteArray body; // the reply's bytes as they came, also on an error status
    ServiceError error = ServiceError::None;
};

class ServiceClient : public QObject {
    Q_OBJECT
  public:
    using Callback = std::function<void(const ServiceReply&)>;

    explicit ServiceClient(QObject* parent = nullptr);
    ~ServiceClient() override;

    // POSTs the fields in the given body style. `owner` (may be null) is the window or object
    // that asked: once it is destroyed, or cancel(owner) was called, `done` is never called.
    // With kReadTimeout the request also gives up after that long without data.
    void post(const QUrl& endpoint, BodyStyle style, const FormFields& fields, QObject* owner,
              Callback done, std::chrono::milliseconds readTimeout = {});
    // POSTs the parts as multipart/form-data (the photo upload).
    void postMultipart(const QUrl& endpoint, const FormFields& parts, QObject* owner,
                       Callback done);
    // A plain GET (photos, documents).
    void get(const QUrl& url, QObject* owner, Callback done);
    // GETs the service directory; the document is the reply's body, read with the functions of
    // servicedirectory.h. Fails when the server answered with nothing.
    void fetchDirectory(const QUrl& directoryAddress, QObject* owner, Callback done);

    // Drops the owner's requests that were not yet sent, and its request in flight gets no
    // callback; with no owner, every request's. A request already sent still runs to its end,
    // since the server may already have acted on it.
    void cancel(const QObject* owner = nullptr);

    // True while a request is in flight or waiting.
    bool busy() const;
    int waiting() const { return int(m_queue.size()); }

  private:
    struct Request {
        QByteArray method;
        QUrl url;
        QByteArray body;
        QByteArray contentType;
        std::chrono::milliseconds readTimeout{};
        bool hasOwner = false;
        QPointer<QObject> owner;
        Callback done;
        bool emptyFails = false; // an empty 2xx body is a failure
    };

    static Request makeRequest(const QByteArray& method, const QUrl& url, QObject* owner,
                               Callback done);
    void enqueue(Request request);
    void startNext();
    void finish(ServiceReply reply);
    void onTimeout();
    void onProgress(qint64 received);
    void onFinished();

    QNetworkAccessManager m_network;
    std::deque<Request> m_queue;
    Request m_current;
    QNetworkReply* m_reply = nullptr;
    QTimer m_limit;
    QTimer m_idle;
    ServiceError m_abortedFor = ServiceError::None;
};

} // namespace varko
