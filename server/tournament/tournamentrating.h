#pragma once
// The tournament rating: an Elo rating over the games the server recorded. Every player starts
// at 1500; after each game both ratings move by 32 × (outcome − expected outcome), rounded,
// where the outcome is 1 for a positive result, ½ for 0 and 0 for a negative one.

#include <utility>

namespace varko {

inline constexpr int kTournamentStartRating = 1500;

// The two players' new ratings after a game in which the first player's result was `result1`.
std::pair<int, int> RatingsAfterGame(int rating1, int rating2, int result1);

} // namespace varko
