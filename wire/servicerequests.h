#pragma once
// The catalogue of service requests: for each, the endpoint it goes to, its body style and fields,
// and the reading of its reply into the account records. Plain functions over bytes; the typed
// calls of ServiceCalls send them.

#include "accountrecords.h"
#include "formfields.h"

#include <optional>

namespace varko {

enum class ServiceEndpoint { Account, WorldTables, Stats, Tournament };

struct ServiceRequest {
    ServiceEndpoint to = ServiceEndpoint::Account;
    BodyStyle style = BodyStyle::TextForm;
    FormFields fields;
    bool readTimeout = false; // the reads of tables and statistics give up after 3 s of silence
};

// Accounts. Every change to an account carries the password right after the nick.
ServiceRequest CreateAccountRequest(const TQelUser& user);
ServiceRequest ReadAccountRequest(const QByteArray& nick, const QByteArray& pw);
ServiceRequest ReadGameStatsRequest(const QByteArray& nick, const QByteArray& pw);
ServiceRequest SaveGameStatsRequest(const QByteArray& nick, const QByteArray& pw,
                                    const TQelGame& game);
ServiceRequest ReadRatingPlaceRequest(double rating);
ServiceRequest ReadMemberCountRequest();
ServiceRequest ReadTopTenRequest();
ServiceRequest ReadBalanceRequest(const QByteArray& nick);
ServiceRequest SaveBalanceRequest(const QByteArray& nick, const QByteArray& pw, qint64 amount);
ServiceRequest TransferQelsRequest(const QByteArray& nick, const QByteArray& pw,
                                   const QByteArray& to, qint64 amount);
ServiceRequest ReadProfileRequest(const QByteArray& nick);
ServiceRequest SaveProfileRequest(const QByteArray& nick, const QByteArray& pw,
                                  const TInfo14& info);
// The parts of the photo upload, in order.
FormFields UploadPhotoParts(const QByteArray& nick, const QByteArray& pw, const QByteArray& jpeg);

// World tables.
ServiceRequest ReadGameRecordsRequest(qint64 gid);
ServiceRequest ReadGameRecordsForRequest(qint64 gid, const QByteArray& nick,
                                         const QByteArray& city);
// `pw` is sent for the account table (game id 1103) only; `r7` is the sender's sex.
ServiceRequest PostGameRecordRequest(qint64 gid, const QByteArray& nick, const QByteArray& pw,
                                     const QByteArray& city, const QByteArray& country,
                                     qint64 score, const QByteArray& r9, const QByteArray& r10,
                                     const QByteArray& r7 = "");
ServiceRequest ReadRecordCountRequest(qint64 gid);
inline constexpr qint64 kAccountTableGameId = 1103;

// World statistics.
ServiceRequest ReadWorldStatsRequest(qint64 gid);
ServiceRequest PostStartRequest(qint64 gid, bool unique);
ServiceRequest PostLikeRequest(qint64 gid, const QByteArray& nick);
ServiceRequest PostGameStatsRequest(qint64 gid, const std::array<qint64, 12>& sums);

// Replies. A reader that fills a record starts from the record's defaults for that request.

// 0 created, 1 the nick is taken ("is" wins over "ok"), 2 anything else.
int ReadCreateAccountReply(const QByteArray& reply);
// Fills Nick and Pw with what was sent and the rest from the reply; false on "no" before the data.
bool ReadAccountReply(const QByteArray& reply, const QByteArray& nick, const QByteArray& pw,
                      TQelUser& user);
// A reply without data leaves the defaults and still counts as read; a bad number fails.
bool ReadGameStatsReply(const QByteArray& reply, TQelGame& game);
// Place, member count, record post: the number after the last '$', or nothing.
std::optional<qint64> ReadNumberReply(const QByteArray& reply);
TopTenRows ReadTopTenReply(const QByteArray& reply);
std::optional<qint64> ReadBalanceReply(const QByteArray& reply);
// Fills the profile unless "no" stands before the data; false then.
bool ReadProfileReply(const QByteArray& reply, TInfo14& info);
// Saves: "ok" somewhere in the reply.
bool ReadOkReply(const QByteArray& reply);

// NoConnect: the server did not answer (never a reading of a reply).
enum class TransferResult { Done, NoSuchMember, Refused, NoConnect };
// Done with the balance left, "is": the recipient does not exist, anything else refused.
TransferResult ReadTransferReply(const QByteArray& reply, qint64* balance);

std::array<TQelRecord, 10> ReadGameRecordsReply(const QByteArray& reply, qint64 gid);
// False when a number does not parse; the values up to there are kept.
bool ReadWorldStatsReply(const QByteArray& reply, TQelStat& stat);

// The game report of a finished game: result r of the user, game number kon.
enum class ReportedGame {
    AgainstComputer,
    NetworkHost,
    NetworkGuest,
    TournamentFirstSeat,
    TournamentOtherSeat
};
std::array<qint64, 12> GameReport(ReportedGame game, qint64 result, qint64 kon);

} // namespace varko
