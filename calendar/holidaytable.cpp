/*
 * Parses the fixed-column holiday table and resolves its entries to dates. ParseHolidayTable
 * splits the text into lines. ParseHolidayEntry checks the separators at fixed columns, lets
 * parseDate decide the entry's kind from its ten-character date field, and then cuts out the ten
 * texts. DayInYear places an entry in today's year, and TodaysEntries keeps the entries whose day
 * is today. AnniversaryYears and EntryText give the parts of a hint.
 */
#include "holidaytable.h"

namespace varko::calendar {

namespace {

// The programmers' day is the 256th day of the year: 13 September, or the 12th in a leap year.
constexpr std::string_view kProgrammersDay = "День программиста";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Accepts only ASCII digits, with no sign or spaces; an empty field is rejected. Callers pass at
// most four characters, so the value cannot overflow.
std::optional<int> digits(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// ParseHolidayEntry always passes exactly ten characters, so the fixed indexes up to 9 stay in
// range.
bool parseDate(std::string_view field, HolidayEntry& entry) {
    // Weekday rule: week at 4, weekday at 6, two-digit month at 8..9, with the characters at 5 and
    // 7 not checked. For example "****2.1.05" is the second Sunday of May, and "****l.2.11" the
    // last Monday of November.
    if (field.substr(0, 4) == "****") {
        const char week = field[4];
        const auto weekday = digits(field.substr(6, 1));
        const auto month = digits(field.substr(8, 2));
        if (!weekday || !month || *weekday < 1 || *weekday > 7 || *month < 1 || *month > 12)
            return false;
        if (week == 'l')
            entry.week = kLastWeek;
        else if (week >= '1' && week <= '5')
            entry.week = week - '0';
        else
            return false;
        entry.kind = HolidayEntry::Kind::Weekday;
        entry.weekday = *weekday;
        entry.month = *month;
        return true;
    }
    // Easter rule: '.' at 5, 'p' for Orthodox or 'k' for Western at 6, and a three-character
    // offset at 7..9. "+49" gives 49 and "-02" gives -2.
    if (field[5] == '.' && (field[6] == 'p' || field[6] == 'k')) {
        entry.kind = field[6] == 'p' ? HolidayEntry::Kind::OrthodoxEaster
                                     : HolidayEntry::Kind::WesternEaster;
        const std::string_view offset = field.substr(7, 3);
        // "000" keeps the default offset of 0, which is Easter Sunday itself.
        if (offset == "000")
            return true;
        const auto days = digits(offset.substr(1));
        if (!days || (offset[0] != '+' && offset[0] != '-'))
            return false;
        entry.offset = offset[0] == '-' ? -*days : *days;
        return true;
    }
    // A fixed date "DD.MM.YYYY". Days are checked against the month lengths of 2000, a leap year,
    // so 29.02 is accepted and resolved per year later.
    const auto day = digits(field.substr(0, 2)), month = digits(field.substr(3, 2)),
               year = digits(field.substr(6, 4));
    if (field[2] != '.' || field[5] != '.' || !day || !month || !year || *month < 1 ||
        *month > 12 || *day < 1 || *day > DaysInMonth(2000, *month))
        return false;
    entry.day = *day;
    entry.month = *month;
    entry.year = *year;
    return true;
}

} // namespace

std::optional<HolidayEntry> ParseHolidayEntry(std::string_view line) {
    // Columns: date 0..9, '#' at 10, group 11..13, '#' at 14, picture 15..23, '#' at 24, texts
    // from 25 onward.
    if (line.size() < 26 || line[10] != '#' || line[14] != '#' || line[24] != '#')
        return std::nullopt;
    HolidayEntry entry;
    if (!parseDate(line.substr(0, 10), entry))
        return std::nullopt;
    entry.group = std::string(line.substr(11, 3));
    entry.picture = std::string(line.substr(15, 9));
    std::string_view rest = line.substr(25);
    // Each of the ten texts must end with '#'; a row with fewer texts is rejected as a whole.
    for (std::string& text : entry.texts) {
        const std::size_t end = rest.find('#');
        if (end == std::string_view::npos)
            return std::nullopt;
        text = std::string(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    return entry;
}

std::vector<HolidayEntry> ParseHolidayTable(std::string_view text) {
    std::vector<HolidayEntry> entries;
    // The last line may lack a trailing newline, and CRLF line ends lose their '\r', so tables
    // saved either way parse the same.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == ';')
            continue;
        // Malformed rows are dropped without notice, so a bad row shifts the indexes of every row
        // after it.
        if (auto entry = ParseHolidayEntry(line))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<Date> DayInYear(const HolidayEntry& entry, const Date& today) {
    const int year = today.year;
    switch (entry.kind) {
    case HolidayEntry::Kind::OrthodoxEaster:
        return AddDays(OrthodoxEaster(year), entry.offset);
    case HolidayEntry::Kind::WesternEaster:
        return AddDays(WesternEaster(year), entry.offset);
    // A weekday rule can only be tested against a given day, so it yields today or nothing rather
    // than a date in the year.
    case HolidayEntry::Kind::Weekday:
        if (MatchesWeekdayRule(today, entry.week, entry.weekday, entry.month))
            return today;
        return std::nullopt;
    case HolidayEntry::Kind::Fixed:
        break;
    }
    // An event is not remembered before it happened.
    if (entry.year > year)
        return std::nullopt;
    // A 29 February entry has no day in a common year, because DaysInMonth returns 28 there.
    if (entry.day > DaysInMonth(year, entry.month))
        return std::nullopt;
    // This row is recognised by its Russian text in column 0, so that text must stay exactly as
    // kProgrammersDay.
    if (entry.texts[0] == kProgrammersDay && IsLeapYear(year))
        return Date{year, 9, 12};
    return Date{year, entry.month, entry.day};
}

std::vector<int> TodaysEntries(const std::vector<HolidayEntry>& entries, const Date& today) {
    std::vector<int> found;
    // Stops after six matches, so later rows that fall on the same day are not shown.
    for (std::size_t i = 0; i < entries.size() && found.size() < kMaxEntriesPerDay; ++i) {
        // An empty optional never equals a date, so entries without a day this year never match.
        if (DayInYear(entries[i], today) == today)
            found.push_back(int(i));
    }
    return found;
}

int AnniversaryYears(const HolidayEntry& entry, int year) {
    // Only fixed entries with a year count: an event of 1961 seen in 2011 gives 50, while year 0
    // or a year not before `year` gives 0.
    if (entry.kind != HolidayEntry::Kind::Fixed || entry.year == 0 || entry.year >= year)
        return 0;
    return year - entry.year;
}

const std::string& EntryText(const HolidayEntry& entry, int languageIndex) {
    // The rows keep Russian first; the program counts English as language 0. Anything that is
    // not a language reads English.
    if (languageIndex < 0 || languageIndex >= kHolidayLanguages)
        languageIndex = 0;
    // Swaps the first two languages to fit the row order: language 0 (English) reads column 1,
    // language 1 (Russian) reads column 0, and 2..9 read their own column.
    const int column = languageIndex == 0 ? 1 : languageIndex == 1 ? 0 : languageIndex;
    return entry.texts[std::size_t(column)];
}

} // namespace varko::calendar
