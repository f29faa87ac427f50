#pragma once
// varko-server's HTTP services behind one handler: the service directory, the account, statistics
// and world-tables endpoints, photo uploads, and the hooks to the tournament lobby and to the
// served files (news, games list, music, downloads, photos, radio streams).

#include "accountservice.h"
#include "formfields.h"
#include "httpfrontend.h"
#include "qelservice.h"
#include "ratelimiter.h"
#include "recordservice.h"
#include "servicecontext.h"
#include "statsservice.h"

#include <QObject>

#include <functional>
#include <optional>

namespace varko {

struct ServerHooks {
    // POST /tour: the tournament lobby's requests.
    std::function<QByteArray(const FormFields& fields, const QString& peerAddress)> tournament;
    // GET paths other than the directory: files of the data folder. Nothing means 404.
    std::function<std::optional<HttpReply>(const QString& dataDir, const QString& urlPath)> content;
    // GET /radio/<key>: an endless stream, or nullptr for an unknown key.
    std::function<QIODevice*(const QString& dataDir, const QByteArray& key, QObject* parent)> radio;
};

class VarkoServer : public QObject {
  public:
    // `publicUrl` is how clients reach this server ("http://host:8470"), named in the directory.
    // `signIns` is shared by every VarkoServer of the process, whatever thread it answers on.
    VarkoServer(Storage& storage, const QString& dataDir, const QString& publicUrl,
                ServerHooks hooks, RateLimiter& signIns, QObject* parent = nullptr);

    HttpReply handle(const HttpRequest& request);
    QByteArray directory();

  private:
    HttpReply answer(const HttpRequest& request);
    HttpReply post(const HttpRequest& request);

    ServiceContext m_context;
    QString m_publicUrl;
    ServerHooks m_hooks;
    AccountService m_accounts;
    QelService m_qels;
    RecordService m_records;
    StatsService m_stats;
};

// Bodies larger than these are refused unread.
inline constexpr qsizetype kMaxFormBody = 64 * 1024;
inline constexpr qsizetype kMaxPhotoBody = 100 * 1024 + 4096;

} // namespace varko
