// The time a move takes from one program to the other through a tournament table of the server,
// over loopback: two programs' tournament connections (as the desktop program opens them) play
// whole games with seeded moves, and every game message is timed from the moment one program
// writes it until the other has it whole. Printed as median and 99th percentile in milliseconds.
//   build/bench/tour_move [messages]

#include "dealflow.h"
#include "peermoves.h"
#include "recordingtable.h"
#include "scripteddriver.h"
#include "tourconnection.h"
#include "tournamentbenchserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

using namespace varko;

namespace {

// One program at the table: its copy of the game, its user's seeded moves, and its connection.
struct Player final : SilentTable {
    TourConnection cs;
    GameSession session;
    RecordingRecords records;
    EngineSettings settings;
    SeededRandom random;
    Engine engine{session, *this, records, settings, random};
    ScriptedDriver user;
    bool over = false;

    explicit Player(std::uint64_t seed) : random(seed), user(engine, seed) {
        settings.cardFlight = false;
        settings.soundOn = false;
        user.seat1Player = [] {};
        QObject::connect(&cs, &RemoteSeat::messageReceived, [this](const LanMessage& m) {
            if (m.kind == LanMessage::Kind::Deal)
                ApplyTournamentDeal(engine, m.bytes.toStdString(), cs.seat(), "P", "Q");
            else
                ApplyPeerGameMessage(engine, m.bytes.toStdString());
        });
        QObject::connect(&cs, &RemoteSeat::peerDisconnected, [this] { over = true; });
    }
    void send(std::string_view message) override {
        cs.send(QByteArray(message.data(), qsizetype(message.size())));
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("varko.tournament.info=false"));
    const std::size_t wanted = argc > 1 ? std::size_t(std::max(100, atoi(argv[1]))) : 2000;

    BenchTournamentServer server;
    if (!server.listening())
        return 1;

    QElapsedTimer clock;
    clock.start();
    std::vector<double> latencies;
    int games = 0;
    for (int round = 0; latencies.size() < wanted && round < 100; ++round) {
        std::unique_ptr<Player> players[2];
        std::deque<qint64> inFlight[2]; // per receiving seat
        for (int seat : {1, 2}) {
            server.takeSeat(1, seat, "P" + QByteArray::number(seat));
            auto& p = players[seat - 1] = std::make_unique<Player>(std::uint64_t(round * 2 + seat));
            std::deque<qint64>& toOther = inFlight[2 - seat];
            std::deque<qint64>& toMe = inFlight[seat - 1];
            QObject::connect(&p->cs, &TourConnection::frameSent, [&](const QByteArray& frame) {
                if (frame[0] == 'h' || frame[0] == 'x')
                    toOther.push_back(clock.nsecsElapsed());
            });
            QObject::connect(&p->cs, &RemoteSeat::messageReceived, [&](const LanMessage& m) {
                if (m.kind != LanMessage::Kind::Game || toMe.empty())
                    return;
                latencies.push_back((clock.nsecsElapsed() - toMe.front()) / 1e6);
                toMe.pop_front();
            });
            p->cs.open(QStringLiteral("127.0.0.1"), server.tablePort(1), seat);
        }
        QElapsedTimer roundClock;
        roundClock.start();
        while (roundClock.elapsed() < 120000 && !(players[0]->over && players[1]->over)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            for (auto& p : players)
                if (p->session.TableActive && !p->session.GameFinished)
                    p->user.step();
                else if (p->session.GameFinished && p->session.TableActive)
                    p->user.step(); // sums up and leaves
        }
        games += players[0]->session.GameFinished;
    }
    if (latencies.empty())
        return 1;
    std::printf("games played        %d\n", games);
    std::printf("moves timed         %zu\n", latencies.size());
    std::printf("move latency ms     median %.3f   p99 %.3f   max %.3f\n",
                Percentile(latencies, 0.5), Percentile(latencies, 0.99),
                Percentile(latencies, 1.0));
    return 0;
}
