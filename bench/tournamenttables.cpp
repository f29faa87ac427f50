// Ten tournament tables playing at once over loopback: the tables run in their own thread, the
// twenty players' programs (scripted, moving as fast as they can) in the main thread. Measured:
// the relay latency of every game message, from the moment one program writes it until the other
// program has it, printed as median and 99th percentile in milliseconds.
//   build/bench/tournament_tables [rounds]

#include "scriptedtournamentclient.h"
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

constexpr int kTables = TournamentService::kTables;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("varko.tournament.info=false"));
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    BenchTournamentServer server;
    if (!server.listening())
        return 1;

    QElapsedTimer clock;
    clock.start();
    std::vector<double> latencies;
    int games = 0;
    const qint64 started = clock.nsecsElapsed();
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::unique_ptr<ScriptedTournamentClient>> players;
        // Per table and receiving seat: the send times of the messages on their way.
        std::vector<std::deque<qint64>> inFlight(2 * kTables);
        for (int table = 1; table <= kTables; ++table) {
            for (int seat : {1, 2}) {
                const QByteArray nick = "P" + QByteArray::number(table * 2 + seat);
                server.takeSeat(table, seat, nick);
                auto player = std::make_unique<ScriptedTournamentClient>(
                    seat, std::uint64_t(round * 100 + table * 2 + seat));
                std::deque<qint64>& toOther = inFlight[(table - 1) * 2 + (2 - seat)];
                std::deque<qint64>& toMe = inFlight[(table - 1) * 2 + (seat - 1)];
                QObject::connect(player.get(), &ScriptedTournamentClient::frameSent,
                                 [&toOther, &clock](const QByteArray& frame) {
                                     if (frame[0] == 'h' || frame[0] == 'x')
                                         toOther.push_back(clock.nsecsElapsed());
                                 });
                QObject::connect(player.get(), &ScriptedTournamentClient::messageReceived,
                                 [&toMe, &clock, &latencies](const TournamentMessage& m) {
                                     if (m.kind != TournamentMessage::Kind::Game || toMe.empty())
                                         return;
                                     latencies.push_back((clock.nsecsElapsed() - toMe.front()) /
                                                         1e6);
                                     toMe.pop_front();
                                 });
                player->connectTo(QStringLiteral("127.0.0.1"), server.tablePort(table));
                players.push_back(std::move(player));
            }
        }
        QElapsedTimer roundClock;
        roundClock.start();
        while (roundClock.elapsed() < 120000 &&
               std::any_of(players.begin(), players.end(),
                           [](const auto& p) { return !p->gameLeft() && !p->ending(); }))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        games += int(std::count_if(players.begin(), players.end(),
                                   [](const auto& p) { return p->gameLeft(); })) /
                 2;
        // The tables close their connections after a game; the next round takes the seats anew.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 4000 &&
               std::any_of(players.begin(), players.end(),
                           [](const auto& p) { return !p->disconnected(); }))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double seconds = (clock.nsecsElapsed() - started) / 1e9;
    if (latencies.empty())
        return 1;
    std::printf("tables at once      %d\n", kTables);
    std::printf("games played        %d\n", games);
    std::printf("messages relayed    %zu (%.0f per second)\n", latencies.size(),
                double(latencies.size()) / seconds);
    std::printf("relay latency ms    median %.3f   p90 %.3f   p99 %.3f   max %.3f\n",
                Percentile(latencies, 0.5), Percentile(latencies, 0.9), Percentile(latencies, 0.99),
                Percentile(latencies, 1.0));
    return 0;
}
