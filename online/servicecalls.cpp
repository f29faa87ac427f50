/*
 * Turns each catalogue request into a typed call: the request is built from its arguments, passed
 * through send (which picks the endpoint with urlOf and the read time-out), and the reply's body
 * is read by its parser into the value the callback gets. When the server did not answer, each
 * call hands over a fixed failure value instead. The photo upload, the avatar, plain documents and
 * the directory go straight to the client, bypassing send. Every callback captures by value
 * whatever its parser still needs, since it runs after the caller has returned.
 */
#include "servicecalls.h"

#include "photodecode.h"
#include "replyparsers.h"

namespace varko {

// Account, and any value not listed in the switch, falls through to the account endpoint.
QUrl ServiceCalls::urlOf(ServiceEndpoint to) const {
    switch (to) {
    case ServiceEndpoint::WorldTables:
        return m_endpoints.worldTables;
    case ServiceEndpoint::Stats:
        return m_endpoints.stats;
    case ServiceEndpoint::Tournament:
        return m_endpoints.tournament;
    case ServiceEndpoint::Account:
        break;
    }
    return m_endpoints.account;
}

// A request that wants the read time-out gets kReadTimeout; otherwise a zero duration, which the
// client takes as no idle limit, so only the overall request limit applies.
void ServiceCalls::send(const ServiceRequest& request, QObject* owner, Done<ServiceReply> done) {
    m_client.post(urlOf(request.to), request.style, request.fields, owner, std::move(done),
                  request.readTimeout ? kReadTimeout : std::chrono::milliseconds{});
}

void ServiceCalls::createAccount(const TQelUser& user, QObject* owner, Done<int> done) {
    // No answer reads as 2; otherwise the parser's code is passed on.
    send(CreateAccountRequest(user), owner,
         [done](const ServiceReply& r) { done(r.ok ? ReadCreateAccountReply(r.body) : 2); });
}

void ServiceCalls::readAccount(const QByteArray& nick, const QByteArray& pw, QObject* owner,
                               Done<ServiceRead<TQelUser>> done) {
    // nick and pw are copied into the callback because the parser checks the reply against them
    // after the caller's arguments are gone.
    send(ReadAccountRequest(nick, pw), owner, [done, nick, pw](const ServiceReply& r) {
        ServiceRead<TQelUser> read;
        // The parser runs even without an answer, on the text "no", so read.value holds whatever
        // it leaves for that; ok needs both a successful parse and a reply.
        read.ok = ReadAccountReply(r.ok ? r.body : QByteArray("no"), nick, pw, read.value) && r.ok;
        done(read);
    });
}

void ServiceCalls::readGameStats(const QByteArray& nick, const QByteArray& pw, const TQelGame& game,
                                 QObject* owner, Done<ServiceRead<TQelGame>> done) {
    send(ReadGameStatsRequest(nick, pw), owner, [done, game](const ServiceReply& r) {
        // The read starts from a copy of `game`, so on failure the callback gets the given game
        // unchanged with ok false.
        ServiceRead<TQelGame> read{false, game};
        if (r.ok)
            read.ok = ReadGameStatsReply(r.body, read.value);
        done(read);
    });
}

void ServiceCalls::saveGameStats(const QByteArray& nick, const QByteArray& pw, const TQelGame& game,
                                 QObject* owner, Done<bool> done) {
    // True only when the server answered and its body passes ReadOkReply.
    send(SaveGameStatsRequest(nick, pw, game), owner,
         [done](const ServiceReply& r) { done(r.ok && ReadOkReply(r.body)); });
}

void ServiceCalls::readRatingPlace(double rating, QObject* owner, Done<qint64> done) {
    // -1 both for no answer and for a body that is not a number.
    send(ReadRatingPlaceRequest(rating), owner,
         [done](const ServiceReply& r) { done(r.ok ? ReadNumberReply(r.body).value_or(-1) : -1); });
}

void ServiceCalls::readMemberCount(QObject* owner, Done<qint64> done) {
    send(ReadMemberCountRequest(), owner,
         [done](const ServiceReply& r) { done(r.ok ? ReadNumberReply(r.body).value_or(-1) : -1); });
}

void ServiceCalls::readTopTen(QObject* owner, Done<ServiceRead<TopTenRows>> done) {
    send(ReadTopTenRequest(), owner, [done](const ServiceReply& r) {
        // ok reflects only whether the server answered; the rows come from the parser, or are
        // empty without an answer.
        done({r.ok, r.ok ? ReadTopTenReply(r.body) : TopTenRows{}});
    });
}

void ServiceCalls::readBalance(const QByteArray& nick, QObject* owner,
                               Done<std::optional<qint64>> done) {
    send(ReadBalanceRequest(nick), owner,
         [done](const ServiceReply& r) { done(r.ok ? ReadBalanceReply(r.body) : std::nullopt); });
}

void ServiceCalls::transferQels(const QByteArray& nick, const QByteArray& pw, const QByteArray& to,
                                qint64 amount, QObject* owner,
                                Done<std::pair<TransferResult, qint64>> done) {
    send(TransferQelsRequest(nick, pw, to, amount), owner, [done](const ServiceReply& r) {
        // The balance stays -1 unless ReadTransferReply writes one; no answer gives NoConnect.
        qint64 balance = -1;
        const TransferResult result =
            r.ok ? ReadTransferReply(r.body, &balance) : TransferResult::NoConnect;
        done({result, balance});
    });
}

void ServiceCalls::readProfile(const QByteArray& nick, QObject* owner,
                               Done<ServiceRead<TInfo14>> done) {
    send(ReadProfileRequest(nick), owner, [done](const ServiceReply& r) {
        // Without an answer, or when parsing fails, the callback gets a default TInfo14 with ok
        // false.
        ServiceRead<TInfo14> read;
        if (r.ok)
            read.ok = ReadProfileReply(r.body, read.value);
        done(read);
    });
}

void ServiceCalls::saveProfile(const QByteArray& nick, const QByteArray& pw, const TInfo14& info,
                               QObject* owner, Done<bool> done) {
    send(SaveProfileRequest(nick, pw, info), owner,
         [done](const ServiceReply& r) { done(r.ok && ReadOkReply(r.body)); });
}

void ServiceCalls::uploadPhoto(const QByteArray& nick, const QByteArray& pw, const QByteArray& jpeg,
                               QObject* owner, Done<bool> done) {
    // Always sent to the account endpoint as multipart, without send, so it has no read time-out.
    m_client.postMultipart(m_endpoints.account, UploadPhotoParts(nick, pw, jpeg), owner,
                           [done](const ServiceReply& r) { done(r.ok && ReadOkReply(r.body)); });
}

void ServiceCalls::downloadAvatar(const QByteArray& nick, QObject* owner, Done<QImage> done) {
    // The nick is appended to avatarBase's path in percent-encoded form plus ".jpg", so its bytes
    // land in the path as escapes rather than as path syntax; TolerantMode keeps those escapes as
    // they are.
    QUrl url = m_endpoints.avatarBase;
    url.setPath(url.path() + QString::fromUtf8(nick.toPercentEncoding()) + QStringLiteral(".jpg"),
                QUrl::TolerantMode);
    // A null image when there was no answer; otherwise DecodePhoto decides.
    m_client.get(url, owner,
                 [done](const ServiceReply& r) { done(r.ok ? DecodePhoto(r.body) : QImage()); });
}

void ServiceCalls::readGameRecords(qint64 gid, QObject* owner,
                                   Done<ServiceRead<std::array<TQelRecord, 10>>> done) {
    send(ReadGameRecordsRequest(gid), owner, [done, gid](const ServiceReply& r) {
        // The parser runs on an empty body when there was no answer, so the array is whatever it
        // makes of empty input for this gid; ok is only whether the server answered.
        done({r.ok, ReadGameRecordsReply(r.ok ? r.body : QByteArray(), gid)});
    });
}

void ServiceCalls::readGameRecordsFor(qint64 gid, const QByteArray& nick, const QByteArray& city,
                                      QObject* owner,
                                      Done<ServiceRead<std::array<TQelRecord, 10>>> done) {
    send(ReadGameRecordsForRequest(gid, nick, city), owner, [done, gid](const ServiceReply& r) {
        done({r.ok, ReadGameRecordsReply(r.ok ? r.body : QByteArray(), gid)});
    });
}

void ServiceCalls::postGameRecord(const ServiceRequest& request, QObject* owner,
                                  Done<qint64> done) {
    // The place the server gives, or -1 for no answer or a body that is not a number.
    send(request, owner,
         [done](const ServiceReply& r) { done(r.ok ? ReadNumberReply(r.body).value_or(-1) : -1); });
}

void ServiceCalls::readRecordCount(qint64 gid, QObject* owner, Done<qint64> done) {
    // Unlike the other number reads, failure here gives 0, not -1.
    send(ReadRecordCountRequest(gid), owner,
         [done](const ServiceReply& r) { done(r.ok ? ReadNumberReply(r.body).value_or(0) : 0); });
}

void ServiceCalls::fetchDocument(const QUrl& url, QObject* owner,
                                 Done<std::optional<QByteArray>> done) {
    // The body is handed over as it came, also when it is empty.
    m_client.get(url, owner, [done](const ServiceReply& r) {
        done(r.ok ? std::optional<QByteArray>(r.body) : std::nullopt);
    });
}

void ServiceCalls::readWorldStats(qint64 gid, QObject* owner, Done<ServiceRead<TQelStat>> done) {
    send(ReadWorldStatsRequest(gid), owner, [done, gid](const ServiceReply& r) {
        ServiceRead<TQelStat> read;
        // GID is set before parsing so that even a failed read says which game it was for.
        read.value.GID = gid;
        if (r.ok)
            read.ok = ReadWorldStatsReply(r.body, read.value);
        done(read);
    });
}

void ServiceCalls::postStatistics(const ServiceRequest& request, QObject* owner, Done<bool> done) {
    // True only when the server answered and StatusOk accepts its body.
    send(request, owner, [done](const ServiceReply& r) { done(r.ok && StatusOk(r.body)); });
}

void ServiceCalls::fetchDirectory(QObject* owner, Done<std::optional<QByteArray>> done) {
    // The client treats an empty 2xx body here as a failure, so an empty directory also arrives as
    // nothing.
    m_client.fetchDirectory(m_endpoints.directory, owner, [done](const ServiceReply& r) {
        done(r.ok ? std::optional<QByteArray>(r.body) : std::nullopt);
    });
}

void ServiceCalls::readTourTables(QObject* owner, Done<ServiceRead<TourTables>> done) {
    send(ReadTourTablesRequest(), owner, [done](const ServiceReply& r) {
        done({r.ok, r.ok ? ReadTourTablesReply(r.body) : TourTables{}});
    });
}

void ServiceCalls::takeSeat(int table, int seat, char can, const TQelClient& client,
                            const QByteArray& pw, QObject* owner, Done<int> done) {
    // No answer reads as 1, the same as a refusal.
    send(TakeSeatRequest(table, seat, can, client, pw), owner,
         [done](const ServiceReply& r) { done(r.ok ? ReadTakeSeatReply(r.body) : 1); });
}

void ServiceCalls::readSeatClient(int table, int seat, QObject* owner,
                                  Done<ServiceRead<TQelClient>> done) {
    send(ReadSeatClientRequest(table, seat), owner, [done](const ServiceReply& r) {
        done({r.ok, r.ok ? ReadSeatClientReply(r.body) : TQelClient{}});
    });
}

void ServiceCalls::readServerInfo(QObject* owner, Done<ServiceRead<TourServerInfo>> done) {
    send(ReadServerInfoRequest(), owner, [done](const ServiceReply& r) {
        done({r.ok, r.ok ? ReadServerInfoReply(r.body) : TourServerInfo{}});
    });
}

void ServiceCalls::readTourRating(const QByteArray& nick, QObject* owner,
                                  Done<ServiceRead<TourFigures>> done) {
    send(ReadTourRatingRequest(nick), owner, [done](const ServiceReply& r) {
        const TourFigures figures = r.ok ? ReadTourRatingReply(r.body) : TourFigures{};
        // The figures are parsed whenever the server answered, but ok also needs a '$' somewhere
        // in the body.
        done({r.ok && r.body.contains('$'), figures});
    });
}

void ServiceCalls::readTourTopTen(TourRanking order, QObject* owner,
                                  Done<ServiceRead<std::array<TQelRecord, 10>>> done) {
    send(ReadTourTopTenRequest(order), owner, [done](const ServiceReply& r) {
        // Without an answer the parser runs on empty input, so the rows match what an empty reply
        // would give.
        done({r.ok, r.ok ? ReadTourTopTenReply(r.body) : ReadTourTopTenReply({})});
    });
}

void ServiceCalls::readTourPlace(TourRanking order, qint64 value, QObject* owner,
                                 Done<qint64> done) {
    // -1 when there was no answer; otherwise whatever ReadTourPlaceReply gives.
    send(ReadTourPlaceRequest(order, value), owner,
         [done](const ServiceReply& r) { done(r.ok ? ReadTourPlaceReply(r.body) : -1); });
}

} // namespace varko
