// varko-calendar: the holiday calendar of a day as the menu screen's pictures would hint it, and
// the two Easter Sundays of a year.
//
//   varko-calendar YYYY-MM-DD [LANGUAGE-INDEX]
//   varko-calendar --easter YEAR

#include "calendartexts.h"

#include <cstdio>
#include <string>
#include <string_view>

using namespace varko;
using namespace varko::calendar;

namespace {

// The Easter reckonings hold for the Gregorian calendar, which began in 1583.
constexpr int kFirstYear = 1583;
constexpr int kLastYear = 9999;

// Writes the problem and both usage forms to stderr and returns 2. main returns that value, so
// every bad-argument path exits with status 2, while success exits with 0.
int usage(const char* problem) {
    std::fprintf(stderr,
                 "varko-calendar: %s\n"
                 "usage: varko-calendar YYYY-MM-DD [LANGUAGE-INDEX 0..9]\n"
                 "       varko-calendar --easter YEAR\n",
                 problem);
    return 2;
}

// Accepts only 1 to 4 ASCII digits, with no sign or spaces. Capping the length at four keeps value
// at or below 9999, so it cannot overflow. The range is checked afterwards: "0042" with limits
// 0..9 becomes 42 and is rejected. value may be written even when the function returns false.
bool parseNumber(std::string_view text, int low, int high, int& value) {
    if (text.empty() || text.size() > 4)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value >= low && value <= high;
}

std::string iso(const Date& d) {
    char text[16];
    // The buffer holds any four-digit year: "YYYY-MM-DD" is 10 characters plus the terminator.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3)
        return usage("expected a date or --easter YEAR");
    const std::string_view first = argv[1];
    if (first == "--easter") {
        int year = 0;
        // With --easter the year argument is required, so argc must be exactly 3.
        if (argc != 3 || !parseNumber(argv[2], kFirstYear, kLastYear, year))
            return usage("the year must be a number from 1583 to 9999");
        std::printf("%s\n%s\n", iso(WesternEaster(year)).c_str(),
                    iso(OrthodoxEaster(year)).c_str());
        return 0;
    }
    const std::optional<Date> date = ParseIsoDate(first);
    // Only the lower year bound is checked here.
    if (!date || date->year < kFirstYear)
        return usage("the date must be a real day written YYYY-MM-DD, from 1583 on");
    int language = 0;
    // The language index is optional and defaults to 0. When given, it must lie from 0 to
    // kLanguageCount - 1.
    if (argc == 3 && !parseNumber(argv[2], 0, kLanguageCount - 1, language))
        return usage("the language index must be a number from 0 to 9");
    const QStringList hints =
        CalendarHints(*date, BuiltInHolidays(), WordTable::builtIn(), Language(language));
    // Prints each hint on its own line, encoded as UTF-8.
    for (const QString& hint : hints)
        std::printf("%s\n", hint.toUtf8().constData());
    return 0;
}
