#include "librarydownload.h"

#include "libraryfiles.h"
#include "resourcecheck.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace varko {

namespace {
// A stalled server must not keep the wait cursor up for ever.
constexpr int kTransferTimeoutMs = 30000;
} // namespace

LibraryDownload::LibraryDownload(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

LibraryDownload::~LibraryDownload() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    // An unfinished QSaveFile removes its temporary file and leaves the target alone.
}

bool LibraryDownload::start(const QUrl& url, const QString& target, const QString& kind) {
    if (running())
        return false;
    m_name = kind.isEmpty() ? QFileInfo(target).fileName() : kind;
    m_bytes.clear();
    m_writeFailed = false;
    m_targetFailed = false;
    m_file = std::make_unique<QSaveFile>(target);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_file.reset();
        m_targetFailed = true;
        fail();
        return true;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &LibraryDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &LibraryDownload::onFinished);
    return true;
}

void LibraryDownload::onReadyRead() {
    const QByteArray chunk = m_reply->readAll();
    // Kept whole for the check before the file is installed; a file past the limit fails it.
    if (m_bytes.size() <= kLibraryReadLimit)
        m_bytes += chunk.left(kLibraryReadLimit + 1 - m_bytes.size());
    if (!m_writeFailed && m_file->write(chunk) != chunk.size())
        m_writeFailed = true;
}

void LibraryDownload::onFinished() {
    onReadyRead();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Only a complete, successful answer that looks like the file replaces anything on disk.
    const bool arrived = reply->error() == QNetworkReply::NoError && status >= 200 &&
                         status < 300 && LooksLikeLibrary(m_name, m_bytes);
    const bool ok = arrived && !m_writeFailed && m_file->commit();
    m_targetFailed = arrived && !ok;
    if (!ok)
        m_file->cancelWriting();
    m_file.reset();
    emit finished(ok);
}

void LibraryDownload::fail() {
    // Reported from the event loop, as a network failure would be.
    m_failing = true;
    QTimer::singleShot(0, this, [this] {
        m_failing = false;
        emit finished(false);
    });
}

} // namespace varko
