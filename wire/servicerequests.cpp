/*
 * Builds one ServiceRequest per service operation (an endpoint, a body style, ordered fields and
 * whether a read timeout applies) and turns the replies to those operations into account, game,
 * profile, table and statistics records. Readers first reset or keep the target's fields, then
 * take values by token index from the reply's '$' section through the reply parsers. A short reply
 * therefore leaves defaults in place, while a malformed integer makes the read fail. GameReport
 * computes the twelve sums that PostGameStatsRequest sends.
 */
#include "servicerequests.h"

#include "replyparsers.h"

namespace varko {

namespace {

QByteArray Number(qint64 n) {
    return QByteArray::number(n);
}

// A per-game field: the game identifier written in front of the name.
QByteArray Game(const char* name) {
    return QByteArray(kGamePrefix) + name;
}

// Every request starts with readTimeout false; only ReadGameRecordsRequest,
// ReadGameRecordsForRequest and ReadWorldStatsRequest set it.
ServiceRequest Request(ServiceEndpoint to, BodyStyle style, FormFields fields) {
    return ServiceRequest{to, style, std::move(fields), false};
}

// The profile's fields as the requests name them, in wire order (WebSite before Skype).
const char* const kProfileNames[] = {"namei",    "name2",   "about",      "telephone", "emailo",
                                     "website",  "skype",   "ok",         "vk",        "telegram",
                                     "facebook", "twitter", "instagramm", "youtube"};

// Pointers into `i` in the same order as kProfileNames, so index k pairs a wire name with its
// member; they are valid only while `i` lives.
std::array<QByteArray*, 14> ProfileFields(TInfo14& i) {
    return {&i.Name1, &i.Name2, &i.About,    &i.Telephone, &i.EMailO,  &i.WebSite,    &i.Skype,
            &i.OK,    &i.VK,    &i.Telegram, &i.FaceBook,  &i.Twitter, &i.Instagramm, &i.YouTube};
}

char FirstChar(const QByteArray& token, char fallback) {
    return token.isEmpty() ? fallback : token[0];
}

// A strict integer token; false leaves the value as it was.
bool TakeInteger(const QList<QByteArray>& tokens, qsizetype index, qint64& value) {
    if (index >= tokens.size())
        return true;
    const auto n = ParseInteger(tokens[index]);
    if (!n)
        return false;
    value = *n;
    return true;
}

} // namespace

// Any state other than SignedIn and Rated, SignedOut included, gets the "StarR0" picture.
QString StarPictureName(AccountState state) {
    switch (state) {
    case AccountState::SignedIn:
        return QStringLiteral("StarY0");
    case AccountState::Rated:
        return QStringLiteral("StarG0");
    case AccountState::SignedOut:
        break;
    }
    return QStringLiteral("StarR0");
}

ServiceRequest CreateAccountRequest(const TQelUser& u) {
    return Request(ServiceEndpoint::Account, BodyStyle::TextForm,
                   {{"nick", u.Nick},
                    {"pw", u.Pw},
                    {"city", u.City},
                    {"country1", u.Country1},
                    {"country2", u.Country2},
                    {"sex", QByteArray(1, u.Sex)},
                    {"email", u.EMail},
                    {"dater", u.DateR},
                    {"R01", u.R01},
                    {"R02", u.R02},
                    {"R03", u.R03},
                    {"R04", Number(u.R04)},
                    {"R05", Number(u.R05)},
                    {"R06", Number(u.R06)}});
}

ServiceRequest ReadAccountRequest(const QByteArray& nick, const QByteArray& pw) {
    return Request(ServiceEndpoint::Account, BodyStyle::FormList,
                   {{"nick", nick}, {"pw", pw}, {"label0", "0"}});
}

ServiceRequest ReadGameStatsRequest(const QByteArray& nick, const QByteArray& pw) {
    return Request(ServiceEndpoint::Account, BodyStyle::FormList,
                   {{"nick", nick}, {"pw", pw}, {Game("best"), "0"}});
}

// The rating goes through FormatWireRating, whose text ParseWireRating reads back in
// ReadGameStatsReply; the counters go as plain decimals and R2 as its bytes stand.
ServiceRequest SaveGameStatsRequest(const QByteArray& nick, const QByteArray& pw,
                                    const TQelGame& g) {
    return Request(ServiceEndpoint::Account, BodyStyle::TextForm,
                   {{"nick", nick},
                    {"pw", pw},
                    {Game("kon"), Number(g.Kon)},
                    {Game("best"), Number(g.Best)},
                    {Game("rating"), FormatWireRating(g.Rating)},
                    {Game("ses"), Number(g.Sessions)},
                    {Game("konl"), Number(g.KonL)},
                    {Game("score"), Number(g.Score)},
                    {Game("R1"), Number(g.R1)},
                    {Game("R2"), g.R2}});
}

ServiceRequest ReadRatingPlaceRequest(double rating) {
    return Request(ServiceEndpoint::Account, BodyStyle::TextForm,
                   {{Game("rating"), FormatWireRating(rating)}});
}

ServiceRequest ReadMemberCountRequest() {
    return Request(ServiceEndpoint::Account, BodyStyle::TextForm, {{"label1", "0"}});
}

ServiceRequest ReadTopTenRequest() {
    return Request(ServiceEndpoint::Account, BodyStyle::FormList, {{Game("kon"), "0"}});
}

ServiceRequest ReadBalanceRequest(const QByteArray& nick) {
    return Request(ServiceEndpoint::Account, BodyStyle::FormList,
                   {{"nick", nick}, {"labelqelread", "0"}});
}

ServiceRequest SaveBalanceRequest(const QByteArray& nick, const QByteArray& pw, qint64 amount) {
    return Request(ServiceEndpoint::Account, BodyStyle::TextForm,
                   {{"nick", nick}, {"pw", pw}, {"labelqelsave", "0"}, {"R04", Number(amount)}});
}

ServiceRequest TransferQelsRequest(const QByteArray& nick, const QByteArray& pw,
                                   const QByteArray& to, qint64 amount) {
    return Request(ServiceEndpoint::Account, BodyStyle::TextForm,
                   {{"nick", nick},
                    {"pw", pw},
                    {"labelqeltransfer", "0"},
                    {"to", to},
                    {"amount", Number(amount)}});
}

ServiceRequest ReadProfileRequest(const QByteArray& nick) {
    return Request(ServiceEndpoint::Account, BodyStyle::FormList,
                   {{"nick", nick}, {"labelinforead", "0"}});
}

ServiceRequest SaveProfileRequest(const QByteArray& nick, const QByteArray& pw,
                                  const TInfo14& info) {
    // The three leading fields come first, then the 14 profile values under their kProfileNames
    // names in order; the copy is needed because ProfileFields hands out non-const pointers.
    FormFields fields{{"nick", nick}, {"pw", pw}, {"labelinfosave", "0"}};
    TInfo14 copy = info;
    const auto values = ProfileFields(copy);
    for (std::size_t i = 0; i < values.size(); ++i)
        fields.append({kProfileNames[i], *values[i]});
    return Request(ServiceEndpoint::Account, BodyStyle::TextForm, std::move(fields));
}

// Returns parts rather than a ServiceRequest; the JPEG bytes are the third part, named "photo".
FormFields UploadPhotoParts(const QByteArray& nick, const QByteArray& pw, const QByteArray& jpeg) {
    return {{"nick", nick}, {"pw", pw}, {"photo", jpeg}};
}

ServiceRequest ReadGameRecordsRequest(qint64 gid) {
    ServiceRequest r =
        Request(ServiceEndpoint::WorldTables, BodyStyle::FormList, {{"gid", Number(gid)}});
    r.readTimeout = true;
    return r;
}

ServiceRequest ReadGameRecordsForRequest(qint64 gid, const QByteArray& nick,
                                         const QByteArray& city) {
    ServiceRequest r = Request(ServiceEndpoint::WorldTables, BodyStyle::TextForm,
                               {{"gid", Number(gid)}, {"nick", nick}, {"city", city}});
    r.readTimeout = true;
    return r;
}

ServiceRequest PostGameRecordRequest(qint64 gid, const QByteArray& nick, const QByteArray& pw,
                                     const QByteArray& city, const QByteArray& country,
                                     qint64 score, const QByteArray& r9, const QByteArray& r10,
                                     const QByteArray& r7) {
    FormFields fields{{"gid", Number(gid)}, {"nick", nick}};
    // The password is sent only for the account table's game id, between nick and city; other
    // tables get no "pw" field.
    if (gid == kAccountTableGameId)
        fields.append({"pw", pw});
    // R10 is the last field and gets a trailing '*'; RecordList ends each row it reads at a '*'.
    fields.append({{"city", city},
                   {"country", country},
                   {"score", Number(score)},
                   {"R7", r7},
                   {"R8", "5.7f"},
                   {"R9", r9},
                   {"R10", r10 + '*'}});
    return Request(ServiceEndpoint::WorldTables, BodyStyle::TextForm, std::move(fields));
}

ServiceRequest ReadRecordCountRequest(qint64 gid) {
    return Request(ServiceEndpoint::WorldTables, BodyStyle::FormList, {{"rgid", Number(gid)}});
}

ServiceRequest ReadWorldStatsRequest(qint64 gid) {
    ServiceRequest r = Request(ServiceEndpoint::Stats, BodyStyle::FormList, {{"gid", Number(gid)}});
    r.readTimeout = true;
    return r;
}

ServiceRequest PostStartRequest(qint64 gid, bool unique) {
    return Request(ServiceEndpoint::Stats, BodyStyle::TextForm,
                   {{"gid", Number(gid)}, {"stat1", "1"}, {"stat2", unique ? "1" : "0"}});
}

ServiceRequest PostLikeRequest(qint64 gid, const QByteArray& nick) {
    return Request(ServiceEndpoint::Stats, BodyStyle::TextForm,
                   {{"gid", Number(gid)}, {"stat3", "1"}, {"stat4", nick}});
}

ServiceRequest PostGameStatsRequest(qint64 gid, const std::array<qint64, 12>& sums) {
    FormFields fields{{"gid", Number(gid)}};
    for (std::size_t i = 0; i < sums.size(); ++i)
        fields.append({"R" + Number(qint64(i) + 1), Number(sums[i])});
    return Request(ServiceEndpoint::Stats, BodyStyle::TextForm, std::move(fields));
}

// Returns 1 when "is" stands anywhere, and it is checked first, so a reply holding both markers
// gives 1; 0 when only "ok" stands; 2 otherwise, an empty reply included.
int ReadCreateAccountReply(const QByteArray& reply) {
    if (FindMarker(reply, "is"))
        return 1;
    return FindMarker(reply, "ok") ? 0 : 2;
}

bool ReadAccountReply(const QByteArray& reply, const QByteArray& nick, const QByteArray& pw,
                      TQelUser& u) {
    // Every field is reset first, with nick and pw taken from the arguments, so a refused or short
    // reply still leaves a complete record.
    u.Nick = nick;
    u.Pw = pw;
    u.City = u.Country1 = u.Country2 = u.EMail = u.R01 = u.R02 = u.R03 = "#";
    u.Sex = '#';
    u.DateR = "00.00.0000";
    u.R04 = u.R05 = u.R06 = 0;
    if (FindMarkerBeforeData(reply, "no"))
        return false;
    // Token map: 1 City, 2 Country1, 3 Country2, 4 Sex (first byte), 5 EMail, 6 DateR, 7 to 9 R01
    // to R03, 10 to 12 R04 to R06. A reply without '$' gives no tokens, and the read then succeeds
    // with the defaults.
    const QList<QByteArray> t = DollarSection(reply, ' ');
    const auto text = [&](qsizetype i, QByteArray& field) {
        if (i < t.size())
            field = t[i];
    };
    text(1, u.City);
    text(2, u.Country1);
    text(3, u.Country2);
    if (t.size() > 4)
        u.Sex = FirstChar(t[4], '#');
    text(5, u.EMail);
    text(6, u.DateR);
    text(7, u.R01);
    text(8, u.R02);
    text(9, u.R03);
    // The && chain stops at the first bad integer; members read before it keep their new values.
    return TakeInteger(t, 10, u.R04) && TakeInteger(t, 11, u.R05) && TakeInteger(t, 12, u.R06);
}

bool ReadGameStatsReply(const QByteArray& reply, TQelGame& g) {
    // Best and KonL are not reset, so when the reply lacks their tokens they keep the caller's
    // values.
    g.Kon = g.Score = g.Sessions = g.R1 = 0;
    g.Rating = 0;
    g.PlayNow = 'N';
    g.R2 = "#";
    // Token map: 1 Kon, 2 Best, 3 Rating, 4 Sessions, 5 KonL, 6 Score, 7 R1, 8 R2; an unreadable
    // rating reads as 0 rather than failing the read.
    const QList<QByteArray> t = DollarSection(reply, ' ');
    if (!TakeInteger(t, 1, g.Kon) || !TakeInteger(t, 2, g.Best))
        return false;
    if (t.size() > 3)
        g.Rating = ParseWireRating(t[3]);
    if (!TakeInteger(t, 4, g.Sessions) || !TakeInteger(t, 5, g.KonL) ||
        !TakeInteger(t, 6, g.Score) || !TakeInteger(t, 7, g.R1))
        return false;
    if (t.size() > 8)
        g.R2 = t[8];
    return true;
}

std::optional<qint64> ReadNumberReply(const QByteArray& reply) {
    return LastDollarNumber(reply);
}

TopTenRows ReadTopTenReply(const QByteArray& reply) {
    TopTenRows rows{};
    const auto list = RecordList(reply);
    // Rows the reply does not fill stay value-initialised. Tokens 1 and 4 of each row are not
    // read; a missing nick, city or country becomes empty, a missing sex 'M' and a missing rating
    // 0.
    for (qsizetype i = 0; i < list.size() && i < qsizetype(rows.size()); ++i) {
        const QList<QByteArray>& t = list[i];
        TQelTop10& row = rows[std::size_t(i)];
        row.Nick = TokenAt(t, 2);
        row.City = TokenAt(t, 3);
        row.Country = TokenAt(t, 5);
        row.Sex = FirstChar(TokenAt(t, 6), 'M');
        row.Rating = ParseWireRating(TokenAt(t, 7));
    }
    return rows;
}

std::optional<qint64> ReadBalanceReply(const QByteArray& reply) {
    if (FindMarkerBeforeData(reply, "no"))
        return std::nullopt;
    // Example: "ok$150#" gives 150, while a section such as "150 " fails the strict parse and
    // gives nothing.
    return FirstDollarNumber(reply);
}

bool ReadProfileReply(const QByteArray& reply, TInfo14& info) {
    if (FindMarkerBeforeData(reply, "no"))
        return false;
    // Profile values are split at '~', so they may hold spaces; token k + 1 fills profile field k,
    // and fields without a token keep their values. Returns false when the reply has no '$'
    // section.
    const QList<QByteArray> t = DollarSection(reply, '~');
    const auto fields = ProfileFields(info);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (qsizetype(i) + 1 < t.size())
            *fields[i] = t[qsizetype(i) + 1];
    return !t.isEmpty();
}

bool ReadOkReply(const QByteArray& reply) {
    return FindMarker(reply, "ok");
}

TransferResult ReadTransferReply(const QByteArray& reply, qint64* balance) {
    // Both markers are looked for only before the first '$', and "is" wins over "ok". balance is
    // written only when it is given and the number after the last '$' parses; otherwise it is left
    // as it was.
    if (FindMarkerBeforeData(reply, "is"))
        return TransferResult::NoSuchMember;
    if (!FindMarkerBeforeData(reply, "ok"))
        return TransferResult::Refused;
    if (balance)
        if (const auto left = LastDollarNumber(reply))
            *balance = *left;
    return TransferResult::Done;
}

std::array<TQelRecord, 10> ReadGameRecordsReply(const QByteArray& reply, qint64 gid) {
    std::array<TQelRecord, 10> rows{};
    // Every row carries gid, filled or not. TakeInteger's result is ignored here, so a bad place
    // or score stays at its initial value; token 2 is not read.
    for (TQelRecord& row : rows)
        row.GID = gid;
    const auto list = RecordList(reply);
    for (qsizetype i = 0; i < list.size() && i < qsizetype(rows.size()); ++i) {
        const QList<QByteArray>& t = list[i];
        TQelRecord& row = rows[std::size_t(i)];
        TakeInteger(t, 1, row.Place);
        TakeInteger(t, 3, row.Score);
        const auto text = [&](qsizetype k, QByteArray& field) {
            if (k < t.size())
                field = t[k];
        };
        text(4, row.Nick);
        text(5, row.Country);
        text(6, row.City);
        text(7, row.R07);
        text(8, row.R08);
        text(9, row.R09);
        text(10, row.R10);
    }
    return rows;
}

bool ReadWorldStatsReply(const QByteArray& reply, TQelStat& s) {
    const QList<QByteArray> t = StarredSection(reply);
    // Token map: 1 to 3 Stat1 to Stat3, 4 Stat4, 5 to 16 StatX[0] to StatX[11], 17 StatY, 18
    // StatZ. Missing tokens keep s's values, and the first bad integer returns false with the
    // earlier fields already written.
    if (!TakeInteger(t, 1, s.Stat1) || !TakeInteger(t, 2, s.Stat2) || !TakeInteger(t, 3, s.Stat3))
        return false;
    s.Stat4 = TokenAt(t, 4, s.Stat4);
    for (int i = 0; i < 12; ++i)
        if (!TakeInteger(t, 5 + i, s.StatX[std::size_t(i)]))
            return false;
    if (!TakeInteger(t, 17, s.StatY))
        return false;
    s.StatZ = TokenAt(t, 18, s.StatZ);
    return true;
}

// Only the first six sums are ever set. A game against the computer puts 1 in r[0]; r[1] is 1 when
// kon is a positive multiple of 20 (kon 40 gives 1, kon 0 gives 0); r[2] takes a positive result
// and r[3] the size of a negative one (result −7 gives 7).
std::array<qint64, 12> GameReport(ReportedGame game, qint64 result, qint64 kon) {
    std::array<qint64, 12> r{};
    switch (game) {
    case ReportedGame::AgainstComputer:
        r[0] = 1;
        r[1] = kon > 0 && kon % 20 == 0 ? 1 : 0;
        r[2] = result > 0 ? result : 0;
        r[3] = result < 0 ? -result : 0;
        break;
    case ReportedGame::NetworkHost:
        r[4] = 1;
        break;
    case ReportedGame::TournamentFirstSeat:
        r[5] = 1;
        break;
    // A guest network game and a tournament seat other than the first report all zeros.
    case ReportedGame::NetworkGuest:
    case ReportedGame::TournamentOtherSeat:
        break;
    }
    return r;
}

} // namespace varko
