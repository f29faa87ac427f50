// The lobby's requests (POST /tour) as the program sends them, read with the program's readers.

#include "replyparsers.h"
#include "tournamentfixture.h"

#include <gtest/gtest.h>

using namespace varko;
using namespace varko::testing;

namespace {

// Listens at construction, so every lobby test has its ten table ports assigned before its first
// request.
struct Lobby : TournamentFixture {
    Lobby() { listen(); }
    QByteArray ask(const Fields& fields, const QString& peer = QStringLiteral("127.0.0.1")) {
        return service.handleRequest(fields, peer);
    }
    // The reply is read into at most ten rows, one per table.
    QList<QList<QByteArray>> tables() {
        return RecordList(ask({{"readtable10", "83"}, {"gid", "83"}}));
    }
};

} // namespace

// Row tokens, after the empty token 0: 2 is the address, 3 is the port, 7 to 14 are seat 1's
// fields and 15 is seat 2's nick.
TEST(TournamentLobby, TablesNameTheirAddressPortAndSeats) {
    Lobby lobby;
    ASSERT_EQ(lobby.takeSeat(2, 1, "Ann"), "ok");
    const auto rows = lobby.tables();
    ASSERT_EQ(rows.size(), 10);
    for (int n = 1; n <= 10; ++n) {
        const auto& row = rows[n - 1];
        ASSERT_EQ(row.size(), 24) << "token 0, the ignored token, 21 fields and the closing blank";
        EXPECT_EQ(row[2], "127.0.0.1");
        // Table n is listed at the base port plus n - 1, e.g. table 10 at base + 9.
        EXPECT_EQ(row[3].toInt(), lobby.service.basePort() + n - 1);
    }
    // Seat fields: Nick, Score, Kon, Rating, Country, City, Sex, IP.
    EXPECT_EQ(rows[1].mid(7, 8),
              (QList<QByteArray>{"Ann", "0", "0", "1500", "RU", "Omsk", "W", "127.0.0.1"}));
    // A free seat shows "X" in place of a nick.
    EXPECT_EQ(rows[1][15], "X") << "seat 2 is free";
    EXPECT_EQ(rows[0][7], "X");

    const auto info = DollarSection(lobby.ask({{"serverinforead", "0"}, {"gid", "83"}}), ' ');
    ASSERT_GE(info.size(), 3);
    // DollarSection pads the fields, so info[1] is the first field of the server info.
    EXPECT_EQ(info[1], "Y");
    // "readclient1" with num 2 reads seat 1 of table 2: the nick is field 1 and the sex is field
    // 7.
    const auto seat =
        DollarSection(lobby.ask({{"readclient1", "0"}, {"gid", "83"}, {"num", "2"}}), ' ');
    ASSERT_GE(seat.size(), 9);
    EXPECT_EQ(seat[1], "Ann");
    EXPECT_EQ(seat[7], "W");
}

// The steps run in order and each one depends on the seats left by the steps before it. A seat is
// freed with can "2" from the address it was taken from, or with its holder's password. Freeing a
// seat that is already free also answers "ok".
TEST(TournamentLobby, TakingAndLeavingSeats) {
    Lobby lobby;
    const struct {
        const char* name;
        int table, seat;
        QByteArray nick, password, can;
        QString peer;
        const char* reply;
    } steps[] = {
        {"wrong password", 1, 1, "Ann", "nope", "1", "127.0.0.1", "no"},
        {"seat 2 of an empty table", 1, 2, "Ann", "Annpw", "1", "127.0.0.1", "no"},
        {"table 11", 11, 1, "Ann", "Annpw", "1", "127.0.0.1", "no"},
        {"Ann sits down", 1, 1, "Ann", "Annpw", "1", "10.0.0.5", "ok"},
        {"the seat is taken", 1, 1, "Bob", "Bobpw", "1", "127.0.0.1", "is"},
        {"one seat per player", 2, 1, "Ann", "Annpw", "1", "127.0.0.1", "no"},
        {"Bob joins Ann", 1, 2, "Bob", "Bobpw", "1", "127.0.0.1", "ok"},
        {"a stranger cannot free Ann's seat", 1, 1, "X", "", "2", "10.0.0.9", "no"},
        {"nor with his own password", 1, 1, "X", "Bobpw", "0", "10.0.0.9", "no"},
        {"Ann leaves from her address", 1, 1, "X", "", "2", "10.0.0.5", "ok"},
        {"Bob leaves with his password", 1, 2, "X", "Bobpw", "2", "10.0.0.9", "ok"},
        {"leaving a free seat", 1, 2, "X", "", "2", "10.0.0.9", "ok"},
        {"the seat is free again", 1, 1, "Bob", "Bobpw", "1", "127.0.0.1", "ok"},
    };
    for (const auto& s : steps) {
        const QByteArray reply = lobby.ask(
            TournamentFixture::takeSeatFields(s.table, s.seat, s.nick, s.password, s.can), s.peer);
        EXPECT_EQ(reply, s.reply) << s.name;
    }
    // In the end Bob holds seat 1 of table 1 and seat 2 is free.
    const auto rows = lobby.tables();
    EXPECT_EQ(rows[0][7], "Bob");
    EXPECT_EQ(rows[0][15], "X");
}

