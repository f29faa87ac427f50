#include "varkoserver.h"

#include "photos.h"
#include "servicecipher.h"
#include "servicedirectory.h"
#include "settingsstore.h"

namespace varko {

namespace {

using DirectoryEntry = QPair<QByteArray, QList<QByteArray>>;

HttpReply TextReply(const QByteArray& body, int status = 200) {
    HttpReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

} // namespace

VarkoServer::VarkoServer(Storage& storage, const QString& dataDir, const QString& publicUrl,
                         ServerHooks hooks, RateLimiter& signIns, QObject* parent)
    : QObject(parent), m_context{storage, signIns, dataDir}, m_publicUrl(publicUrl),
      m_hooks(std::move(hooks)), m_accounts(m_context), m_qels(m_context), m_records(m_context),
      m_stats(m_context) {}

QByteArray VarkoServer::directory() {
    Storage& db = m_context.storage;
    const QByteArray base = m_publicUrl.toUtf8();
    const auto account = [&](const char* path) {
        return ServiceEncipher(base + path, kCipherKeyAccount);
    };
    QList<DirectoryEntry> entries{
        {kDirAccount, {account("/acc")}},
        {kDirStats, {account("/stat")}},
        {kDirWorldTables, {account("/wt")}},
        {kDirTournament, {ServiceEncipher(base + "/tour", kCipherKeyTournament)}},
        {kDirAvatars, {account("/avatars/")}},
        {kDirNewsPage, {ServiceEncipher(base + "/news", kCipherKeyNews)}},
        {kDirGamesList, {base + "/games"}},
        {kDirMusicList, {base + "/music/list"}},
        {kDirRadioList, {base + "/downloads/progr/cards/QelRadio.rad"}},
    };
    if (SettingIsOn(db, kSettingTopTenPaused))
        entries.append(DirectoryEntry{kDirTopTenPause, {"1"}});
    if (SettingIsOn(db, kSettingChatPaused))
        entries.append(DirectoryEntry{kDirChatPause, {"1"}});
    const QStringList news = ReadSetting(db, kSettingNews).split('\n');
    if (news.size() == 3)
        entries.append(
            DirectoryEntry{kDirNews, {"Y", news[0].toUtf8(), news[1].toUtf8(), news[2].toUtf8()}});
    else
        entries.append(DirectoryEntry{kDirNews, {"N"}});
    const QStringList support = ReadSetting(db, kSettingSupport).split('\n', Qt::SkipEmptyParts);
    if (!support.isEmpty()) {
        QList<QByteArray> values;
        for (const QString& value : support)
            values.append(value.toUtf8());
        entries.append(DirectoryEntry{kDirSupport, values});
    }
    const QString refill = ReadSetting(db, kSettingRefill);
    if (!refill.isEmpty())
        entries.append(DirectoryEntry{kDirRefill, {refill.toUtf8()}});
    const QString download = ReadSetting(db, kSettingDownload);
    if (!download.isEmpty())
        entries.append(DirectoryEntry{kDirDownload, {download.toUtf8()}});
    return BuildDirectory(entries);
}

HttpReply VarkoServer::handle(const HttpRequest& request) {
    Storage& db = m_context.storage;
    db.recoverIfLost();
    db.startRequest();
    HttpReply reply = answer(request);
    db.releaseStatements();
    // After a restart of the database the old connection fails at once; a request of which
    // nothing was done is answered again on the new one instead of failing.
    if (db.reconnectToRetry()) {
        reply = answer(request);
        db.releaseStatements();
    }
    return reply;
}

HttpReply VarkoServer::answer(const HttpRequest& request) {
    if (request.method == "POST")
        return post(request);
    if (request.method != "GET")
        return TextReply("", 405);
    // The address this client is seen from, for the program's "own addresses" and the
    // tournament's one-address check.
    if (request.path == "/get_ip.php") {
        QString peer = request.peer;
        if (peer.startsWith(QLatin1String("::ffff:")))
            peer = peer.mid(7);
        HttpReply reply = TextReply(peer.toUtf8());
        reply.contentType = "text/plain; charset=utf-8";
        return reply;
    }
    if (request.path == "/directory") {
        HttpReply reply = TextReply(directory());
        reply.contentType = "text/plain; charset=utf-8";
        return reply;
    }
    if (request.path.startsWith("/radio/") && m_hooks.radio) {
        QIODevice* stream = m_hooks.radio(m_context.dataDir, request.path.mid(7).toUtf8(), nullptr);
        if (!stream)
            return TextReply("", 404);
        HttpReply reply;
        reply.contentType = "audio/mpeg";
        reply.stream = stream;
        return reply;
    }
    if (m_hooks.content) {
        if (auto reply = m_hooks.content(m_context.dataDir, request.path))
            return *reply;
    }
    return TextReply("", 404);
}

HttpReply VarkoServer::post(const HttpRequest& request) {
    const bool multipart = request.contentType.toLower().startsWith("multipart/form-data");
    const qsizetype cap = multipart && request.path == "/acc" ? kMaxPhotoBody : kMaxFormBody;
    if (request.body.size() > cap)
        return TextReply("no", 413);
    if (multipart) {
        if (request.path != "/acc")
            return TextReply("no", 415);
        return TextReply(m_qels.uploadPhoto(ParseMultipart(request.contentType, request.body),
                                            request.peer, request.fittedPhoto));
    }
    // Both body styles read alike; the endpoint and the label fields say what is asked.
    const FormFields fields = ParseFormBody(request.body);
    if (request.path == "/acc") {
        QByteArray reply;
        if (m_qels.handle(fields, request.peer, &reply))
            return TextReply(reply);
        return TextReply(m_accounts.handle(fields, request.peer));
    }
    if (request.path == "/stat")
        return TextReply(m_stats.handle(fields));
    if (request.path == "/wt")
        return TextReply(m_records.handle(fields, request.peer));
    if (request.path == "/tour")
        return TextReply(m_hooks.tournament ? m_hooks.tournament(fields, request.peer) : "no");
    return TextReply("", 404);
}

} // namespace varko
