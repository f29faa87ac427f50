#pragma once
// The arithmetic of a rated game and of a completed cycle: the provisional record that counts a
// game as lost until it is finished, the rated record written after it, the Qels bonus of a place
// in the account table and the rating as the windows show it.

#include "accountrecords.h"

#include <QString>

#include <optional>

namespace varko {

inline constexpr qint64 kCycleLength = 20;
inline constexpr double kRatingPenalty = 400;

// The rating of K games whose results sum to S is S / K + K / 20; from (K, rating) the sum is
// recovered as K × (rating − K / 20).
double RatingOf(double sum, qint64 games);
double ResultSum(double rating, qint64 games);

// The record saved before a rated game starts: one game more, lost by the penalty; the cycle
// fields are cleared so that a game never finished leaves no cycle behind.
TQelGame ProvisionalRecord(const TQelGame& read);

// The record saved after the game from the record read back (which holds the provisional game):
// the penalty is taken back and `result` counted instead; `cycleGames` is the games of the cycle
// before this one (KonL as read before the game). Nothing when the read record holds no game, since
// then the provisional game is not there to take back.
std::optional<TQelGame> RatedRecord(const TQelGame& readBack, qint64 cycleGames, qint64 result,
                                    qint64 newStoredScore);

// Qels for a place in the account cycle table: 25 for the first, 10 for places 2..10.
qint64 CycleBonus(qint64 place);

// The rating with exactly three decimals after a comma: "12,500", "-399,950".
QString FormatRating(double rating);

} // namespace varko
