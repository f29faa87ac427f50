// A peer that floods the program with chat lines and then makes a move: the move is applied, and
// the window keeps answering while the lines are read. The peer is a bare socket on loopback in
// the place of the LAN host or of the tournament server.

#include "appcontext.h"
#include "chatline.h"
#include "dealmessage.h"
#include "gamecontroller.h"
#include "lansession.h"
#include "startdeal.h"
#include "tablewidget.h"
#include "tourconnection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace varko;

namespace {

constexpr int kFloodLines = 30000;

bool spinUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The shuffled deck of a deal as its sender writes it.
std::string DealBytes() {
    GameSession s;
    SeededRandom random(7);
    ShuffleDeck(s, random);
    return EncodeDealMessage(s);
}

struct Program {
    QTemporaryDir folder;
    AppContext context;
    TableWidget table{context.options, context.words, context.pictures};
    std::unique_ptr<GameController> controller;
    Program() {
        context.programFolder = folder.path();
        context.words = WordTable::builtIn();
        controller = std::make_unique<GameController>(context, table);
        controller->queue().setPacing(false);
        // Received lines go to the table's box as in the main window.
        QObject::connect(
            controller.get(), &GameController::chatLine, &table,
            [this](int colour, const QString& text) { table.chat().addLine(colour, text); });
        table.resize(760, 500);
        table.show();
        table.chat().show(true);
    }
    GameSession& session() { return context.session; }
};

// The longest the window went without its 20 ms timer while fn ran the flood.
template <typename Fn> qint64 LongestStall(Fn&& fn) {
    QTimer tick;
    QElapsedTimer since;
    qint64 longest = 0;
    tick.setInterval(20);
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = qMax(longest, since.restart()); });
    since.start();
    tick.start();
    fn();
    return longest;
}

struct Flood {
    const char* connection;
    // What the peer writes for one chat line and for the move after the flood.
    QByteArray (*line)(int n);
    QByteArray move;
};

class ChatFlood : public ::testing::TestWithParam<Flood> {};

TEST_P(ChatFlood, AMoveAfterThirtyThousandChatLinesIsApplied) {
    const Flood& flood = GetParam();
    const bool lan = QByteArray(flood.connection) == "lan";
    Program program;
    QTcpServer peerServer;
    ASSERT_TRUE(peerServer.listen(QHostAddress::LocalHost));
    QTcpSocket* peer = nullptr;
    QObject::connect(&peerServer, &QTcpServer::newConnection,
                     [&] { peer = peerServer.nextPendingConnection(); });

    LanSession session;
    TourConnection cs;
    const std::string deal = DealBytes();
    if (lan) {
        // The program joins the peer as a LAN guest and gets the host's deal.
        session.join(QStringLiteral("127.0.0.1"), peerServer.serverPort(), "Guest");
        ASSERT_TRUE(
            spinUntil([&] { return peer && peer->bytesAvailable() >= kConnectRequestSize; }));
        peer->readAll();
        peer->write(ConnectReply("Host"));
        ASSERT_TRUE(spinUntil([&] { return session.connected(); }));
        program.controller->StartLanGame(session, QStringLiteral("Guest"));
        ASSERT_TRUE(spinUntil([&] { return program.session().TableActive; }));
        peer->write(QByteArray::fromStdString(deal));
    } else {
        // The program holds seat 2 of a table; the server deals.
        program.controller->JoinTournament(cs, QStringLiteral("Bob"));
        cs.open(QStringLiteral("127.0.0.1"), peerServer.serverPort(), 2);
        ASSERT_TRUE(spinUntil([&] { return peer && peer->bytesAvailable() >= kTournamentFrame; }));
        peer->readAll();
        peer->write(QByteArray::fromStdString(deal.substr(0, kTournamentDealMessageSize)));
    }
    GameSession& s = program.session();
    ASSERT_TRUE(spinUntil([&] { return s.TableActive && s.DealStarted == 1; }));
    ASSERT_TRUE(spinUntil([&] { return !program.controller->queue().busy(); }));

    QByteArray lines;
    for (int n = 0; n < kFloodLines; ++n)
        lines += flood.line(n);
    const qint64 stall = LongestStall([&] {
        peer->write(lines);
        if (lan) {
            // A LAN sender keeps quiet for 100 ms after a chat line.
            ASSERT_TRUE(spinUntil([&] { return peer->bytesToWrite() == 0; }));
            spinUntil([] { return false; }, 150);
        }
        peer->write(flood.move);
        // Seat 1 pressed "To Begin": the program's copy of the deal has begun.
        EXPECT_TRUE(spinUntil([&] { return s.DealStarted == 2; }, 20000))
            << "the move after the chat lines was lost";
    });
    EXPECT_LT(stall, 500) << "the window stood still for " << stall << " ms";
    // The box shows lines that came; on the table's connection, the last one.
    const MessageLines& shown = program.table.chat().box().lines();
    ASSERT_GT(shown.count(), 0);
    if (!lan) {
        EXPECT_EQ(shown.lines()[std::size_t(shown.count() - 1)].text,
                  QStringLiteral("flood %1").arg(kFloodLines - 1));
    }
}

QByteArray LanLine(int n) {
    return "sflood " + QByteArray::number(n).rightJustified(5, '0');
}

QByteArray TourLine(int n) {
    return TournamentFrame("sflood " + QByteArray::number(n).rightJustified(5, '0'), 1);
}

INSTANTIATE_TEST_SUITE_P(Connections, ChatFlood,
                         ::testing::Values(Flood{"lan", LanLine, "h-00"},
                                           Flood{"tournament", TourLine,
                                                 TournamentFrame("h-00", 1)}),
                         [](const auto& info) { return std::string(info.param.connection); });

} // namespace
