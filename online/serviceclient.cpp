/*
 * Runs the service requests strictly one after another. enqueue appends a request and starts it
 * only when none is in flight; startNext sends the front one and arms the timers. onProgress and
 * onTimeout may abort it, recording the reason in m_abortedFor. onFinished sorts the reply into
 * success or a ServiceError, and finish hands it to the callback before starting the next.
 * m_current and m_reply describe the single request in flight, and every slot checks that the
 * signal comes from that reply.
 */
#include "serviceclient.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>

#include <algorithm>

namespace varko {

ServiceClient::ServiceClient(QObject* parent) : QObject(parent) {
    // A coarse timer may fire 5 % early; a time-out should not.
    for (QTimer* timer : {&m_limit, &m_idle}) {
        // Both timers are single-shot and share onTimeout, so whichever fires first aborts the
        // reply.
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_limit, &QTimer::timeout, this, &ServiceClient::onTimeout);
    connect(&m_idle, &QTimer::timeout, this, &ServiceClient::onTimeout);
}

ServiceClient::~ServiceClient() {
    if (m_reply) {
        // Nobody is left to hear the result.
        disconnect(m_reply, nullptr, this, nullptr);
        // The reply is disconnected first, so the finished signal that abort emits never reaches a
        // client being destroyed.
        m_reply->abort();
        m_reply->deleteLater();
    }
}

ServiceClient::Request ServiceClient::makeRequest(const QByteArray& method, const QUrl& url,
                                                  QObject* owner, Callback done) {
    Request request;
    request.method = method;
    request.url = url;
    // hasOwner is kept apart from the QPointer because the pointer turns null once the owner dies;
    // without the flag a dead owner could not be told from a request that never had one.
    request.hasOwner = owner != nullptr;
    request.owner = owner;
    request.done = std::move(done);
    return request;
}

void ServiceClient::post(const QUrl& endpoint, BodyStyle style, const FormFields& fields,
                         QObject* owner, Callback done, std::chrono::milliseconds readTimeout) {
    Request request = makeRequest("POST", endpoint, owner, std::move(done));
    const bool text = style == BodyStyle::TextForm;
    request.body = text ? BuildTextForm(fields) : BuildFormList(fields);
    request.contentType = text ? kTextFormContentType : kFormListContentType;
    request.readTimeout = readTimeout;
    enqueue(std::move(request));
}

void ServiceClient::postMultipart(const QUrl& endpoint, const FormFields& parts, QObject* owner,
                                  Callback done) {
    // The boundary must not occur in any part; a JPEG can hold any bytes.
    QByteArray boundary;
    const auto clashes = [&parts](const QByteArray& b) {
        return std::any_of(parts.begin(), parts.end(),
                           [&b](const auto& part) { return part.second.contains(b); });
    };
    do {
        // A random base-36 number behind a fixed prefix, drawn again until no part contains it.
        boundary = "varko" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    } while (clashes(boundary));
    Request request = makeRequest("POST", endpoint, owner, std::move(done));
    request.body = BuildMultipart(parts, boundary);
    request.contentType = MultipartContentType(boundary);
    enqueue(std::move(request));
}

void ServiceClient::get(const QUrl& url, QObject* owner, Callback done) {
    enqueue(makeRequest("GET", url, owner, std::move(done)));
}

void ServiceClient::fetchDirectory(const QUrl& directoryAddress, QObject* owner, Callback done) {
    Request request = makeRequest("GET", directoryAddress, owner, std::move(done));
    // Only the directory fetch treats an empty 2xx body as a failure.
    request.emptyFails = true;
    enqueue(std::move(request));
}

void ServiceClient::cancel(const QObject* owner) {
    // A null owner matches every request. The request in flight is not aborted; only its callback
    // is dropped.
    const auto matches = [owner](const Request& r) { return !owner || r.owner == owner; };
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(), matches), m_queue.end());
    if (m_reply && matches(m_current))
        m_current.done = nullptr;
}

