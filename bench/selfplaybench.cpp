// The computer player's decisions over whole self-play games: the time of each decision (median,
// 99th percentile, worst) and, where it searched, the positions the card-play search visited, by
// the moment of the deal. Each run of games is played three times and every decision keeps its
// fastest time, so that a pass interrupted by another process on a shared machine does not pass
// for the cost of the decision; the games are the same every time.
//
// Usage: selfplay_bench [games per seat-2 policy, default 500]

#include "selfplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace varko;
using namespace varko::selfplay;

namespace {

constexpr int kPasses = 3;

struct Sample {
    std::string moment;
    double microseconds = 0;
    std::int64_t nodes = -1; // -1: no search
};

std::string momentOf(const ComputerDecision& d) {
    if (!d.talonEmpty)
        return "open play";
    if (d.leading && d.cards == 9)
        return "first closed lead";
    return std::string(d.leading ? "lead " : "answer ") + std::to_string(d.cards);
}

std::vector<Sample> playGames(const SelfPlayOptions& options) {
    std::vector<Sample> samples;
    SelfPlaySummary summary;
    RunSelfPlay(options, nullptr, summary, [&](const ComputerDecision& d) {
        samples.push_back({momentOf(d), static_cast<double>(d.nanoseconds) / 1000.0,
                           d.search.searches ? d.search.nodes : -1});
    });
    return samples;
}

template <typename T> T percentile(std::vector<T> values, double p) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(p * static_cast<double>(values.size()) + 0.999999);
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void printRow(const std::string& name, const std::vector<const Sample*>& rows) {
    std::vector<double> us;
    std::vector<std::int64_t> nodes;
    for (const Sample* s : rows) {
        us.push_back(s->microseconds);
        if (s->nodes >= 0)
            nodes.push_back(s->nodes);
    }
    std::printf("| %-17s | %7zu | %8.1f | %8.1f | %8.1f |", name.c_str(), rows.size(),
                percentile(us, 0.5), percentile(us, 0.99), percentile(us, 1.0));
    if (nodes.empty())
        std::printf("        |        |        |\n");
    else
        std::printf(" %6lld | %6lld | %6lld |\n", static_cast<long long>(percentile(nodes, 0.5)),
                    static_cast<long long>(percentile(nodes, 0.99)),
                    static_cast<long long>(percentile(nodes, 1.0)));
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 500;
    if (games < 1) {
        std::fprintf(stderr, "usage: selfplay_bench [games per seat-2 policy]\n");
        return 2;
    }
    std::vector<Sample> all;
    for (Seat2Policy seat2 : {Seat2Policy::Random, Seat2Policy::Computer}) {
        SelfPlayOptions options;
        options.seed = 1;
        options.games = games;
        options.seat2 = seat2;
        std::vector<Sample> fastest = playGames(options);
        for (int pass = 2; pass <= kPasses; ++pass) {
            const std::vector<Sample> again = playGames(options);
            for (std::size_t i = 0; i < fastest.size(); ++i)
                fastest[i].microseconds = std::min(fastest[i].microseconds, again[i].microseconds);
        }
        all.insert(all.end(), fastest.begin(), fastest.end());
    }

    std::map<std::string, std::vector<const Sample*>> byMoment;
    std::vector<const Sample*> every;
    for (const Sample& s : all) {
        byMoment[s.moment].push_back(&s);
        every.push_back(&s);
    }
    std::printf("%d games against a random and %d against a computer seat 2 (seed 1, all rules "
                "on); times in microseconds, the fastest of %d passes\n\n",
                games, games, kPasses);
    std::printf("| moment            | decisions | median | p99 | max | nodes median | nodes p99 "
                "| nodes max |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    printRow("every decision", every);
    const auto row = [&](const std::string& name) {
        if (byMoment.count(name))
            printRow(name, byMoment[name]);
    };
    row("open play");
    row("first closed lead");
    for (int n = 8; n >= 1; --n)
        row("lead " + std::to_string(n));
    for (int n = 9; n >= 1; --n)
        row("answer " + std::to_string(n));
    return 0;
}
