#pragma once
// Fetches one file over HTTP into place without blocking the window: the bytes go to a temporary
// file beside the target, which replaces the target only when the whole file has arrived and
// looks right.

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

namespace varko {

class LibraryDownload : public QObject {
    Q_OBJECT
  public:
    explicit LibraryDownload(QObject* parent = nullptr);
    ~LibraryDownload() override;

    // False when one is running already; otherwise finished() follows, also when the target
    // cannot be written. The bytes must have the form of a file called `kind` (the target's
    // own name when empty), so that a library saved under another name is still checked whole.
    bool start(const QUrl& url, const QString& target, const QString& kind = {});
    bool running() const { return m_reply != nullptr || m_failing; }
    // After a failed download: true when the file came whole and sound but the target could not
    // be written, false when the file itself did not arrive so.
    bool targetFailed() const { return m_targetFailed; }

  signals:
    void finished(bool ok);

  private:
    void onReadyRead();
    void onFinished();
    void fail();

    QNetworkAccessManager* m_network;
    QNetworkReply* m_reply = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    QString m_name;
    QByteArray m_bytes;
    bool m_writeFailed = false;
    bool m_failing = false;
    bool m_targetFailed = false;
};

} // namespace varko
