// A host and a guest on the loopback address, in one process.

#include "lansession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace varko;

namespace {
// Runs the event loop in slices of at most 10 ms until done() holds or ms has passed, then asks
// done() once more so a condition met in the last slice still counts. With an always-false
// predicate it simply waits ms.
bool waitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}
} // namespace

TEST(LanSession, HandshakeMessagesInOrderAndASecondGuestGetsNoAnswer) {
    LanSession host, guest;
    // Port 0 lets the system pick a free port, which is read back through listeningPort().
    ASSERT_TRUE(host.host(0, "Host"));
    QByteArray joined, answered;
    std::vector<QByteArray> atHost, atGuest;
    QObject::connect(&host, &LanSession::guestConnected, [&](const QByteArray& n) { joined = n; });
    QObject::connect(&guest, &LanSession::hostAnswered, [&](const QByteArray& n) { answered = n; });
    QObject::connect(&host, &LanSession::messageReceived,
                     [&](const LanMessage& m) { atHost.push_back(m.bytes); });
    QObject::connect(&guest, &LanSession::messageReceived,
                     [&](const LanMessage& m) { atGuest.push_back(m.bytes); });

    guest.join(QStringLiteral("127.0.0.1"), host.listeningPort(), "Guest");
    // This is checked right after join, before any events run, so the guest must report failure
    // until the host's answer arrives.
    EXPECT_TRUE(guest.connectionFailed()) << "shown as no accessible game until answered";
    ASSERT_TRUE(waitFor([&] { return !answered.isEmpty(); }));
    // Names are compared after trimming, so only their non-blank content is checked.
    EXPECT_EQ(joined.trimmed(), QByteArray("Guest"));
    EXPECT_EQ(answered.trimmed(), QByteArray("Host"));
    EXPECT_EQ(host.state(), LanSession::State::PeerConnected);
    EXPECT_FALSE(guest.connectionFailed());

    // A second guest connects but is never answered.
    QTcpSocket intruder;
    QByteArray intruderGot;
    intruder.connectToHost(QStringLiteral("127.0.0.1"), host.listeningPort());
    // The result of the connect wait is ignored, because the check below must hold whether or not
    // the socket connected.
    waitFor([&] { return intruder.state() == QAbstractSocket::ConnectedState; }, 500);
    intruder.write(ConnectRequest("Eve"));
    // Gives the host 200 ms to answer the raw connect request; nothing should arrive in that time.
    waitFor([&] { return false; }, 200);
    intruderGot = intruder.readAll();
    EXPECT_TRUE(intruderGot.isEmpty());
    // The host keeps the first guest as its peer after the second request.
    EXPECT_EQ(host.peerName().trimmed(), QByteArray("Guest"));

    // Moves in order; a chat line holds back what follows it.
    host.send("h-00");
    host.sendChat("hi");
    host.send("hh30");
    guest.send("hh10");
    // The host sent three messages and the guest one, so the wait ends only when both sides have
    // everything.
    ASSERT_TRUE(waitFor([&] { return atGuest.size() == 3 && atHost.size() == 1; }));
    // Only bytes are collected, so the chat line is checked just by its position between the two
    // moves.
    EXPECT_EQ(atGuest, (std::vector<QByteArray>{"h-00", "hi", "hh30"}));
    EXPECT_EQ(atHost, (std::vector<QByteArray>{"hh10"}));

    bool hostNoticed = false;
    QObject::connect(&host, &LanSession::peerDisconnected, [&] { hostNoticed = true; });
    guest.close();
    EXPECT_TRUE(waitFor([&] { return hostNoticed; }));
}

TEST(LanSession, JoiningNoHostFails) {
    LanSession probe;
    ASSERT_TRUE(probe.host(0, "X"));
    // Hosting on port 0 and then closing leaves a port number with nothing listening on it.
    const quint16 unused = probe.listeningPort();
    probe.close();
    LanSession guest;
    bool failed = false;
    QObject::connect(&guest, &LanSession::failed, [&] { failed = true; });
    guest.join(QStringLiteral("127.0.0.1"), unused, "Guest");
    // Failure is reported by a signal after the connection attempt is refused, so the event loop
    // has to run.
    EXPECT_TRUE(waitFor([&] { return failed; }));
    EXPECT_TRUE(guest.connectionFailed());
}

