#include "calendardate.h"

#include <charconv>

namespace varko::calendar {

namespace {

// A remainder in 0..m-1 whatever the sign of x.
int positiveMod(int x, int m) {
    const int r = x % m;
    return r < 0 ? r + m : r;
}

} // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year))
        return 29;
    return kLengths[month - 1];
}

int DayOfWeek(const Date& date) {
    // Zeller's congruence, with January and February counted as months 13 and 14 of the year
    // before; h is 0 for Saturday.
    int m = date.month, y = date.year;
    if (m < 3) {
        m += 12;
        --y;
    }
    const int h = (date.day + 13 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400) % 7;
    return (h + 6) % 7 + 1;
}

int DayOfYear(const Date& date) {
    int n = date.day;
    for (int m = 1; m < date.month; ++m)
        n += DaysInMonth(date.year, m);
    return n;
}

Date FromDayOfYear(int year, int dayOfYear) {
    int month = 1;
    while (month < 12 && dayOfYear > DaysInMonth(year, month))
        dayOfYear -= DaysInMonth(year, month++);
    return {year, month, dayOfYear};
}

Date AddDays(const Date& date, int days) {
    int year = date.year, n = DayOfYear(date) + days;
    while (n < 1)
        n += IsLeapYear(--year) ? 366 : 365;
    while (n > (IsLeapYear(year) ? 366 : 365))
        n -= IsLeapYear(year++) ? 366 : 365;
    return FromDayOfYear(year, n);
}

std::optional<Date> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t length) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (!y || !m || !d || *y < 1 || *m < 1 || *m > 12 || *d < 1 || *d > DaysInMonth(*y, *m))
        return std::nullopt;
    return Date{*y, *m, *d};
}

int JulianGregorianDifference(int year) {
    return year / 100 - year / 400 - 2;
}

Date OrthodoxEaster(int year) {
    const int d = (19 * (year % 19) + 15) % 30;
    const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 6) % 7;
    // 22 March + d + e in the Julian calendar, then moved onto the Gregorian one.
    const Date julian = FromDayOfYear(year, DayOfYear({year, 3, 22}) + d + e);
    return AddDays(julian, JulianGregorianDifference(year));
}

Date WesternEaster(int year) {
    const int g = year % 19 + 1;
    const int c = year / 100 + 1;
    const int x = 3 * c / 4 - 12;
    const int z = (8 * c + 5) / 25 - 5;
    const int d = 5 * year / 4 - x - 10;
    int e = positiveMod(11 * g + 20 + z - x, 30);
    if ((e == 25 && g > 11) || e == 24)
        ++e;
    int n = 44 - e;
    if (n < 21)
        n += 30;
    n = n + 7 - (d + n) % 7;
    return n > 31 ? Date{year, 4, n - 31} : Date{year, 3, n};
}

bool MatchesWeekdayRule(const Date& date, int week, int weekday, int month) {
    if (date.month != month || DayOfWeek(date) != weekday)
        return false;
    if (week == kLastWeek)
        return date.day > DaysInMonth(date.year, date.month) - 7;
    return (date.day - 1) / 7 + 1 == week;
}

int ZodiacSign(int month, int day) {
    // The last day of the sign that begins in the month before; from the next day on the
    // month's own sign holds. Index 0 is January, whose late days are Aquarius (11).
    static constexpr int kLastDayOfPrevious[12] = {20, 20, 20, 20, 20, 21, 22, 23, 23, 23, 22, 21};
    static constexpr int kSignFrom[12] = {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const int sign = kSignFrom[month - 1];
    return day > kLastDayOfPrevious[month - 1] ? sign : (sign + 10) % 12 + 1;
}

int YearAnimal(int year) {
    return positiveMod(year - 4, 12);
}

} // namespace varko::calendar
