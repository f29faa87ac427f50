// The time from a move sent on one side to its arrival on the other, over loopback: 2,000 moves
// one after the other, printed as percentiles in milliseconds.

#include "lansession.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace varko;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    LanSession host, guest;
    if (!host.host(0, "Host"))
        return 1;
    // The guest connects to whatever port the host reports listening on, so no fixed port is
    // needed.
    guest.join(QStringLiteral("127.0.0.1"), host.listeningPort(), "Guest");
    // This spins without a timeout: if the connection never forms, the program never gets past
    // this loop.
    while (guest.state() != LanSession::State::PeerConnected)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    constexpr int kMoves = 2000;
    QElapsedTimer clock;
    clock.start();
    std::vector<double> latencies;
    qint64 sentAt = 0;
    // Only one move is ever in flight, because each next move is sent from the receive handler, so
    // the single sentAt always belongs to the message that arrives. The third byte cycles '1' to
    // '9' with the count; after 10 arrivals it is '2'.
    auto sendNext = [&] {
        sentAt = clock.nsecsElapsed();
        host.send(QByteArray("hh") + char('1' + latencies.size() % 9) + '0');
    };
    QObject::connect(&guest, &LanSession::messageReceived, [&](const LanMessage&) {
        latencies.push_back((clock.nsecsElapsed() - sentAt) / 1e6);
        if (int(latencies.size()) < kMoves)
            sendNext();
        else
            QCoreApplication::quit();
    });
    sendNext();
    QCoreApplication::exec();

    std::sort(latencies.begin(), latencies.end());
    // Lower nearest rank by index: for 2000 sorted values, p99 reads index 0.99 × 1999 = 1979.
    auto at = [&](double q) { return latencies[std::size_t(q * (latencies.size() - 1))]; };
    std::printf("move latency over loopback (%d moves): p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
                kMoves, at(0.5), at(0.99), latencies.back());
    return 0;
}
