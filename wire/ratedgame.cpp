/*
 * Converts between a rating and the sum of game results, and builds the saved game records around
 * a rated game: first a provisional record that counts the game as lost by 400, then the rated
 * record that swaps that loss for the real result.
 */
#include "ratedgame.h"

#include <algorithm>
#include <cmath>

namespace varko {

double RatingOf(double sum, qint64 games) {
    return sum / double(games) + double(games) / kCycleLength;
}

double ResultSum(double rating, qint64 games) {
    return double(games) * (rating - double(games) / kCycleLength);
}

TQelGame ProvisionalRecord(const TQelGame& read) {
    TQelGame saved = read;
    saved.Kon = read.Kon + 1;
    // Example: Kon 0 and rating 0 give the sum 0 − 400 over 1 game, so the rating becomes −400 +
    // 1/20 = −399.95.
    saved.Rating = RatingOf(ResultSum(read.Rating, read.Kon) - kRatingPenalty, saved.Kon);
    saved.KonL = 0;
    saved.Score = 0;
    return saved;
}

std::optional<TQelGame> RatedRecord(const TQelGame& readBack, qint64 cycleGames, qint64 result,
                                    qint64 newStoredScore) {
    if (readBack.Kon <= 0)
        return std::nullopt;
    TQelGame saved = readBack;
    saved.Rating = RatingOf(
        kRatingPenalty + ResultSum(readBack.Rating, readBack.Kon) + double(result), readBack.Kon);
    const qint64 n = cycleGames + 1;
    if (n >= kCycleLength) {
        saved.Best = std::max(readBack.Best, newStoredScore);
        saved.Sessions = readBack.Sessions + 1;
        saved.KonL = 0;
        saved.Score = 0;
    } else {
        saved.KonL = n;
        saved.Score = newStoredScore;
    }
    return saved;
}

qint64 CycleBonus(qint64 place) {
    if (place == 1)
        return 25;
    return place >= 2 && place <= 10 ? 10 : 0;
}

QString FormatRating(double rating) {
    const double rounded = std::nearbyint(rating * 1000) / 1000;
    // "-0" is not a rating.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 3).replace('.', ',');
}

} // namespace varko