bool ServiceClient::busy() const {
    return m_reply != nullptr || !m_queue.empty();
}

void ServiceClient::enqueue(Request request) {
    m_queue.push_back(std::move(request));
    // While a reply is in flight, finish starts the next request once it is done.
    if (!m_reply)
        startNext();
}

void ServiceClient::startNext() {
    // Requests whose owner went away while they waited are not sent at all.
    while (!m_queue.empty() && m_queue.front().hasOwner && !m_queue.front().owner)
        m_queue.pop_front();
    if (m_queue.empty())
        return;
    m_current = std::move(m_queue.front());
    m_queue.pop_front();

    QNetworkRequest request(m_current.url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kServiceUserAgent));
    request.setRawHeader("Accept", "text/html, */*");
    // Only POST carries a body and a content type; every other method is sent as a GET.
    if (m_current.method == "POST") {
        request.setHeader(QNetworkRequest::ContentTypeHeader, m_current.contentType);
        m_reply = m_network.post(request, m_current.body);
    } else {
        m_reply = m_network.get(request);
    }
    // The abort reason is reset per request; the overall limit counts from sending, and the idle
    // timer runs only when a read time-out was asked for.
    m_abortedFor = ServiceError::None;
    m_limit.start(kRequestLimit);
    if (m_current.readTimeout.count() > 0)
        m_idle.start(m_current.readTimeout);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &ServiceClient::onProgress);
    connect(m_reply, &QNetworkReply::finished, this, &ServiceClient::onFinished);
}

void ServiceClient::onTimeout() {
    if (!m_reply)
        return;
    // The reason is set before abort because abort emits finished at once, and onFinished reads
    // it.
    m_abortedFor = ServiceError::TimedOut;
    m_reply->abort(); // emits finished
}

void ServiceClient::onProgress(qint64 received) {
    if (!m_reply || sender() != m_reply)
        return;
    // A read time-out counts from the last data that arrived.
    if (m_idle.isActive())
        m_idle.start();
    // `received` is the total so far, so the abort comes as soon as the reply passes
    // kMaxReplyBytes.
    if (received > kMaxReplyBytes) {
        m_abortedFor = ServiceError::TooLarge;
        m_reply->abort();
    }
}

void ServiceClient::onFinished() {
    QNetworkReply* reply = m_reply;
    if (!reply || sender() != reply)
        return;
    m_limit.stop();
    m_idle.stop();
    ServiceReply result;
    if (reply->isOpen() && m_abortedFor == ServiceError::None) // an aborted reply is closed
        result.body = reply->readAll();
    // Status 0 means no HTTP response was received at all.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The order sets precedence: abort reason, then a non-2xx status (a 404 keeps its body with
    // HttpStatus), then a network error or missing status, then an empty body where one is
    // required.
    if (m_abortedFor != ServiceError::None)
        result.error = m_abortedFor;
    else if (status != 0 && (status < 200 || status > 299))
        result.error = ServiceError::HttpStatus;
    else if (reply->error() != QNetworkReply::NoError || status == 0)
        result.error = ServiceError::Network;
    else if (m_current.emptyFails && result.body.isEmpty())
        result.error = ServiceError::HttpStatus;
    result.ok = result.error == ServiceError::None;
    reply->deleteLater();
    // m_reply is cleared before the callback, so a request made inside it starts at once through
    // enqueue.
    m_reply = nullptr;
    finish(std::move(result));
}

void ServiceClient::finish(ServiceReply reply) {
    // m_current is emptied before the callback runs, so a request the callback starts can take its
    // place.
    Request done = std::move(m_current);
    m_current = Request{};
    QPointer<ServiceClient> self(this);
    // No callback when cancel cleared it or when the owner has been destroyed.
    if (done.done && (!done.hasOwner || done.owner))
        done.done(reply);
    // The callback may have closed the window that owns this client.
    if (self && !m_reply)
        startNext();
}

} // namespace varko
