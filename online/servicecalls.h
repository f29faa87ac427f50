#pragma once
// The requests of the catalogue as typed calls: each sends its request through the one
// ServiceClient to the endpoint in force and hands the read reply to its callback. A failed
// request reads like the catalogue says (false, -1, nothing). `owner` is the window or object
// that asked; once it is gone its callbacks are not called.

#include "accountrecords.h"
#include "serviceclient.h"
#include "serviceendpoints.h"
#include "servicerequests.h"
#include "tourrequests.h"

#include <QImage>

#include <functional>
#include <optional>

namespace varko {

template <typename T> struct ServiceRead {
    bool ok = false;
    T value{};
};

class ServiceCalls {
  public:
    template <typename T> using Done = std::function<void(T)>;

    ServiceCalls(ServiceClient& client, const ServiceEndpoints& endpoints)
        : m_client(client), m_endpoints(endpoints) {}

    ServiceClient& client() { return m_client; }
    const ServiceEndpoints& endpoints() const { return m_endpoints; }

    // Any request of the catalogue: ok is false when the server did not answer.
    void send(const ServiceRequest& request, QObject* owner, Done<ServiceReply> done);

    void createAccount(const TQelUser& user, QObject* owner, Done<int> done);
    void readAccount(const QByteArray& nick, const QByteArray& pw, QObject* owner,
                     Done<ServiceRead<TQelUser>> done);
    // Fields the reply does not carry keep their values from `game`.
    void readGameStats(const QByteArray& nick, const QByteArray& pw, const TQelGame& game,
                       QObject* owner, Done<ServiceRead<TQelGame>> done);
    void saveGameStats(const QByteArray& nick, const QByteArray& pw, const TQelGame& game,
                       QObject* owner, Done<bool> done);
    void readRatingPlace(double rating, QObject* owner, Done<qint64> done);
    void readMemberCount(QObject* owner, Done<qint64> done);
    void readTopTen(QObject* owner, Done<ServiceRead<TopTenRows>> done);
    void readBalance(const QByteArray& nick, QObject* owner, Done<std::optional<qint64>> done);
    // The new balance comes with Done.
    void transferQels(const QByteArray& nick, const QByteArray& pw, const QByteArray& to,
                      qint64 amount, QObject* owner, Done<std::pair<TransferResult, qint64>> done);
    void readProfile(const QByteArray& nick, QObject* owner, Done<ServiceRead<TInfo14>> done);
    void saveProfile(const QByteArray& nick, const QByteArray& pw, const TInfo14& info,
                     QObject* owner, Done<bool> done);
    void uploadPhoto(const QByteArray& nick, const QByteArray& pw, const QByteArray& jpeg,
                     QObject* owner, Done<bool> done);
    // The photo at 200 x 250; a null image when there is none or it is not a whole JPEG within
    // the limits of DecodePhoto.
    void downloadAvatar(const QByteArray& nick, QObject* owner, Done<QImage> done);
    void readGameRecords(qint64 gid, QObject* owner,
                         Done<ServiceRead<std::array<TQelRecord, 10>>> done);
    void readGameRecordsFor(qint64 gid, const QByteArray& nick, const QByteArray& city,
                            QObject* owner, Done<ServiceRead<std::array<TQelRecord, 10>>> done);
    // The row's place, or -1.
    void postGameRecord(const ServiceRequest& request, QObject* owner, Done<qint64> done);
    // 0 when the count could not be read.
    void readRecordCount(qint64 gid, QObject* owner, Done<qint64> done);
    // A plain GET of a document (news, the list of games); nothing when it did not answer.
    void fetchDocument(const QUrl& url, QObject* owner, Done<std::optional<QByteArray>> done);
    void readWorldStats(qint64 gid, QObject* owner, Done<ServiceRead<TQelStat>> done);
    // The statistics posts: whether the service said "ok".
    void postStatistics(const ServiceRequest& request, QObject* owner, Done<bool> done);
    // The tournament lobby. `can` as for TakeSeatRequest; takeSeat gives 0 done, 2 the seat is
    // occupied, 1 refused or no answer.
    void readTourTables(QObject* owner, Done<ServiceRead<TourTables>> done);
    void takeSeat(int table, int seat, char can, const TQelClient& client, const QByteArray& pw,
                  QObject* owner, Done<int> done);
    void readSeatClient(int table, int seat, QObject* owner, Done<ServiceRead<TQelClient>> done);
    void readServerInfo(QObject* owner, Done<ServiceRead<TourServerInfo>> done);
    void readTourRating(const QByteArray& nick, QObject* owner,
                        Done<ServiceRead<TourFigures>> done);
    void readTourTopTen(TourRanking order, QObject* owner,
                        Done<ServiceRead<std::array<TQelRecord, 10>>> done);
    void readTourPlace(TourRanking order, qint64 value, QObject* owner, Done<qint64> done);
    // The directory's text, or nothing when it did not answer.
    void fetchDirectory(QObject* owner, Done<std::optional<QByteArray>> done);

  private:
    QUrl urlOf(ServiceEndpoint to) const;

    ServiceClient& m_client;
    const ServiceEndpoints& m_endpoints;
};

} // namespace varko
