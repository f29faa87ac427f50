/*
 * Builds the request bodies of the tournament lobby and reads its replies into tables, seats,
 * figures and rankings. Every request goes to the Tournament endpoint through Tour and carries
 * game number 83 as kGame. The readers split a reply with RecordList or DollarSection and copy its
 * tokens by position through the Take helpers. A missing token leaves its target as it was, so the
 * records' defaults show through a short reply.
 */
#include "tourrequests.h"

#include "replyparsers.h"

namespace varko {

namespace {

QByteArray Number(qint64 n) {
    return QByteArray::number(n);
}

const QByteArray kGame = Number(kTourGameNumber);

ServiceRequest Tour(BodyStyle style, FormFields fields) {
    return ServiceRequest{ServiceEndpoint::Tournament, style, std::move(fields), false};
}

// A number token that does not read leaves the value as it was.
void TakeNumber(const QList<QByteArray>& t, qsizetype k, qint64& value) {
    if (k < t.size())
        if (const auto n = ParseInteger(t[k]))
            value = *n;
}

void TakeText(const QList<QByteArray>& t, qsizetype k, QByteArray& value) {
    if (k < t.size())
        value = t[k];
}

// Only the first character of the token is taken. An empty or missing token keeps the sex as it
// was.
void TakeSex(const QList<QByteArray>& t, qsizetype k, char& sex) {
    if (k < t.size() && !t[k].isEmpty())
        sex = t[k][0];
}

// Eight seat tokens from `k` on: Nick, Score, Kon, Rating, Country, City, Sex, IP.
void TakeClient(const QList<QByteArray>& t, qsizetype k, TQelClient& c) {
    TakeText(t, k, c.Nick);
    TakeNumber(t, k + 1, c.Score);
    TakeNumber(t, k + 2, c.Kon);
    TakeNumber(t, k + 3, c.Rating);
    TakeText(t, k + 4, c.Country);
    TakeText(t, k + 5, c.City);
    TakeSex(t, k + 6, c.Sex);
    TakeText(t, k + 7, c.IP);
}

// The ranking's underlying char becomes one letter of a field name. For example, Rating gives "r",
// so the rating top ten is requested as "top10r83".
QByteArray Letter(TourRanking order) {
    return QByteArray(1, char(order));
}

} // namespace

qint64 RankingValue(const TQelClient& client, TourRanking order) {
    switch (order) {
    case TourRanking::Rating:
        return client.Rating;
    case TourRanking::Games:
        return client.Kon;
    case TourRanking::Score:
        break;
    }
    // Score is also the result for any value outside the three named orders, since it is the
    // fall-through after the switch.
    return client.Score;
}

TQelClient EmptyTourClient() {
    // This differs from TQelTable::EmptySeat only in Sex, which is 'X' here and 'M' there.
    return {"X", 0, 0, 0, "X", "X", 'X', "X"};
}

ServiceRequest ReadTourTablesRequest() {
    ServiceRequest r = Tour(BodyStyle::FormList, {{"readtable10", kGame}, {"gid", kGame}});
    // The table list is the only tournament request that sets readTimeout.
    r.readTimeout = true;
    return r;
}

ServiceRequest TakeSeatRequest(int table, int seat, char can, const TQelClient& c,
                               const QByteArray& pw) {
    // The seat number is appended to each player field name. Seat 2 sends "clienton2", "nick2",
    // "score2" and so on, while gid, num, can and pw carry no suffix.
    const QByteArray n = Number(seat);
    return Tour(BodyStyle::TextForm, {{"clienton" + n, "0"},
                                      {"gid", kGame},
                                      {"num", Number(table)},
                                      {"can", QByteArray(1, can)},
                                      {"nick" + n, c.Nick},
                                      {"pw", pw},
                                      {"score" + n, Number(c.Score)},
                                      {"kon" + n, Number(c.Kon)},
                                      {"rating" + n, Number(c.Rating)},
                                      {"country" + n, c.Country},
                                      {"city" + n, c.City},
                                      {"sex" + n, QByteArray(1, c.Sex)},
                                      {"ip" + n, c.IP}});
}

ServiceRequest ReadSeatClientRequest(int table, int seat) {
    return Tour(BodyStyle::FormList,
                {{"readclient" + Number(seat), "0"}, {"gid", kGame}, {"num", Number(table)}});
}

ServiceRequest ReadServerInfoRequest() {
    return Tour(BodyStyle::FormList, {{"serverinforead", "0"}, {"gid", kGame}});
}

ServiceRequest ReadTourRatingRequest(const QByteArray& nick) {
    return Tour(BodyStyle::TextForm, {{"readrating" + kGame, "0"}, {"nick", nick}});
}

ServiceRequest ReadTourTopTenRequest(TourRanking order) {
    // The empty line before the nick is part of the request.
    return Tour(BodyStyle::FormList,
                {{"top10" + Letter(order) + kGame, "0"}, {"", ""}, {"nick", "z"}});
}

ServiceRequest ReadTourPlaceRequest(TourRanking order, qint64 value) {
    // The value travels in the field of its order. For example, Games with value 40 sends
    // "placek83" = 0 and "kon1" = 40.
    const char* field = order == TourRanking::Rating  ? "rating1"
                        : order == TourRanking::Games ? "kon1"
                                                      : "score1";
    return Tour(BodyStyle::TextForm,
                {{"place" + Letter(order) + kGame, "0"}, {field, Number(value)}});
}

TourTables ReadTourTablesReply(const QByteArray& reply) {
    TourTables tables{};
    const auto rows = RecordList(reply);
    // At most ten rows are read and extra rows are ignored. In each row, tokens 0 and 1 are
    // skipped, tokens 2 to 6 fill the table, 7 to 14 fill seat 1 and 15 to 22 fill seat 2.
    for (qsizetype i = 0; i < rows.size() && i < kTourTables; ++i) {
        const QList<QByteArray>& t = rows[i];
        TQelTable& table = tables[std::size_t(i)];
        TakeText(t, 2, table.IP);
        TakeNumber(t, 3, table.Port);
        TakeText(t, 4, table.Free);
        TakeNumber(t, 5, table.R1);
        TakeText(t, 6, table.R2);
        TakeClient(t, 7, table.Seat[0]);
        TakeClient(t, 15, table.Seat[1]);
    }
    return tables;
}

int ReadTakeSeatReply(const QByteArray& reply) {
    // "is" is checked first, so a reply holding both markers gives 2.
    if (FindMarker(reply, "is"))
        return 2;
    return FindMarker(reply, "ok") ? 0 : 1;
}

TQelClient ReadSeatClientReply(const QByteArray& reply) {
    TQelClient client;
    // Token 0 of the dollar section is skipped. Fields the reply lacks keep the TQelClient
    // defaults: an empty nick, zeros and Sex 'M'.
    TakeClient(DollarSection(reply, ' '), 1, client);
    return client;
}

TourServerInfo ReadServerInfoReply(const QByteArray& reply) {
    TourServerInfo info;
    const QList<QByteArray> t = DollarSection(reply, ' ');
    // The state is the first character of token 1.
    TakeSex(t, 1, info.state);
    TakeText(t, 2, info.text);
    return info;
}

TourFigures ReadTourRatingReply(const QByteArray& reply) {
    TourFigures f;
    const QList<QByteArray> t = DollarSection(reply, ' ');
    // The score stays at -1 when token 1 is missing or does not parse.
    TakeNumber(t, 1, f.score);
    TakeNumber(t, 2, f.kon);
    TakeNumber(t, 3, f.rating);
    return f;
}

std::array<TQelRecord, 10> ReadTourTopTenReply(const QByteArray& reply) {
    std::array<TQelRecord, 10> records{};
    // GID is set on all ten records before any row is read, so records the reply lacks still carry
    // the tournament game number.
    for (TQelRecord& r : records)
        r.GID = kTourGameNumber;
    const auto rows = RecordList(reply);
    for (qsizetype i = 0; i < rows.size() && i < qsizetype(records.size()); ++i) {
        const QList<QByteArray>& t = rows[i];
        TQelRecord& r = records[std::size_t(i)];
        // Token 0 of each row is not read.
        TakeNumber(t, 1, r.Place);
        TakeText(t, 2, r.Nick);
        TakeText(t, 3, r.City);
        TakeText(t, 4, r.Country);
        TakeText(t, 5, r.R07);
        TakeNumber(t, 6, r.Score);
    }
    return records;
}

qint64 ReadTourPlaceReply(const QByteArray& reply) {
    return LastDollarNumber(reply).value_or(-1);
}

} // namespace varko