namespace {
// A connected host and guest whose received messages are collected.
struct Pair {
    LanSession host, guest;
    std::vector<LanMessage> atGuest;
    // The constructor uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be
    // used in functions returning void.
    Pair() {
        EXPECT_TRUE(host.host(0, "Host"));
        QObject::connect(&guest, &LanSession::messageReceived,
                         [this](const LanMessage& m) { atGuest.push_back(m); });
        guest.join(QStringLiteral("127.0.0.1"), host.listeningPort(), "Guest");
        // Construction ends only once the guest reports PeerConnected, so tests can send right
        // away.
        EXPECT_TRUE(waitFor([&] { return guest.state() == LanSession::State::PeerConnected; }));
    }
    // Lets the event loop run for ms, so that reads arrive and timers fire.
    static void pass(int ms) {
        waitFor([] { return false; }, ms);
    }
};
} // namespace

TEST(LanSession, AnIncompleteMessageIsDroppedAfterAQuietSpell) {
    // A deal is "b" followed by filler up to kDealMessageSize bytes.
    const QByteArray deal = "b" + QByteArray(kDealMessageSize - 1, '0');
    {
        // The host's deal is cut short; its next moves must not vanish into it.
        Pair p;
        // Only the first 100 bytes are sent, so the guest is left holding part of a deal.
        p.host.send(deal.left(100));
        // The 150 ms margin beyond the timeout gives the guest time to drop the fragment before
        // the moves arrive.
        Pair::pass(kPartialMessageTimeoutMs + 150);
        p.host.send("h-00");
        p.host.send("hh30");
        ASSERT_TRUE(waitFor([&] { return p.atGuest.size() == 2; }));
        // The guest's messages carry a kind, so moves and deals are told apart here.
        EXPECT_EQ(p.atGuest[0], (LanMessage{LanMessage::Kind::Game, "h-00"}));
        EXPECT_EQ(p.atGuest[1], (LanMessage{LanMessage::Kind::Game, "hh30"}));
    }
    {
        // A message that keeps arriving, however slowly, is kept whole.
        Pair p;
        // Pieces of 50 bytes arrive one third of the timeout apart, so no gap reaches the timeout.
        // QByteArray::mid shortens the last piece when the size is not a multiple of 50.
        for (int from = 0; from < kDealMessageSize; from += 50) {
            p.host.send(deal.mid(from, 50));
            Pair::pass(kPartialMessageTimeoutMs / 3);
        }
        ASSERT_TRUE(waitFor([&] { return p.atGuest.size() == 1; }));
        EXPECT_EQ(p.atGuest[0], (LanMessage{LanMessage::Kind::Deal, deal}));
    }
}

TEST(LanSession, ADealWhoseRestCameWhileAMoveWasHandledIsKept) {
    const QByteArray deal = "b" + QByteArray(kDealMessageSize - 1, '0');
    Pair p;
    // Handling the first move takes longer than the quiet spell (a declaration waits so), and
    // the rest of the deal arrives meanwhile.
    bool waited = false;
    QObject::connect(&p.guest, &LanSession::messageReceived, [&] {
        // Only the first received message starts the long wait; the later ones return at once.
        if (waited)
            return;
        waited = true;
        // 50 ms later, the host sends the rest of the deal and one more move in a single write.
        QTimer::singleShot(50, &p.host, [&] { p.host.send(deal.mid(100) + "hh40"); });
        QEventLoop wait;
        QTimer::singleShot(2 * kPartialMessageTimeoutMs, &wait, &QEventLoop::quit);
        // A nested event loop runs for twice the timeout inside the message slot, so the rest of
        // the deal arrives while the guest is still handling the first move.
        wait.exec();
    });
    // One write carries a whole move followed by the first 100 bytes of a deal.
    p.host.send("hh30" + deal.left(100));
    ASSERT_TRUE(waitFor([&] { return p.atGuest.size() == 3; }));
    EXPECT_EQ(p.atGuest[0], (LanMessage{LanMessage::Kind::Game, "hh30"}));
    EXPECT_EQ(p.atGuest[1], (LanMessage{LanMessage::Kind::Deal, deal}));
    EXPECT_EQ(p.atGuest[2], (LanMessage{LanMessage::Kind::Game, "hh40"}));
}