TEST(TournamentLobby, FiguresTopTenAndPlacesComeFromRecordedGames) {
    Lobby lobby;
    lobby.takeSeat(1, 1, "Ann");
    lobby.takeSeat(1, 2, "Bob");
    lobby.takeSeat(2, 1, "Cid");
    // Each record lists the first nick, the second nick, their two results and the ending.
    lobby.store.recordGame({"Ann", "Bob", 120, -120, "played"});
    lobby.store.recordGame({"Cid", "Bob", 30, -30, "played"});
    lobby.store.recordGame({"Cid", "Ann", -501, 501, "left"});

    const auto figures = DollarSection(lobby.ask({{"readrating83", "0"}, {"nick", "Ann"}}), ' ');
    ASSERT_GE(figures.size(), 4);
    // Ann's score is 120 + 501 = 621 over 2 games; she won both, so her rating rises above 1500.
    EXPECT_EQ(figures.mid(1, 2), (QList<QByteArray>{"621", "2"}));
    EXPECT_GT(figures[3].toInt(), 1500);
    // A nick with no recorded games gets score 0, 0 games and the starting rating 1500.
    EXPECT_EQ(DollarSection(lobby.ask({{"readrating83", "0"}, {"nick", "Dan"}}), ' ').mid(1, 3),
              (QList<QByteArray>{"0", "0", "1500"}))
        << "a player without games";

    // Bob's score is -120 - 30 = -150. Only Ann's 621 is higher, so he is placed 2nd. All three
    // players have 2 games each, so a value of 2 is placed 1st. A rating of 1500 placed 2nd means
    // exactly one rating lies above it.
    const struct {
        char order;
        const char* valueField;
        QByteArray first, firstValue;
        int value, place;
    } orders[] = {
        {'s', "score1", "Ann", "621", -150, 2}, // Bob's own score: ties do not count
        {'k', "kon1", "Ann", "2", 2, 1},
        {'r', "rating1", "Ann", QByteArray::number(figures[3].toInt()), 1500, 2},
    };
    for (const auto& o : orders) {
        const QByteArray letter(1, o.order);
        const auto rows =
            RecordList(lobby.ask({{"top10" + letter + "83", "0"}, {"", ""}, {"nick", "z"}}));
        // Only the three players with recorded games are listed.
        ASSERT_EQ(rows.size(), 3) << o.order;
        // Place, Nick, City, Country, Sex, the order's value.
        EXPECT_EQ(rows[0].mid(1, 6),
                  (QList<QByteArray>{"1", o.first, "Omsk", "RU", "W", o.firstValue}))
            << o.order;
        const QByteArray place = lobby.ask({{"place" + letter + "83", "0"},
                                            {"", ""},
                                            {o.valueField, QByteArray::number(o.value)}});
        // A place reply carries the place as the number after its last '$'.
        EXPECT_EQ(LastDollarNumber(place), o.place) << o.order;
    }
}

TEST(TournamentLobby, RequestsItDoesNotKnowOrCannotReadAreRefused) {
    Lobby lobby;
    // The refused requests include an unknown gid, a table number that is not a number or is 0, a
    // score with trailing letters, a rating request without a nick, and an unknown order letter.
    const Fields refused[] = {
        {},
        {{"readtable10", "84"}},
        {{"serverinforead", "0"}, {"gid", "1"}},
        {{"readclient1", "0"}, {"gid", "83"}, {"num", "zz"}},
        {{"readclient2", "0"}, {"gid", "83"}, {"num", "0"}},
        {{"places83", "0"}, {"score1", "12x"}},
        {{"client3on1", "0"}, {"gid", "83"}, {"num", "1"}},
        {{"readrating83", "0"}},
        {{"top10x83", "0"}},
    };
    for (const Fields& fields : refused) {
        const QByteArray reply = lobby.ask(fields);
        // The "no" marker and the lack of a number after '$' mean the program's readers take
        // nothing from the reply.
        EXPECT_TRUE(FindMarker(reply, "no")) << reply.toStdString();
        EXPECT_FALSE(LastDollarNumber(reply).has_value()) << reply.toStdString();
    }
}

TEST(TournamentLobby, TextsThatWouldBreakAReplyAreMadeHarmless) {
    Lobby lobby;
    Fields take = TournamentFixture::takeSeatFields(1, 1, "Ann", "Annpw");
    // The city contains a space, '$' and '*', which the readers use as separators, plus 100 more
    // bytes.
    for (auto& [name, value] : take)
        if (name == "city1")
            value = "Нью Йорк$1*2 " + QByteArray(100, 'z');
    ASSERT_EQ(lobby.ask(take), "ok");
    const auto rows = lobby.tables();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0].size(), 24);
    // Spaces and the separators '$' and '*' come back as '_', so the row still splits into 24
    // tokens.
    EXPECT_TRUE(rows[0][12].startsWith("Нью_Йорк_1_2_z"));
    // The size is counted in bytes of UTF-8, and the city is cut to at most 40 of them.
    EXPECT_LE(rows[0][12].size(), 40);
}
