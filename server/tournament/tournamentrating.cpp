#include "tournamentrating.h"

#include <cmath>

namespace varko {

std::pair<int, int> RatingsAfterGame(int rating1, int rating2, int result1) {
    constexpr double kFactor = 32;
    const double expected1 = 1 / (1 + std::pow(10.0, (rating2 - rating1) / 400.0));
    const double outcome1 = result1 > 0 ? 1 : result1 < 0 ? 0 : 0.5;
    // One change for both keeps the sum of all ratings constant.
    const int change = static_cast<int>(std::lround(kFactor * (outcome1 - expected1)));
    return {rating1 + change, rating2 - change};
}

} // namespace varko
