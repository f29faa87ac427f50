/*
 * Computes card x offsets for a hand and maps an x back to the slot whose strip holds it.
 */
#include "handpositions.h"

#include "rounding.h"

#include <algorithm>

namespace varko {

void ComputeHandPositions(int left, int right, int n, int cellWidth, HandOffsets& x) {
    if (n <= 0) {
        return;
    }
    n = std::min(n, kHandSlots);
    x.fill(0);
    const double width = right - left;
    const double h = cellWidth + 3;
    const double perCard = width / n;
    // Width 300, four cards of 60: h = 63, perCard = 75 fits, mid = 150, so the offsets are 24,
    // 87, 150, 213.
    if (perCard >= h) {
        const int mid = Round(width / 2);
        for (int i = 1; i <= n; ++i) {
            x[i - 1] = Round(mid - n * h / 2 + (i - 1) * h);
        }
        return;
    }
    // A single card that does not fit has nothing to overlap with.
    if (n == 1) {
        return;
    }
    const double d = h - perCard;
    // Width 200, four cards of 60: d = 13, step = trunc(50 − 4.33) = 45, so the offsets are 0, 45,
    // 90, 135 and the last card ends at 195.
    const int step = Trunc(perCard - d / (n - 1));
    for (int i = 1; i <= n; ++i) {
        x[i - 1] = (i - 1) * step;
    }
}

int HandPositionAt(int x, std::span<const CardCode> cards, const HandOffsets& offsets, int n,
                   int cellWidth) {
    n = std::min({n, kHandSlots, static_cast<int>(cards.size())});
    int hit = 0;
    for (int i = 1; i <= n; ++i) {
        if (cards[i - 1].isEmpty()) {
            continue;
        }
        const int from = offsets[i - 1];
        // The last slot shows its whole card; the others show only up to the next offset.
        const int to = i < n ? offsets[i] - 1 : from + cellWidth - 1;
        if (from <= x && x <= to) {
            hit = i;
        }
    }
    return hit;
}

} // namespace varko
