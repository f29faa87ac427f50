#pragma once
// Where a running game stands within the long-running records: the seven texts of the general
// count window and of the deal counter's balloon.

#include <QString>

#include <cstdint>

namespace varko {

// x rounded to hundredths (halves to even) with a comma, "0,00" for anything that rounds to
// zero, padded on the left with blanks to width.
QString FormatHundredths(double x, int width);

struct TCount {
    QString Count_KonAll;
    QString Count_KonCur;
    QString Count_ScoBeg;
    QString Count_ScoCur;
    QString Count_ScoAll;
    QString Count_ReiBeg;
    QString Count_ReiCur;
};

struct CountInputs {
    int kon = 1;                  // the game number
    int accountGameNo = 0;        // the account's games of its cycle so far (KonL)
    int accountState = 1;         // 1 none, 2 signed in, 3 rated online game
    std::int64_t ratingMicro = 0; // rating before the game, millionths
    int storedGames = 0;          // games stored before this one
    int margin = 0;
    int storedScore = 0;
    double accountRating = 0;
};

TCount FillGeneralCount(const CountInputs& in, int cycleLength = 20);
// Tournament games do not use the cycle and rating of the club.
TCount TournamentCount(int kon, int margin, int score, int rating);

} // namespace varko
