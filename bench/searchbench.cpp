// Times the fast card-play search against the step-by-step reference on a fixed corpus of
// endgames, and checks on the way that both choose the same card and totals.

#include "endgamecorpus.h"
#include "search.h"
#include "searchliteral.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <vector>

using namespace varko;
using namespace varko::bench;

namespace {

constexpr int kPerSet = 120;

// The reference search needs up to seconds for a nine-card answer; there it runs on the first half
// of the set only, which keeps the whole run near a minute and a half.
int literalLimit(const EndgameSet& set) {
    return !set.leading && set.cards == 9 ? 60 : kPerSet;
}

// Per position, the fastest of the passes: a pass interrupted by the system, or the first pass
// through cold caches, would otherwise pass for the cost of the position.
struct Timing {
    std::vector<double> fastestUs;
    std::vector<SearchResult> results;

    bool empty() const { return fastestUs.empty(); }
    double meanUs() const {
        return std::accumulate(fastestUs.begin(), fastestUs.end(), 0.0) /
               static_cast<double>(fastestUs.size());
    }
    double worstUs() const { return *std::max_element(fastestUs.begin(), fastestUs.end()); }
};

using SearchFn = SearchResult (*)(const SearchPosition&, const SearchProgress&);

std::vector<EndgameSet> g_corpus;
std::map<std::string, Timing> g_timings;

std::string setName(const EndgameSet& set) {
    return std::string(set.leading ? "lead" : "answer") + "/" + std::to_string(set.cards);
}

void runSearch(benchmark::State& state, const EndgameSet* set, int count, SearchFn search,
               Timing* timing) {
    for (auto _ : state) {
        const bool firstPass = timing->results.empty();
        for (int i = 0; i < count; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const SearchResult r = search(set->positions[i], {});
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(r);
            const double us = std::chrono::duration<double, std::micro>(end - start).count();
            if (firstPass) {
                timing->results.push_back(r);
                timing->fastestUs.push_back(us);
            } else {
                timing->fastestUs[i] = std::min(timing->fastestUs[i], us);
            }
        }
    }
    state.counters["mean_us"] = timing->meanUs();
    state.counters["worst_us"] = timing->worstUs();
    state.counters["positions"] = count;
}

void registerAll() {
    for (const EndgameSet& set : g_corpus) {
        const std::string name = setName(set);
        auto* literal = benchmark::RegisterBenchmark(("literal/" + name).c_str(), runSearch, &set,
                                                     literalLimit(set), &SearchCardPlayLiteral,
                                                     &g_timings["literal/" + name]);
        literal->Unit(benchmark::kMillisecond);
        // From seven cards on a single pass takes seconds and dwarfs any disturbance.
        if (set.cards >= 7)
            literal->Iterations(1);
        else
            literal->MinTime(0.2);
        benchmark::RegisterBenchmark(("fast/" + name).c_str(), runSearch, &set, kPerSet,
                                     &SearchCardPlay, &g_timings["fast/" + name])
            ->MinTime(0.2)
            ->Unit(benchmark::kMillisecond);
    }
}

void printSummary() {
    std::printf("\nTime per decision in microseconds (per position the fastest of the passes);\n"
                "%d positions per row, pruning on from 8 cards\n",
                kPerSet);
    std::printf("%-10s %13s %13s %11s %11s %10s %10s\n", "moment", "literal mean", "literal worst",
                "fast mean", "fast worst", "mean ratio", "worst ratio");
    long compared = 0;
    long differing = 0;
    for (const EndgameSet& set : g_corpus) {
        const std::string name = setName(set);
        const Timing& lit = g_timings["literal/" + name];
        const Timing& fast = g_timings["fast/" + name];
        if (lit.empty() || fast.empty())
            continue;
        const double litMean = lit.meanUs();
        const double fastMean = fast.meanUs();
        std::printf("%-10s %13.1f %13.1f %11.2f %11.2f %10.1f %10.1f", name.c_str(), litMean,
                    lit.worstUs(), fastMean, fast.worstUs(), litMean / fastMean,
                    lit.worstUs() / fast.worstUs());
        if (lit.results.size() < set.positions.size())
            std::printf("   (literal on the first %zu)", lit.results.size());
        std::printf("\n");
        for (std::size_t i = 0; i < lit.results.size() && i < fast.results.size(); ++i) {
            ++compared;
            differing += lit.results[i] == fast.results[i] ? 0 : 1;
        }
    }
    std::printf("Positions searched by both: %ld, with a different result: %ld\n", compared,
                differing);
}

} // namespace

int main(int argc, char** argv) {
    g_corpus = endgameCorpus(kPerSet);
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    printSummary();
    benchmark::Shutdown();
    return 0;
}
