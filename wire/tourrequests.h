#pragma once
// The lobby of the online tournament: its records, the bodies of its requests and the reading of
// their replies. Plain functions over bytes; the typed calls of ServiceCalls send them.

#include "accountrecords.h"
#include "servicerequests.h"

#include <array>
#include <optional>

namespace varko {

// The game number the tournament requests carry (not the shifted id of the world tables).
inline constexpr qint64 kTourGameNumber = 83;
inline constexpr int kTourTables = 10;

// A tournament player.
struct TQelClient {
    QByteArray Nick;
    qint64 Score = 0, Kon = 0, Rating = 0;
    QByteArray Country, City;
    char Sex = 'M';
    QByteArray IP;
};

// One two-seat table: the table's game host, port and state, and who sits on seat 1 and 2.
struct TQelTable {
    QByteArray IP = "0.0.0.0";
    qint64 Port = 0;
    QByteArray Free = "X";
    qint64 R1 = 0;
    QByteArray R2 = "X";
    std::array<TQelClient, 2> Seat{EmptySeat(), EmptySeat()};

    static TQelClient EmptySeat() { return {"X", 0, 0, 0, "X", "X", 'M', "X"}; }
    // A seat whose nick is "X" is free.
    bool seatFree(int seat) const { return Seat[std::size_t(seat - 1)].Nick == "X"; }
};
using TourTables = std::array<TQelTable, kTourTables>;

// The order of the tournament rankings.
enum class TourRanking : char { Score = 's', Rating = 'r', Games = 'k' };
// The local player's value for that order.
qint64 RankingValue(const TQelClient& client, TourRanking order);

// What a seat holder sends when it leaves: every text "X", numbers 0, Sex "X".
TQelClient EmptyTourClient();

// `can`: 1 to take the seat, 2 to leave it, 0 to give it up after a failure.
ServiceRequest ReadTourTablesRequest();
ServiceRequest TakeSeatRequest(int table, int seat, char can, const TQelClient& client,
                               const QByteArray& pw);
ServiceRequest ReadSeatClientRequest(int table, int seat);
ServiceRequest ReadServerInfoRequest();
ServiceRequest ReadTourRatingRequest(const QByteArray& nick);
ServiceRequest ReadTourTopTenRequest(TourRanking order);
ServiceRequest ReadTourPlaceRequest(TourRanking order, qint64 value);

// Rows the reply does not carry keep their defaults.
TourTables ReadTourTablesReply(const QByteArray& reply);
// 0 taken or left, 2 the seat is occupied ("is" wins over "ok"), 1 anything else.
int ReadTakeSeatReply(const QByteArray& reply);
TQelClient ReadSeatClientReply(const QByteArray& reply);

struct TourServerInfo {
    char state = 'X'; // 'Y': the server is on
    QByteArray text;  // the welcome text, '_' standing for blanks
};
TourServerInfo ReadServerInfoReply(const QByteArray& reply);

// Score, Kon, Rating; the result is Score, -1 when the reply carries none.
struct TourFigures {
    qint64 score = -1, kon = 0, rating = 0;
};
TourFigures ReadTourRatingReply(const QByteArray& reply);
std::array<TQelRecord, 10> ReadTourTopTenReply(const QByteArray& reply);
// -1 when the reply names no place.
qint64 ReadTourPlaceReply(const QByteArray& reply);

} // namespace varko
