// The expert or the master player against the classic computer player or the expert over whole
// games: games won with a 95 % confidence interval, the average margin, and the time of the
// measured player's decisions (median, 99th percentile, worst), by the moment of the deal. Games
// come in pairs over the same deck: pair k plays from seed S + k - 1 with the measured player at
// seat 1 and then at seat 2, so each player gets the other's cards; the seed's parity decides
// which seat leads the first deal, so that alternates from pair to pair.
//
// Usage: expert_bench [games, default 2000] [first seed, default 1] [expert samples, 24]
//                     [time budget per decision in ms, default 0: none, so that a run replays]
//                     [player: expert or master, default expert]
//                     [opponent: classic or expert, default classic]
//                     [master iterations per decision, default 1500]
//                     [minutes, default 0: none; the run stops after the first pair of games
//                      that ends past them, and reports the games played]
//                     [master threads, default 1]

#include "selfplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace varko;
using namespace varko::selfplay;

namespace {

std::string momentOf(const ComputerDecision& d) {
    if (!d.talonEmpty)
        return d.leading ? "open lead" : "open answer";
    if (d.leading && d.cards == 9)
        return "first closed lead";
    return "closed play";
}

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(p * static_cast<double>(values.size()) + 0.999999);
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void printRow(const char* name, const std::vector<double>& ms, const std::vector<double>& cpu) {
    std::printf("| %-17s | %9zu | %7.2f | %7.2f | %7.2f | %7.2f | %7.2f | %7.2f |\n", name,
                ms.size(), percentile(ms, 0.5), percentile(ms, 0.99), percentile(ms, 1.0),
                percentile(cpu, 0.5), percentile(cpu, 0.99), percentile(cpu, 1.0));
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 2000;
    const long long firstSeed = argc > 2 ? std::atoll(argv[2]) : 1;
    const int samples = argc > 3 ? std::atoi(argv[3]) : 24;
    const int budgetMs = argc > 4 ? std::atoi(argv[4]) : 0;
    const std::string player = argc > 5 ? argv[5] : "expert";
    const std::string opponent = argc > 6 ? argv[6] : "classic";
    const int iterations = argc > 7 ? std::atoi(argv[7]) : 1500;
    const int minutes = argc > 8 ? std::atoi(argv[8]) : 0;
    const int threads = argc > 9 ? std::atoi(argv[9]) : 1;
    if (minutes < 0 || threads < 1 || threads > 64 || games < 1 || firstSeed < 0 || samples < 1 ||
        budgetMs < 0 || iterations < 1 || (player != "expert" && player != "master") ||
        (opponent != "classic" && opponent != "expert") || player == opponent) {
        std::fprintf(stderr, "usage: expert_bench [games] [first seed] [samples per decision] "
                             "[budget ms] [expert|master] [classic|expert] [master iterations] "
                             "[minutes] [master threads]\n");
        return 2;
    }
    const bool master = player == "master";
    const Decider measured = master ? Decider::Master : Decider::Expert;
    const Seat1Policy player1 = master ? Seat1Policy::Master : Seat1Policy::Expert;
    const Seat2Policy player2 = master ? Seat2Policy::Master : Seat2Policy::Expert;
    const Seat1Policy opponent1 = opponent == "expert" ? Seat1Policy::Expert : Seat1Policy::Classic;
    const Seat2Policy opponent2 =
        opponent == "expert" ? Seat2Policy::Expert : Seat2Policy::Computer;
    int won = 0, lost = 0, tied = 0;
    double marginSum = 0;
    std::map<std::string, std::vector<double>> byMoment;
    std::vector<double> every;
    std::map<std::string, std::vector<double>> byMomentCpu;
    std::vector<double> everyCpu;
    // The master's walks per open-play decision, to state what its time budget reaches here.
    std::vector<double> walks;
    // ... and in the decisions that ran to the budget: what the budget reaches where it binds.
    std::vector<double> walksAtBudget;
    const auto started = std::chrono::steady_clock::now();
    int played = 0;
    for (int g = 1; g <= games; ++g) {
        SelfPlayOptions options;
        options.seed =
            static_cast<std::uint64_t>(firstSeed) + static_cast<std::uint64_t>((g - 1) / 2);
        options.expertSamples = samples;
        options.expertBudgetMicroseconds = std::int64_t{budgetMs} * 1000;
        options.masterIterations = iterations;
        options.masterThreads = threads;
        options.masterBudgetMicroseconds = std::int64_t{budgetMs} * 1000;
        const bool expertAtSeat1 = g % 2 == 1;
        options.seat1 = expertAtSeat1 ? player1 : opponent1;
        options.seat2 = expertAtSeat1 ? opponent2 : player2;
        SelfPlaySummary summary;
        PlaySelfPlayGame(options, 1, nullptr, summary, [&](const ComputerDecision& d) {
            if (d.decider != measured)
                return;
            const double ms = static_cast<double>(d.nanoseconds) / 1e6;
            const double cpuMs = static_cast<double>(d.cpuNanoseconds) / 1e6;
            byMoment[momentOf(d)].push_back(ms);
            every.push_back(ms);
            byMomentCpu[momentOf(d)].push_back(cpuMs);
            everyCpu.push_back(cpuMs);
            if (master && !d.talonEmpty && d.iterations > 0)
                walks.push_back(d.iterations);
            if (master && !d.talonEmpty && budgetMs > 0 && d.nanoseconds >= budgetMs * 1000000LL)
                walksAtBudget.push_back(d.iterations);
        });
        const Seat expertSeat = expertAtSeat1 ? 1 : 2;
        won += summary.wins[expertSeat];
        lost += summary.wins[3 - expertSeat];
        tied += summary.ties;
        marginSum += static_cast<double>(expertAtSeat1 ? summary.marginSum : -summary.marginSum);
        played = g;
        // A long run shows how it stands after every pair of games, and on a shared machine
        // may stop at a pair's end once its time is up.
        if (g % 2 == 0) {
            std::fprintf(stderr, "%d games: won %d, lost %d, tied %d, margin %+.1f\n", g, won, lost,
                         tied, marginSum / g);
            if (minutes > 0 &&
                std::chrono::steady_clock::now() - started >= std::chrono::minutes(minutes))
                break;
        }
    }
    // Wilson score interval of the share of games won.
    const double n = played;
    const double p = won / n;
    const double z = 1.96;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    std::printf("%s against %s, %d games from seed %lld, %d expert samples, %d master "
                "iterations per decision, budget %d ms (0: none)\n",
                player.c_str(), opponent.c_str(), played, firstSeed, samples, iterations, budgetMs);
    std::printf("won %d, lost %d, tied %d: %.1f %% won (95 %% interval %.1f - %.1f %%), average "
                "margin %+.1f points per game\n\n",
                won, lost, tied, 100 * p, 100 * (centre - half), 100 * (centre + half),
                marginSum / n);
    // Elapsed time first, then processor time (clock() ticks in microseconds).
    std::printf("| %s decisions  | decisions | median ms | p99 ms | max ms | cpu median | cpu "
                "p99 | cpu max |\n",
                player.c_str());
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    printRow("every decision", every, everyCpu);
    const auto joined = [](const std::vector<double>& a, const std::vector<double>& b) {
        std::vector<double> both = a;
        both.insert(both.end(), b.begin(), b.end());
        return both;
    };
    printRow("open play", joined(byMoment["open lead"], byMoment["open answer"]),
             joined(byMomentCpu["open lead"], byMomentCpu["open answer"]));
    printRow("closed play, all", joined(byMoment["first closed lead"], byMoment["closed play"]),
             joined(byMomentCpu["first closed lead"], byMomentCpu["closed play"]));
    for (const char* m : {"open lead", "open answer", "first closed lead", "closed play"})
        printRow(m, byMoment[m], byMomentCpu[m]);
    if (!walks.empty())
        std::printf("\nmaster walks per open-play decision that searched: %zu decisions, p1 %.0f, "
                    "median %.0f, p99 %.0f\n",
                    walks.size(), percentile(walks, 0.01), percentile(walks, 0.5),
                    percentile(walks, 0.99));
    if (!walksAtBudget.empty())
        std::printf("master walks per open-play decision that ran to the budget: %zu decisions, "
                    "p1 %.0f, median %.0f, p99 %.0f\n",
                    walksAtBudget.size(), percentile(walksAtBudget, 0.01),
                    percentile(walksAtBudget, 0.5), percentile(walksAtBudget, 0.99));
    return 0;
}
