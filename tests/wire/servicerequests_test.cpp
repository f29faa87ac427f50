/*
 * Checks the account, world-table and statistics requests byte for byte, along with the readers of
 * their replies. A request carries its endpoint, its fields, a body style and a read-timeout flag,
 * and Body rebuilds the bytes it would send. Most readers fill a record passed in by the caller
 * and return whether the reply read. Fields are read in order, so a bad number stops the read
 * after the earlier fields are filled, and a reply with no data leaves the defaults in place.
 */
#include "servicerequests.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

// Picks the builder by the request's own style, so each case checks exactly what its style
// produces.
QByteArray Body(const ServiceRequest& r) {
    return r.style == BodyStyle::TextForm ? BuildTextForm(r.fields) : BuildFormList(r.fields);
}

TEST(ServiceRequests, BodiesByteForByte) {
    // Profile fields are percent-escaped, so "A&B=C%" goes out as A%26B%3DC%25, while other bodies
    // send values as they are, spaces included. The account read is the exception: it escapes its
    // password and doubles the '&' separators.
    TInfo14 info;
    info.Name1 = "A&B=C%";
    info.About = "two words";
    TQelGame game;
    game.Kon = 3;
    game.Rating = 12.5;
    const struct {
        ServiceRequest request;
        ServiceEndpoint to;
        QByteArray body;
    } cases[] = {
        {SaveBalanceRequest("Player1", "pw 1", -25), ServiceEndpoint::Account,
         "nick=Player1&pw=pw 1&labelqelsave=0&R04=-25"},
        {ReadAccountRequest("Ann", "x y"), ServiceEndpoint::Account,
         "nick=Ann&&pw=x%20y&&label0=0"},
        {ReadTopTenRequest(), ServiceEndpoint::Account, "crdvarkon=0"},
        {ReadRatingPlaceRequest(0.000001), ServiceEndpoint::Account, "crdvarrating=0"},
        {TransferQelsRequest("Ann", "pw", "Bob", 7), ServiceEndpoint::Account,
         "nick=Ann&pw=pw&labelqeltransfer=0&to=Bob&amount=7"},
        {SaveProfileRequest("Ann", "pw", info), ServiceEndpoint::Account,
         "nick=Ann&pw=pw&labelinfosave=0&namei=A%26B%3DC%25&name2=&about=two words&telephone="
         "&emailo=&website=&skype=&ok=&vk=&telegram=&facebook=&twitter=&instagramm=&youtube="},
        {SaveGameStatsRequest("Ann", "pw", game), ServiceEndpoint::Account,
         "nick=Ann&pw=pw&crdvarkon=3&crdvarbest=0&crdvarrating=12.5&crdvarses=0&crdvarkonl=0"
         "&crdvarscore=0&crdvarR1=0&crdvarR2=#"},
        {PostGameRecordRequest(1103, "Ann", "pw", "Oslo", "1-035", 40, "a", "b"),
         ServiceEndpoint::WorldTables,
         "gid=1103&nick=Ann&pw=pw&city=Oslo&country=1-035&score=40&R7=&R8=5.7f&R9=a&R10=b*"},
        {PostGameRecordRequest(803, "Ann", "pw", "Oslo", "1-035", 40, "a", "b"),
         ServiceEndpoint::WorldTables,
         "gid=803&nick=Ann&city=Oslo&country=1-035&score=40&R7=&R8=5.7f&R9=a&R10=b*"},
        {PostStartRequest(803, true), ServiceEndpoint::Stats, "gid=803&stat1=1&stat2=1"},
        {PostLikeRequest(803, "Ann"), ServiceEndpoint::Stats, "gid=803&stat3=1&stat4=Ann"},
    };
    // Whether a game record carries the password depends on the game id: 1103 sends pw and 803
    // does not. Statistics bodies end in '#' and game-record bodies in '*'.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        EXPECT_EQ(c.request.to, c.to);
        EXPECT_EQ(Body(c.request), c.body);
    }
    // The world statistics read sets the read-timeout flag; the account read does not.
    EXPECT_TRUE(ReadWorldStatsRequest(803).readTimeout);
    EXPECT_FALSE(ReadAccountRequest("a", "b").readTimeout);
}

TEST(ServiceRequests, SignInReplies) {
    const struct {
        QByteArray reply;
        bool ok;
        QByteArray city;
        qint64 qels;
    } cases[] = {
        {"ok$Snowdon Wales 1-048 M nora@mail.org 01.02.2026 xxx xxx xxx 40 0 0$", true, "Snowdon",
         40},
        {"no", false, "#", 0},
        {"ok$Oslo N 1-035 M a@b.no 01.02.2026 xxx xxx xxx 4x 0 0$", false, "Oslo", 0},
        {"", true, "#", 0}, // no data: the defaults stand
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        TQelUser user;
        // The nick and password are copied in whatever the reply says. In the 4x case City is
        // already filled when the bad number fails the read, and an empty reply counts as success
        // with the defaults kept.
        EXPECT_EQ(ReadAccountReply(c.reply, "Ann", "secret", user), c.ok);
        EXPECT_EQ(user.Nick, "Ann");
        EXPECT_EQ(user.Pw, "secret");
        EXPECT_EQ(user.City, c.city);
        // R04 is read from the tenth space-separated field of the data.
        EXPECT_EQ(user.R04, c.qels);
    }
    TQelUser user;
    // Sex comes from the fourth field, DateR from the sixth, and R06 from the twelfth and last.
    ASSERT_TRUE(ReadAccountReply("ok$Oslo N 1-035 W a@b 01.02.2026 x y z 1 2 3$", "A", "B", user));
    EXPECT_EQ(user.Sex, 'W');
    EXPECT_EQ(user.DateR, "01.02.2026");
    EXPECT_EQ(user.R06, 3);
}

