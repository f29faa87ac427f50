// The tournament connection against a stand-in table on the loopback address.

#include "tourconnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace varko;

namespace {

// Keeps running the event loop in 10 ms slices until the predicate holds or the time is up, and
// returns a final evaluation of the predicate.
bool waitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Everything the connection hands on, in order, as text.
struct Heard {
    // Each event becomes one short line; a message shows its kind, first four bytes and size, so a
    // 193-byte deal of sevens becomes "deal b777 193".
    QStringList events;
    explicit Heard(TourConnection& cs) {
        // messageReceived and peerDisconnected are RemoteSeat signals, connected here on the
        // TourConnection object.
        QObject::connect(&cs, &RemoteSeat::messageReceived, [this](const LanMessage& m) {
            events += (m.kind == LanMessage::Kind::Deal ? "deal " : "move ") +
                      QString::fromLatin1(m.bytes.left(4)) + ' ' + QString::number(m.bytes.size());
        });
        QObject::connect(&cs, &TourConnection::chatReceived, [this](int seat, const QByteArray& t) {
            events += QStringLiteral("chat %1 %2").arg(seat).arg(QString::fromLatin1(t));
        });
        QObject::connect(&cs, &TourConnection::opponentLeft, [this] { events += "left"; });
        QObject::connect(&cs, &TourConnection::opponentTimedOut, [this] { events += "timeout"; });
        QObject::connect(&cs, &RemoteSeat::peerDisconnected, [this] { events += "disconnected"; });
        QObject::connect(&cs, &TourConnection::failed, [this] { events += "failed"; });
    }
};

} // namespace

TEST(TourConnection, BindsItsSeatAndHandsOnWholeMessagesOnly) {
    QTcpServer table;
    ASSERT_TRUE(table.listen(QHostAddress::LocalHost));
    TourConnection cs;
    Heard heard(cs);
    // The last argument is the seat, and it shows up in the 20-byte opening the table receives.
    cs.open(QStringLiteral("127.0.0.1"), table.serverPort(), 2);
    ASSERT_TRUE(table.waitForNewConnection(3000));
    QTcpSocket* server = table.nextPendingConnection();
    ASSERT_TRUE(waitFor([&] { return server->bytesAvailable() >= 20; }));
    EXPECT_EQ(server->readAll(), "connect2###########2");
    EXPECT_TRUE(cs.connected());

    // A deal split over two reads, then a move, a chat line and the opponent leaving in one.
    const QByteArray deal = 'b' + QByteArray(192, '7');
    server->write(deal.left(100));
    server->flush();
    waitFor([] { return false; }, 50);
    // After only 100 bytes of the deal, nothing has been handed on.
    EXPECT_TRUE(heard.events.isEmpty());
    // The rest of the deal and three frames from seat 1 arrive in one write. The frames "a" and
    // "T" are expected to come out as the opponent leaving and, further down, timing out.
    server->write(deal.mid(100) + TournamentFrame("hh30", 1) + TournamentFrame("shello", 1) +
                  TournamentFrame("a", 1));
    ASSERT_TRUE(waitFor([&] { return heard.events.size() == 4; }));
    EXPECT_EQ(heard.events, (QStringList{"deal b777 193", "move hh30 4", "chat 1 hello", "left"}));

    // A frame that stops arriving is dropped and does not swallow the next one.
    heard.events.clear();
    // Eight bytes of a frame that is never completed.
    server->write("hh50####");
    server->flush();
    // Waits twice the partial-message timeout so the fragment is dropped before the next frames
    // arrive.
    waitFor([] { return false; }, 2 * kPartialMessageTimeoutMs);
    server->write(TournamentFrame("hh60", 1) + TournamentFrame("T", 1));
    ASSERT_TRUE(waitFor([&] { return heard.events.size() == 2; }));
    EXPECT_EQ(heard.events, (QStringList{"move hh60 4", "timeout"}));

    // What this side sends carries its seat; a chat line is cut to 15 characters.
    cs.send("hh40");
    cs.sendChat("a chat line longer than fifteen");
    ASSERT_TRUE(waitFor([&] { return server->bytesAvailable() >= 40; }));
    // Every frame is 20 bytes: "hh40" padded with '#' and ending in seat 2, then "s" with the
    // first 15 characters of the chat line, more padding and the seat.
    EXPECT_EQ(server->readAll(), "hh40###############2sa chat line lon###2");

    heard.events.clear();
    server->close();
    ASSERT_TRUE(waitFor([&] { return !heard.events.isEmpty(); }));
    // Only "disconnected" is expected when the table closes, without "failed".
    EXPECT_EQ(heard.events, QStringList{"disconnected"});
    EXPECT_FALSE(cs.connected());
}

TEST(TourConnection, AFrameWhoseRestCameWhileAMoveWasHandledIsKept) {
    QTcpServer table;
    ASSERT_TRUE(table.listen(QHostAddress::LocalHost));
    TourConnection cs;
    Heard heard(cs);
    cs.open(QStringLiteral("127.0.0.1"), table.serverPort(), 2);
    ASSERT_TRUE(table.waitForNewConnection(3000));
    QTcpSocket* server = table.nextPendingConnection();
    ASSERT_TRUE(waitFor([&] { return server->bytesAvailable() >= 20; }));
    server->readAll();
    // Handling the first move takes longer than the quiet spell (a declaration waits so), and
    // the rest of the next frame arrives meanwhile.
    bool waited = false;
    QObject::connect(&cs, &RemoteSeat::messageReceived, [&] {
        if (waited)
            return;
        waited = true;
        QTimer::singleShot(50, server, [server] {
            // The rest of the hh70 frame after its first 8 bytes, followed by a whole hh80 frame.
            server->write(TournamentFrame("hh70", 1).mid(8) + TournamentFrame("hh80", 1));
        });
        QEventLoop wait;
        QTimer::singleShot(2 * kPartialMessageTimeoutMs, &wait, &QEventLoop::quit);
        wait.exec();
    });
    // A whole frame, then only the first 8 bytes of the next one.
    server->write(TournamentFrame("hh30", 1) + TournamentFrame("hh70", 1).left(8));
    ASSERT_TRUE(waitFor([&] { return heard.events.size() == 3; }));
    EXPECT_EQ(heard.events, (QStringList{"move hh30 4", "move hh70 4", "move hh80 4"}));
}

TEST(TourConnection, NoTableAtThePortFails) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The port is taken from a server that is then closed, so nothing listens there.
    const quint16 port = closed.serverPort();
    closed.close();
    TourConnection cs;
    Heard heard(cs);
    cs.open(QStringLiteral("127.0.0.1"), port, 1);
    ASSERT_TRUE(waitFor([&] { return !heard.events.isEmpty(); }));
    // Only "failed" is expected when the connection is refused, without "disconnected".
    EXPECT_EQ(heard.events, QStringList{"failed"});
}
