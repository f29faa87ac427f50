#include "search.h"

#include "searchliteral.h"
#include "searchsolver.h"

#include <bit>
#include <cstdlib>
#include <optional>

namespace varko {

namespace {

// Keeps every sum and difference of totals far from overflow.
constexpr std::int32_t kTotalLimit = 1 << 24;

// The position in card indices, or nothing when it is not one a game can reach: the fast search
// relies on the pack's own values and on every card still in play being played out.
struct IndexedPosition {
    SearchSolver::Cards mover = 0;
    SearchSolver::Cards other = 0;
    int table = -1;
    std::array<int, kSearchSlots> moverCard{};
    int trumpSuit = 0;
};

std::optional<IndexedPosition> indexPosition(const SearchPosition& position, bool reportsProgress) {
    // Started one level too high, the step-by-step search reports the progress of the level below.
    if (reportsProgress && position.depth == 0)
        return std::nullopt;
    const int trumpIndex = SuitIndex(position.trump);
    if (trumpIndex == 0)
        return std::nullopt;
    IndexedPosition out;
    out.trumpSuit = trumpIndex - 1;
    SearchSolver::Cards used = 0;
    const auto take = [&](const HeldCard& c) -> int {
        if (!c.code.isPackCard() || c.rank != RankValueOf(c.code, position.trump) ||
            c.points != CardPointsOf(c.code, position.trump))
            return -1;
        const int index = SearchSolver::cardIndex(c.code, position.trump);
        if (used & SearchSolver::bit(index))
            return -1;
        used |= SearchSolver::bit(index);
        return index;
    };
    for (int p = 0; p < kSearchSlots; ++p) {
        out.moverCard[p] = -1;
        if (position.mover[p].code.isEmpty())
            continue;
        const int index = take(position.mover[p]);
        if (index < 0)
            return std::nullopt;
        out.moverCard[p] = index;
        out.mover |= SearchSolver::bit(index);
    }
    for (const HeldCard& c : position.other) {
        if (c.code.isEmpty())
            continue;
        const int index = take(c);
        if (index < 0)
            return std::nullopt;
        out.other |= SearchSolver::bit(index);
    }
    if (!position.table.code.isEmpty()) {
        out.table = take(position.table);
        if (out.table < 0)
            return std::nullopt;
    }
    const int n = std::popcount(out.mover);
    const int expectedOther = out.table < 0 ? n : n - 1;
    if (n == 0 || std::popcount(out.other) != expectedOther)
        return std::nullopt;
    if (std::abs(position.moverTotal) > kTotalLimit || std::abs(position.otherTotal) > kTotalLimit)
        return std::nullopt;
    return out;
}

// Every card in play is played out, so the two totals at the end of any line add up to the same
// sum: maximising the difference is maximising the points the mover collects, and the line's
// totals follow from that number alone. The search therefore only needs the best number of
// points, which a memoised alpha-beta search finds exactly, and the first position that reaches
// it, which the top level below finds by taking the positions in order. The stop after a line
// on which the other side scores nothing is kept at the top level for the progress calls; deeper
// down it cannot change any number, as no line can do better than such a line.
SearchResult searchCardPlay(const SearchPosition& position, const SearchProgress& progress,
                            SearchStats* stats) {
    const std::optional<IndexedPosition> indexed =
        indexPosition(position, static_cast<bool>(progress));
    if (stats)
        ++stats->searches;
    if (!indexed)
        return SearchCardPlayLiteral(position, progress);

    SearchSolver solver(indexed->trumpSuit, position.pruning, position.overtrumpRequired,
                        std::popcount(indexed->mover) + std::popcount(indexed->other));
    const SearchSolver::Cards mover = indexed->mover;
    const SearchSolver::Cards other = indexed->other;
    const int table = indexed->table;
    const int remaining = solver.remainingPoints(mover, other, table);
    const SearchSolver::Cards tried = table < 0 ? mover : solver.answers(mover, table);
    const int n = std::popcount(mover);

    int best = 0;
    int bestGain = 0;
    int ordinal = 0;
    for (int p = 1; p <= kSearchSlots; ++p) {
        const int card = indexed->moverCard[p - 1];
        if (card < 0)
            continue;
        ++ordinal;
        if (position.depth == 1 && n >= 7 && progress)
            progress(ordinal, n);
        if (!(tried & SearchSolver::bit(card)))
            continue;
        const auto gain = [&](int alpha, int beta) {
            return table < 0
                       ? solver.afterLead(mover, other, card, remaining, alpha, beta)
                       : solver.afterAnswer(mover, other, table, card, remaining, alpha, beta);
        };
        if (best == 0) {
            best = p;
            bestGain = gain(-1, remaining + 1);
        } else if (const int bound = gain(bestGain, bestGain + 1); bound > bestGain) {
            best = p;
            bestGain = gain(bestGain, remaining + 1);
        }
        if (bestGain == remaining)
            break;
    }

    if (stats)
        stats->nodes += 1 + solver.nodes();
    SearchResult result;
    result.position = best;
    if (best == 0) // cannot happen: the rules always leave a card to play
        return {0, position.moverTotal, position.otherTotal};
    result.moverTotal = position.moverTotal + bestGain;
    result.otherTotal = position.otherTotal + (remaining - bestGain);
    return result;
}

} // namespace

SearchResult SearchCardPlay(const SearchPosition& position, const SearchProgress& progress) {
    return searchCardPlay(position, progress, nullptr);
}

SearchResult SearchCardPlayCounted(const SearchPosition& position, const SearchProgress& progress,
                                   SearchStats& stats) {
    return searchCardPlay(position, progress, &stats);
}

} // namespace varko
