#pragma once
// The rows of the holiday table and the days they fall on. A row is one line of text:
//
//   date#GRP#PICTURENM#text 1#text 2#...#text 10#
//
// The date is "DD.MM.YYYY" (year 0000: every year, otherwise the year of the event, whose
// anniversaries are shown), a five-letter marker with ".p" or ".k" and "000" or a signed
// two-digit offset (days from the Orthodox or the Western Easter Sunday), or "****" with a
// week 1..5 or "l", a separator, a weekday 1..7 (Sunday first), a separator and a month. The
// texts are in the order Russian, English, German, French, Spanish, Chinese, Italian, Czech,
// Japanese, Korean. Plain C++: the rows are bytes in, dates out.

#include "calendardate.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varko::calendar {

inline constexpr int kHolidayLanguages = 10;
// The menu screen has room for eight pictures: the date, the year and six entries.
inline constexpr int kMaxEntriesPerDay = 6;

struct HolidayEntry {
    enum class Kind { Fixed, OrthodoxEaster, WesternEaster, Weekday };
    Kind kind = Kind::Fixed;
    int day = 0, month = 0;
    int year = 0;   // fixed dates: the event's year, 0 for every year
    int offset = 0; // Easter-relative: days from Easter Sunday
    int week = 0;   // weekday rules: 1..5, or kLastWeek
    int weekday = 0;
    std::string group;   // "RUS", "USA", "ALL" ...
    std::string picture; // the picture's name in the calendar library
    std::array<std::string, kHolidayLanguages> texts;
};

// None when the line is not a well-formed row (any bytes are safe to pass).
std::optional<HolidayEntry> ParseHolidayEntry(std::string_view line);
// The rows of a whole table, one per line; blank lines and lines starting with ';' are
// skipped, and so are malformed rows.
std::vector<HolidayEntry> ParseHolidayTable(std::string_view text);

// The day of the entry in the year of today; none for a weekday rule that is not today, for a
// 29 February in another year, and for an event that lies after today's year.
std::optional<Date> DayInYear(const HolidayEntry& entry, const Date& today);
// Indexes of the entries that fall on today, in table order, at most kMaxEntriesPerDay.
std::vector<int> TodaysEntries(const std::vector<HolidayEntry>& entries, const Date& today);
// How many years ago the event happened; 0 for yearly entries and for the event's own year.
int AnniversaryYears(const HolidayEntry& entry, int year);

// The entry's text in a program language (0 English, 1 Russian, 2 German ... 9 Korean).
const std::string& EntryText(const HolidayEntry& entry, int languageIndex);

} // namespace varko::calendar
