/*
 * Checks the tournament server's requests byte for byte, along with the readers of its replies:
 * the table list, taking a seat, a seat's client, the server notice, rating figures, places and
 * the top ten. Every request goes to the tournament endpoint. The readers never report failure;
 * they leave unread fields at defaults such as "X", "#", 0 or -1.
 */
#include "tourrequests.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

// Picks the builder by the request's own style, so each case checks exactly what its style
// produces.
QByteArray Body(const ServiceRequest& r) {
    return r.style == BodyStyle::TextForm ? BuildTextForm(r.fields) : BuildFormList(r.fields);
}

TEST(TourRequests, BodiesByteForByte) {
    // The body below shows the field order: nick, score, game count, rating, country, city, sex
    // and IP.
    const TQelClient ann{"Ann", 12, 3, 1510, "1-035", "Oslo", 'W', "10.0.0.7"};
    const struct {
        ServiceRequest request;
        QByteArray body;
    } cases[] = {
        {ReadTourTablesRequest(), "readtable10=83&&gid=83"},
        {TakeSeatRequest(4, 2, '1', ann, "p w"),
         "clienton2=0&gid=83&num=4&can=1&nick2=Ann&pw=p w&score2=12&kon2=3&rating2=1510"
         "&country2=1-035&city2=Oslo&sex2=W&ip2=10.0.0.7"},
        {TakeSeatRequest(10, 1, '2', EmptyTourClient(), "pw"),
         "clienton1=0&gid=83&num=10&can=2&nick1=X&pw=pw&score1=0&kon1=0&rating1=0&country1=X"
         "&city1=X&sex1=X&ip1=X"},
        {ReadSeatClientRequest(7, 1), "readclient1=0&&gid=83&&num=7"},
        {ReadServerInfoRequest(), "serverinforead=0&&gid=83"},
        {ReadTourRatingRequest("Ann"), "readrating83=0&nick=Ann"},
        {ReadTourTopTenRequest(TourRanking::Rating), "top10r83=0&&&&nick=z"},
        {ReadTourPlaceRequest(TourRanking::Score, -4), "places83=0&score1=-4"},
        {ReadTourPlaceRequest(TourRanking::Rating, 1500), "placer83=0&rating1=1500"},
        {ReadTourPlaceRequest(TourRanking::Games, 9), "placek83=0&kon1=9"},
    };
    // Seat requests put the seat number into each field name, as in nick2 and score2. The empty
    // client writes X for every text and 0 for every number, and the rating top ten sends a fixed
    // nick=z.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        EXPECT_EQ(c.request.to, ServiceEndpoint::Tournament);
        EXPECT_EQ(Body(c.request), c.body);
    }
    // Reading the table list is a request that sets the read-timeout flag.
    EXPECT_TRUE(ReadTourTablesRequest().readTimeout);
}

TEST(TourRequests, TablesFillTheirRowsAndLeaveTheRestAtDefaults) {
    // A row gives the table number, IP, port, Free and R1, then a sixth field these checks do not
    // read, then eight fields for each seat. The second row's "x" stands where the second seat's
    // score is read.
    const QByteArray reply =
        "$1 10.1.1.1 8471 Y 1 X Ann 12 3 1510 1-035 Oslo W 10.0.0.7 X 0 0 0 X X M X*"
        "$2 10.1.1.1 8472 N 0 X Bob -5 2 990 1-044 Rome M 10.0.0.8 Eve x 1 7 2 Kiev W 9.9.9.9*\n";
    const TourTables t = ReadTourTablesReply(reply);
    EXPECT_EQ(t[0].IP, "10.1.1.1");
    EXPECT_EQ(t[0].Port, 8471);
    EXPECT_EQ(t[0].Free, "Y");
    EXPECT_EQ(t[0].R1, 1);
    const TQelClient& ann = t[0].Seat[0];
    EXPECT_EQ(ann.Nick, "Ann");
    EXPECT_EQ(ann.Score, 12);
    EXPECT_EQ(ann.Kon, 3);
    EXPECT_EQ(ann.Rating, 1510);
    EXPECT_EQ(ann.Country, "1-035");
    EXPECT_EQ(ann.City, "Oslo");
    EXPECT_EQ(ann.Sex, 'W');
    EXPECT_EQ(ann.IP, "10.0.0.7");
    EXPECT_TRUE(t[0].seatFree(2));
    EXPECT_EQ(t[1].Seat[0].Score, -5);
    EXPECT_EQ(t[1].Seat[1].Score, 0); // a number that does not read keeps its default
    EXPECT_EQ(t[1].Seat[1].IP, "9.9.9.9");
    for (std::size_t i = 2; i < t.size(); ++i) {
        EXPECT_EQ(t[i].IP, "0.0.0.0");
        EXPECT_EQ(t[i].Port, 0);
        EXPECT_EQ(t[i].Free, "X");
        EXPECT_TRUE(t[i].seatFree(1) && t[i].seatFree(2));
        EXPECT_EQ(t[i].Seat[1].Sex, 'M');
        EXPECT_EQ(t[i].Seat[1].City, "X");
    }
    // A short row fills what it has; garbage fills nothing.
    EXPECT_EQ(ReadTourTablesReply("$1 9.9.9.9*\n")[0].Port, 0);
    EXPECT_EQ(ReadTourTablesReply("no")[0].IP, "0.0.0.0");
}