TEST(ServiceRequests, OtherReplies) {
    // An "ok" alone gives 0, an "ok" followed by "is" gives 1, and an empty reply gives 2.
    EXPECT_EQ(ReadCreateAccountReply("ok"), 0);
    EXPECT_EQ(ReadCreateAccountReply("okis"), 1);
    EXPECT_EQ(ReadCreateAccountReply(""), 2);

    TQelGame game;
    game.Best = 9;
    ASSERT_TRUE(ReadGameStatsReply("none", game)); // no data: defaults, Best kept
    EXPECT_EQ(game.Best, 9);
    // Kon is the first field, Rating the third and R2 the eighth; a bad number in the first field
    // fails the read.
    ASSERT_TRUE(ReadGameStatsReply("ok$4 120 -3.25 2 1 80 5 abc$", game));
    EXPECT_EQ(game.Kon, 4);
    EXPECT_DOUBLE_EQ(game.Rating, -3.25);
    EXPECT_EQ(game.R2, "abc");
    EXPECT_FALSE(ReadGameStatsReply("ok$4x$", game));

    QByteArray twelve;
    for (int i = 1; i <= 12; ++i)
        twelve +=
            "$x N" + QByteArray::number(i) + " City y 1-0" + QByteArray::number(10 + i) + " W 1.5*";
    // Only ten of the twelve rows are kept. Nick is each row's second field, Country the fifth,
    // Sex the sixth and Rating the seventh.
    const TopTenRows rows = ReadTopTenReply(twelve + "\n");
    EXPECT_EQ(rows[0].Nick, "N1");
    EXPECT_EQ(rows[9].Nick, "N10");
    EXPECT_EQ(rows[9].Country, "1-020");
    EXPECT_EQ(rows[9].Sex, 'W');
    EXPECT_DOUBLE_EQ(rows[0].Rating, 1.5);

    // The balance is the number after the '$'; a reply without one gives no value.
    EXPECT_EQ(ReadBalanceReply("ok$25$"), 25);
    EXPECT_EQ(ReadBalanceReply("no"), std::nullopt);

    TInfo14 info;
    // Profile data is split on '~' in field order, so empty fields between the tildes hold their
    // places and the last value lands in YouTube.
    EXPECT_TRUE(ReadProfileReply("ok$Ann~B~nora knows~~~~~~~~~~~yt$", info));
    EXPECT_EQ(info.About, "nora knows");
    EXPECT_EQ(info.YouTube, "yt");
    EXPECT_FALSE(ReadProfileReply("no", info));

    qint64 balance = 0;
    // "ok" gives Done and writes the number after the '$' as the new balance; "is" and "no" map to
    // the other two results.
    EXPECT_EQ(ReadTransferReply("ok$13#", &balance), TransferResult::Done);
    EXPECT_EQ(balance, 13);
    EXPECT_EQ(ReadTransferReply("is", &balance), TransferResult::NoSuchMember);
    EXPECT_EQ(ReadTransferReply("no", &balance), TransferResult::Refused);

    TQelStat stat;
    // The fields fill Stat1 to Stat4 in turn, and StatX starts at the fifth field, so its sixth
    // entry reads 6.
    EXPECT_TRUE(ReadWorldStatsReply("$5 3 2 Ann 1 2 3 4 5 6 0 0 0 0 0 0 0 z*", stat));
    EXPECT_EQ(stat.Stat4, "Ann");
    EXPECT_EQ(stat.StatX[5], 6);
    // The bad second field fails the read, yet Stat1 has already taken the 7 before it.
    EXPECT_FALSE(ReadWorldStatsReply("$7 x*", stat));
    EXPECT_EQ(stat.Stat1, 7);

    // Score is the third field and City the sixth. Rows the reply does not carry keep "#" as Nick
    // and take the game id passed in.
    const auto records = ReadGameRecordsReply("$1 x 500 Ann 1-001 Oslo a b c d*", 803);
    EXPECT_EQ(records[0].Score, 500);
    EXPECT_EQ(records[0].City, "Oslo");
    EXPECT_EQ(records[1].Nick, "#");
    EXPECT_EQ(records[1].GID, 803);
}

TEST(ServiceRequests, GameReports) {
    using R = std::array<qint64, 12>;
    // Against the computer, slot 0 counts the game. A negative result sets slot 1 and puts the
    // amount lost in slot 3; a positive one puts the amount won in slot 2. A network game is
    // counted in slot 4 only by the host, and a tournament game in slot 5 only by the first seat;
    // the other side reports nothing.
    const struct {
        ReportedGame game;
        qint64 result, kon;
        R expected;
    } cases[] = {
        {ReportedGame::AgainstComputer, -35, 40, R{1, 1, 0, 35}},
        {ReportedGame::AgainstComputer, 12, 7, R{1, 0, 12, 0}},
        {ReportedGame::NetworkHost, 50, 20, R{0, 0, 0, 0, 1}},
        {ReportedGame::NetworkGuest, 50, 20, R{}},
        {ReportedGame::TournamentFirstSeat, -5, 1, R{0, 0, 0, 0, 0, 1}},
        {ReportedGame::TournamentOtherSeat, -5, 1, R{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameReport(c.game, c.result, c.kon), c.expected);
}

} // namespace
} // namespace varko
