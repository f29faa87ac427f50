/*
 * Builds the texts of the general count. FillGeneralCount chooses between the account figures of a
 * rated online game (state 3) and the club's cycle and rating figures, where the current rating
 * comes from NewRatingMicro. TournamentCount fills fixed placeholders for the parts a tournament
 * has no use for. FormatHundredths writes ratings with a decimal comma for the count and for the
 * history.
 */
#include "generalcount.h"

#include "profileline.h"
#include "rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace varko {

QString FormatHundredths(double x, int width) {
    // Held within what an int of hundredths can carry; no record comes near it.
    const double hundredths = std::clamp(x * 100.0, -2e9, 2e9);
    const long long n = Round(std::isnan(hundredths) ? 0.0 : hundredths);
    QString text;
    if (n == 0) {
        text = QStringLiteral("0,00");
    } else {
        // Digits below three are padded with leading zeros: 5 hundredths give "0,05", 42 give
        // "0,42", and 1234 give "12,34"; the minus goes in front of the padded digits.
        QString digits = QString::number(std::llabs(n));
        if (digits.size() == 1)
            digits = QStringLiteral("0,0") + digits;
        else if (digits.size() == 2)
            digits = QStringLiteral("0,") + digits;
        else
            digits.insert(digits.size() - 2, u',');
        text = (n < 0 ? QStringLiteral("-") : QString()) + digits;
    }
    return text.rightJustified(width, u' ');
}

TCount FillGeneralCount(const CountInputs& in, int cycleLength) {
    TCount c;
    c.Count_KonAll = QString::number(in.kon);
    if (in.accountState == 3) {
        c.Count_KonCur = QString::number(in.accountGameNo + 1);
    } else {
        // The last game of a cycle shows the cycle length, not 0: with a length of 20, game 40
        // shows 20 and game 41 shows 1. A length of 0 or less always shows that length.
        const int cycle = cycleLength > 0 ? in.kon % cycleLength : 0;
        c.Count_KonCur = QString::number(cycle == 0 ? cycleLength : cycle);
    }
    c.Count_ScoBeg = QString::number(in.storedScore);
    c.Count_ScoCur = QString::number(in.margin);
    // The sum is taken in long long, so two large ints cannot overflow.
    c.Count_ScoAll = QString::number(static_cast<long long>(in.margin) + in.storedScore);
    if (in.accountState == 3) {
        // The account rating is shown rounded to a whole number; the rating after a rated game is
        // not known here, so it shows "?".
        c.Count_ReiBeg = QString::number(Round(std::clamp(in.accountRating, -2e9, 2e9)));
        c.Count_ReiCur = QStringLiteral("?");
    } else {
        // Millionths become units: 1234567 is shown as "  1,23".
        const double r = static_cast<double>(in.ratingMicro) / 1e6;
        c.Count_ReiBeg = FormatHundredths(r, 6);
        const std::int64_t now = NewRatingMicro(in.storedGames, in.ratingMicro, in.margin, in.kon);
        c.Count_ReiCur = FormatHundredths(static_cast<double>(now) / 1e6, 6);
    }
    return c;
}

TCount TournamentCount(int kon, int margin, int score, int rating) {
    TCount c;
    c.Count_KonAll = QString::number(kon);
    c.Count_KonCur = QStringLiteral("-");
    c.Count_ScoBeg = QString::number(score);
    c.Count_ScoCur = QString::number(margin);
    c.Count_ScoAll = QString::number(static_cast<long long>(margin) + score);
    c.Count_ReiBeg = QString::number(rating);
    c.Count_ReiCur = QStringLiteral("?");
    return c;
}

} // namespace varko
