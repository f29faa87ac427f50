/*
 * Collects every running move's value on each deal through add and then closes the deal with
 * endDeal, which tests each running move against the current leader by a paired difference and
 * clears its bit from m_running when the loss is clearly beyond chance. best and mean read the
 * collected values. Once cleared, a move's bit is never set again.
 */
#include "rootrace.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace varko {

void RootRace::add(int card, int value) {
    m_values[static_cast<std::size_t>(card)].push_back(value);
}

// m_deals counts calls, not values. Nothing drops while fewer than kFewestDeals deals have ended,
// or once a single move runs.
void RootRace::endDeal(double sigmas) {
    ++m_deals;
    if (sigmas <= 0 || m_deals < kFewestDeals || !(m_running & (m_running - 1)))
        return;
    const int leader = best();
    const std::vector<int>& lead = m_values[static_cast<std::size_t>(leader)];
    for (Cards c = m_running; c; c &= c - 1) {
        const int card = std::countr_zero(c);
        if (card == leader)
            continue;
        const std::vector<int>& other = m_values[static_cast<std::size_t>(card)];
        // The two lists are paired by position over their common length, so each difference
        // compares two values taken at the same index.
        const std::size_t deals = std::min(lead.size(), other.size());
        if (deals < 2)
            continue;
        double sum = 0;
        double squares = 0;
        for (std::size_t i = 0; i < deals; ++i) {
            const double d = lead[i] - other[i];
            sum += d;
            squares += d * d;
        }
        const double n = static_cast<double>(deals);
        const double mean = sum / n;
        // The squared standard error of the mean difference (population variance over n-1).
        // Differences 10 and 20 give mean 15 and 250 - 225 = 25 over 1. With sigmas 2, 225 > 4 *
        // 25, so the move drops.
        const double meanVariance = std::max(0.0, squares / n - mean * mean) / (n - 1);
        // A move that loses by the same points on every deal has no spread at all: it drops as
        // soon as it trails.
        if (mean > 0 && mean * mean > sigmas * sigmas * meanVariance)
            m_running &= ~SearchSolver::bit(card);
    }
}

int RootRace::best() const {
    int bestCard = std::countr_zero(m_running);
    double bestMean = 0;
    bool first = true;
    for (Cards c = m_running; c; c &= c - 1) {
        const int card = std::countr_zero(c);
        const double m = mean(card);
        if (first || m > bestMean) {
            bestCard = card;
            bestMean = m;
            first = false;
        }
    }
    return bestCard;
}

// Values are summed in 64 bits so that many deals cannot overflow the sum. A move with no values
// has mean 0.
double RootRace::mean(int card) const {
    const std::vector<int>& values = m_values[static_cast<std::size_t>(card)];
    if (values.empty())
        return 0;
    std::int64_t sum = 0;
    for (int v : values)
        sum += v;
    return static_cast<double>(sum) / static_cast<double>(values.size());
}

} // namespace varko