TEST(TourRequests, SeatReplies) {
    const struct {
        QByteArray reply;
        int result;
    } cases[] = {
        {"ok", 0}, {"is", 2}, {"ok is", 2}, {"is ok", 2}, {"no", 1}, {"", 1}, {"$ok", 0},
    };
    // Any reply containing "is" gives 2, even alongside "ok". An "ok" without "is" gives 0, and
    // anything else, the empty reply included, gives 1.
    for (const auto& c : cases)
        EXPECT_EQ(ReadTakeSeatReply(c.reply), c.result) << c.reply.data();

    // The fields follow the same order as a table seat: nick, score, game count, rating, country,
    // city, sex and IP.
    const TQelClient bob = ReadSeatClientReply("$Bob 4 2 1020 1-044 Rome M 10.0.0.8\n");
    EXPECT_EQ(bob.Nick, "Bob");
    EXPECT_EQ(bob.Rating, 1020);
    EXPECT_EQ(bob.IP, "10.0.0.8");
    // An unreadable reply leaves a blank client: empty nick and IP, rating 0 and sex 'M'.
    const TQelClient none = ReadSeatClientReply("no");
    EXPECT_TRUE(none.Nick.isEmpty() && none.IP.isEmpty());
    EXPECT_EQ(none.Rating, 0);
    EXPECT_EQ(none.Sex, 'M');
}

TEST(TourRequests, InfoRatingAndPlaceReplies) {
    const struct {
        QByteArray reply;
        char state;
        QByteArray text;
    } infos[] = {
        {"$Y Welcome_all\n", 'Y', "Welcome_all"},
        {"$N x\n", 'N', "x"},
        {"no", 'X', ""},
        {"$\n", 'X', ""},
    };
    for (const auto& c : infos) {
        // The notice is a state letter and one word of text after the '$'. With no letter the
        // state is 'X' and the text is empty.
        const TourServerInfo info = ReadServerInfoReply(c.reply);
        EXPECT_EQ(info.state, c.state) << c.reply.data();
        EXPECT_EQ(info.text, c.text) << c.reply.data();
    }

    const struct {
        QByteArray reply;
        qint64 score, kon, rating;
    } ratings[] = {
        {"$-40 3 980\n", -40, 3, 980},
        {"$17\n", 17, 0, 0},
        {"no", -1, 0, 0},
        {"$x 2 3\n", -1, 2, 3},
    };
    for (const auto& c : ratings) {
        // Score, game count and rating are read in turn. A missing or unreadable score falls back
        // to -1, the other two fall back to 0, and they are still read after a bad score.
        const TourFigures f = ReadTourRatingReply(c.reply);
        EXPECT_EQ(f.score, c.score) << c.reply.data();
        EXPECT_EQ(f.kon, c.kon) << c.reply.data();
        EXPECT_EQ(f.rating, c.rating) << c.reply.data();
    }

    // A place is the number after the '$', or -1 when there is none.
    EXPECT_EQ(ReadTourPlaceReply("$11\n"), 11);
    EXPECT_EQ(ReadTourPlaceReply("no"), -1);
}

TEST(TourRequests, TopTenRows) {
    // Each row reads place, nick, city, country, R07 and score; rows beyond the reply's two keep
    // "#" as Nick.
    const auto rows = ReadTourTopTenReply("$1 Ann Oslo 1-035 W 120*$2 Bob Rome 1-044 M -3*\n");
    EXPECT_EQ(rows[0].Place, 1);
    EXPECT_EQ(rows[0].Nick, "Ann");
    EXPECT_EQ(rows[0].City, "Oslo");
    EXPECT_EQ(rows[0].Country, "1-035");
    EXPECT_EQ(rows[0].R07, "W");
    EXPECT_EQ(rows[0].Score, 120);
    EXPECT_EQ(rows[1].Score, -3);
    EXPECT_EQ(rows[2].Nick, "#"); // rows the reply does not carry are not shown
}

} // namespace
} // namespace varko
