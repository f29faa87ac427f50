// The parts of varko-server that live in libraries of their own, reached through the real program:
// the tournament lobby and tables, the data folder's files and a radio station's stream.

#include "serverfixture.h"

#include "replyparsers.h"

#include <QElapsedTimer>
#include <QTcpSocket>

namespace varko::test {
namespace {

using WholeServer = ServerTest;

// A new account reads ten tables. Each record has its port at token 3 and "Y" at token 4, and the
// ports run on from table 1's port: table 3 is at firstPort + 2.
TEST_P(WholeServer, TheLobbyNamesTablesThatListenAndSeatsAnAccount) {
    ASSERT_EQ(create("Anna", "secret1"), 0);
    const auto tables = RecordList(text("/tour", {{"readtable10", "83"}, {"gid", "83"}}));
    ASSERT_EQ(tables.size(), 10);
    const quint16 firstPort = quint16(TokenAt(tables[0], 3).toUInt());
    ASSERT_NE(firstPort, 0);
    for (int t = 0; t < 10; ++t) {
        EXPECT_EQ(TokenAt(tables[t], 3).toUInt(), firstPort + t) << "table " << t + 1;
        EXPECT_EQ(TokenAt(tables[t], 4), "Y") << "table " << t + 1;
    }
    // A TCP connect proves that table 1 listens on the port it advertised.
    QTcpSocket table;
    table.connectToHost("127.0.0.1", firstPort);
    EXPECT_TRUE(table.waitForConnected(3000)) << "table 1 does not listen on its port";

    // The form fields are in a fixed order, and index 5 is the password.
    const FormFields seat{{"clienton1", "0"}, {"gid", "83"},         {"num", "1"},
                          {"can", "1"},       {"nick1", "Anna"},     {"pw", "secret1"},
                          {"score1", "0"},    {"kon1", "0"},         {"rating1", "0"},
                          {"country1", "RU"}, {"city1", "Omsk"},     {"sex1", "W"},
                          {"ip1", "1.2.3.4"}};
    FormFields wrong = seat;
    // Only the password changes, so a refusal here can come only from the password check.
    wrong[5].second = "guess";
    EXPECT_FALSE(FindMarker(text("/tour", wrong), "ok")) << "a seat taken with a wrong password";
    EXPECT_TRUE(FindMarker(text("/tour", seat), "ok"));
    const auto after = RecordList(text("/tour", {{"readtable10", "83"}, {"gid", "83"}}));
    ASSERT_EQ(after.size(), 10);
    // Table 1's record names the seated nick after a fresh read.
    EXPECT_TRUE(after[0].contains("Anna")) << "the seat is kept in the server's database";
}

// The built binary runs directly, without the fixture's server, once for each form of the option.
TEST(ServerProgram, HelpPrintsTheUsageAndSucceeds) {
    for (const char* option : {"--help", "-h"}) {
        QProcess server;
        server.start(VARKO_SERVER_BINARY, {option});
        ASSERT_TRUE(server.waitForFinished(10000)) << option;
        EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(server.exitCode(), 0) << option;
        EXPECT_TRUE(server.readAllStandardOutput().startsWith("usage: varko-server")) << option;
    }
}

// The encoded "..%2F" path tries to climb out of the music folder and must give 404 even though
// /news exists.
TEST_P(WholeServer, ServesTheDataFolderAndEndlessStations) {
    EXPECT_TRUE(Http(m_port, "GET", "/news").body.contains("QelNews"));
    const QList<QByteArray> tracks = Http(m_port, "GET", "/music/list").body.trimmed().split('\n');
    ASSERT_GE(tracks.size(), 5);
    const HttpResult track = Http(m_port, "GET", "/music/" + tracks[0].trimmed());
    EXPECT_EQ(track.status, 200);
    EXPECT_GT(track.body.size(), 100000);
    EXPECT_EQ(Http(m_port, "GET", "/music/..%2Fnews.html").status, 404);

    const QByteArray stations = Http(m_port, "GET", "/downloads/progr/cards/QelRadio.rad").body;
    // A station line: code#key#name#country#address#logo.
    QByteArray address;
    // Only the first line that is not a comment and has at least five '#' is used; its fifth field
    // is the address.
    for (const QByteArray& line : stations.split('\n'))
        if (!line.startsWith('#') && line.count('#') >= 5 && address.isEmpty())
            address = line.split('#')[4];
    // The request path starts at "/radio/", so it is sent to this server whatever host the address
    // names.
    const qsizetype at = address.indexOf("/radio/");
    ASSERT_GE(at, 0) << stations.toStdString();
    const QByteArray path = address.mid(at).trimmed();
    EXPECT_TRUE(stations.contains(QString("http://127.0.0.1:%1/radio/").arg(m_port).toUtf8()))
        << "the station list names this server's own address";

    // A listener gets a reply head and then MPEG audio frames for as long as it stays.
    QTcpSocket radio;
    radio.connectToHost("127.0.0.1", m_port);
    ASSERT_TRUE(radio.waitForConnected(3000));
    radio.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    // Reading stops at 64 KiB, after 10 s in all, or after 2 s without data.
    while (got.size() < 64 * 1024 && timer.elapsed() < 10000 && radio.waitForReadyRead(2000))
        got += radio.readAll();
    EXPECT_TRUE(got.startsWith("HTTP/1.1 200")) << path.toStdString();
    EXPECT_TRUE(got.contains("audio/mpeg"));
    const qsizetype body = got.indexOf("\r\n\r\n") + 4;
    ASSERT_GT(got.size(), body + 4096) << "the station sent too little";
    const auto b0 = quint8(got[body]), b1 = quint8(got[body + 1]);
    // An MPEG audio frame begins with 11 set sync bits: 0xFF, then the top three bits of the next
    // byte.
    EXPECT_TRUE(b0 == 0xFF && (b1 & 0xE0) == 0xE0) << "the body starts with an MPEG frame";
    EXPECT_EQ(radio.state(), QAbstractSocket::ConnectedState) << "a station never ends by itself";
}

VARKO_BOTH_BACKENDS(WholeServer);

} // namespace
} // namespace varko::test
