#pragma once
// Dates of the Gregorian calendar and the rules the holiday calendar resolves them by: the two
// Easter Sundays, weekday rules, zodiac signs and the animals of the years. Plain C++, no clock:
// the caller hands in the day.

#include <optional>
#include <string_view>

namespace varko::calendar {

struct Date {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    friend bool operator==(const Date&, const Date&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// 1 Sunday .. 7 Saturday.
int DayOfWeek(const Date& date);
// Day 1 is 1 January; the month lengths are those of the date's year.
int DayOfYear(const Date& date);
Date FromDayOfYear(int year, int dayOfYear);
// Moves by a number of days, across months and years.
Date AddDays(const Date& date, int days);
// "YYYY-MM-DD" of a real date of the years 1..9999; none for anything else.
std::optional<Date> ParseIsoDate(std::string_view text);

// Days the Julian calendar lags behind the Gregorian one after 1 March of the year: 13 from
// 1900 to 2099, 14 from 2100 to 2199, and so on.
int JulianGregorianDifference(int year);
// Easter Sunday of the Eastern churches (reckoned in the Julian calendar) as a Gregorian date.
Date OrthodoxEaster(int year);
// Easter Sunday of the Western churches.
Date WesternEaster(int year);

// A weekday rule: the n-th (1..5) or the last (week 0) weekday (1 Sunday .. 7 Saturday) of a
// month. Whether the date is that day.
inline constexpr int kLastWeek = 0;
bool MatchesWeekdayRule(const Date& date, int week, int weekday, int month);

// 1 Aries .. 12 Pisces.
int ZodiacSign(int month, int day);
// 0 rat, 1 ox, 2 tiger, 3 rabbit, 4 dragon, 5 snake, 6 horse, 7 goat, 8 monkey, 9 rooster,
// 10 dog, 11 pig; changes on 1 January.
int YearAnimal(int year);

} // namespace varko::calendar
