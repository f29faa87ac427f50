// The calendar's rules over dates, the built-in table and the hints of a day.

#include "calendartexts.h"

#include <gtest/gtest.h>

#include <map>

using namespace varko;
using namespace varko::calendar;

namespace {

Date d(int year, int month, int day) {
    return {year, month, day};
}

std::string iso(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

} // namespace

TEST(Easter, BothReckoningsIncludingTheCenturiesAfter2099) {
    struct Case {
        int year;
        const char* western;
        const char* orthodox;
    };
    // After 2099 the Julian calendar lags 14 days and later 15: a fixed 13 would put the
    // Orthodox dates of 2100 and 2300 a day or two early.
    const Case cases[] = {
        {2021, "2021-04-04", "2021-05-02"}, {2024, "2024-03-31", "2024-05-05"},
        {2025, "2025-04-20", "2025-04-20"}, {2026, "2026-04-05", "2026-04-12"},
        {2100, "2100-03-28", "2100-05-02"}, {2200, "2200-04-06", "2200-04-06"},
        {2300, "2300-04-08", "2300-04-15"}, {2500, "2500-04-18", "2500-04-25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(iso(WesternEaster(c.year)), c.western);
        EXPECT_EQ(iso(OrthodoxEaster(c.year)), c.orthodox);
    }
    EXPECT_EQ(JulianGregorianDifference(2099), 13);
    EXPECT_EQ(JulianGregorianDifference(2100), 14);
    EXPECT_EQ(JulianGregorianDifference(2200), 15);
}

TEST(WeekdayRules, NthAndLastWeekdayInMonthsOfEveryLength) {
    struct Case {
        Date date;
        int week, weekday, month;
        bool applies;
    };
    // Weekdays: 1 Sunday .. 7 Saturday; week 0 is the last.
    const Case cases[] = {
        // February of 28 days: 2026-02-22 is the last Sunday, and also the fourth.
        {d(2026, 2, 22), kLastWeek, 1, 2, true},
        {d(2026, 2, 22), 4, 1, 2, true},
        {d(2026, 2, 15), kLastWeek, 1, 2, false},
        // February of 29 days: the last Thursday 2024-02-29 is the fifth.
        {d(2024, 2, 29), kLastWeek, 5, 2, true},
        {d(2024, 2, 29), 5, 5, 2, true},
        {d(2024, 2, 22), kLastWeek, 5, 2, false},
        // A month of 30 days: the last Monday of September 2025 is the 29th, fifth Monday.
        {d(2025, 9, 29), kLastWeek, 2, 9, true},
        {d(2025, 9, 22), kLastWeek, 2, 9, false},
        {d(2025, 9, 1), 1, 2, 9, true},
        // Months of 31 days: the last Monday of May 2026 is the 25th, the fourth, not a fifth.
        {d(2026, 5, 25), kLastWeek, 2, 5, true},
        {d(2026, 5, 25), 4, 2, 5, true},
        {d(2026, 5, 25), 5, 2, 5, false},
        {d(2026, 5, 18), kLastWeek, 2, 5, false},
        // Thanksgiving: the fourth Thursday of November.
        {d(2026, 11, 26), 4, 5, 11, true},
        {d(2026, 11, 19), 4, 5, 11, false},
        // The right day in the wrong month, the right month on the wrong weekday.
        {d(2026, 6, 25), kLastWeek, 2, 5, false},
        {d(2026, 5, 26), kLastWeek, 2, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(iso(c.date) + " week " + std::to_string(c.week) + " day " +
                     std::to_string(c.weekday));
        EXPECT_EQ(MatchesWeekdayRule(c.date, c.week, c.weekday, c.month), c.applies);
    }
}

TEST(Zodiac, SignsChangeOnTheirBoundaryDays) {
    struct Case {
        int month, day, sign;
    };
    const Case cases[] = {
        {1, 20, 10}, {1, 21, 11}, {2, 20, 11},  {2, 21, 12},  {3, 20, 12}, {3, 21, 1},  {4, 20, 1},
        {4, 21, 2},  {5, 20, 2},  {5, 21, 3},   {6, 21, 3},   {6, 22, 4},  {7, 22, 4},  {7, 23, 5},
        {8, 23, 5},  {8, 24, 6},  {9, 23, 6},   {9, 24, 7},   {10, 23, 7}, {10, 24, 8}, {11, 22, 8},
        {11, 23, 9}, {12, 21, 9}, {12, 22, 10}, {12, 31, 10}, {1, 1, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZodiacSign(c.month, c.day), c.sign) << c.day << "." << c.month;
}

TEST(YearAnimal, CycleOfTwelveFromTheRat) {
    EXPECT_EQ(YearAnimal(2026), 6) << "horse";
    EXPECT_EQ(YearAnimal(2020), 0) << "rat";
    EXPECT_EQ(YearAnimal(2031), 11) << "pig";
    EXPECT_EQ(YearAnimal(2032), 0);
}

TEST(HolidayTable, BuiltInTableHasEightySixWellFormedRows) {
    const auto& entries = BuiltInHolidays();
    ASSERT_EQ(entries.size(), 86u);
    std::map<std::string, int> groups;
    for (const HolidayEntry& e : entries) {
        ++groups[e.group];
        for (const std::string& text : e.texts)
            EXPECT_FALSE(text.empty()) << e.picture;
    }
    for (const char* group : {"RUS", "USA", "ENG", "DEU", "FRA", "ISP", "PRA", "KAT", "ALL"})
        EXPECT_GT(groups[group], 0) << group;
}

TEST(HolidayTable, NoDayOfTwoCenturiesHoldsMoreThanSixEntries) {
    const auto& entries = BuiltInHolidays();
    for (int year = 1990; year <= 2190; ++year) {
        for (int n = 1; n <= (IsLeapYear(year) ? 366 : 365); ++n) {
            const Date today = FromDayOfYear(year, n);
            int count = 0;
            for (const HolidayEntry& e : entries)
                count += DayInYear(e, today) == today;
            ASSERT_LE(count, kMaxEntriesPerDay) << iso(today);
        }
    }
}

TEST(HolidayTable, MalformedRowsAreSkipped) {
    const char* const rows[] = {
        "",
        "01.01.0000#ALL#R_NEWYEAR#",                         // no texts
        "32.01.0000#ALL#R_NEWYEAR#1#2#3#4#5#6#7#8#9#10#",    // no such day
        "01.13.0000#ALL#R_NEWYEAR#1#2#3#4#5#6#7#8#9#10#",    // no such month
        "****6.1.05#USA#R_MOTHRUS#1#2#3#4#5#6#7#8#9#10#",    // no sixth week
        "****2.8.05#USA#R_MOTHRUS#1#2#3#4#5#6#7#8#9#10#",    // no eighth weekday
        "PASHA.p*07#PRA#R_PALMSUN#1#2#3#4#5#6#7#8#9#10#",    // no sign
        "01.01.0000#ALL#R_NEWYEAR#1#2#3#4#5#6#7#8#9#no end", // tenth text unended
        "\xff\xfe\x00garbage that is long enough to be looked at#####",
    };
    for (const char* row : rows)
        EXPECT_FALSE(ParseHolidayEntry(row).has_value()) << row;
    const auto good = ParseHolidayEntry("PASHA.k-02#KAT#R_GOODFRI#1#2#3#4#5#6#7#8#9#10#extra");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->offset, -2);
    EXPECT_EQ(good->texts[9], "10");
}

class CalendarHintsTest : public ::testing::Test {
  protected:
    QStringList hints(Date date, Language language = Language::English) {
        return CalendarHints(date, BuiltInHolidays(), words, language);
    }
    WordTable words = WordTable::builtIn();
};

TEST_F(CalendarHintsTest, DaysAndTheirPictures) {
    struct Case {
        Date date;
        QStringList expected;
    };
    const Case cases[] = {
        // A day without entries: the sign and the year only.
        {d(2026, 12, 13), {"Sagittarius", "Year Of The Horse"}},
        // The programmers' day is the 256th day: the 12th of September in a leap year.
        {d(2024, 9, 12), {"Virgo", "Year Of The Dragon", "Programmers' Day"}},
        {d(2024, 9, 13), {"Virgo", "Year Of The Dragon"}},
        {d(2025, 9, 13), {"Virgo", "Year Of The Snake", "Programmers' Day"}},
        {d(2025, 9, 12), {"Virgo", "Year Of The Snake"}},
        // Anniversaries and group words; the Orthodox Easter found for the year.
        {d(2026, 4, 12),
         {"Aries", "Year Of The Horse", "First human flight into space (65-th anniversary)",
          "Cosmonautics Day (Russian Festival)", "Easter (The Orthodox holiday)"}},
        // A weekday rule and a Western Easter offset.
        {d(2026, 4, 3), {"Aries", "Year Of The Horse", "Good Friday (Catholic feast)"}},
        {d(2026, 11, 26),
         {"Sagittarius", "Year Of The Horse", "Thanksgiving Day (Holiday United States)"}},
        // An event is not remembered before it happened, nor as its own 0th anniversary.
        {d(1960, 4, 12), {"Aries", "Year Of The Rat", "Cosmonautics Day (Russian Festival)"}},
        {d(1961, 4, 12),
         {"Aries", "Year Of The Ox", "First human flight into space",
          "Cosmonautics Day (Russian Festival)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(iso(c.date));
        EXPECT_EQ(hints(c.date), c.expected);
    }
}

TEST_F(CalendarHintsTest, TextsFollowTheLanguage) {
    EXPECT_EQ(hints(d(2024, 9, 12), Language::Russian),
              (QStringList{"Дева", "Год Дракона", "День программиста"}));
    EXPECT_EQ(hints(d(2026, 7, 14), Language::German),
              (QStringList{"Krebs", "Jahr des Pferdes",
                           "Sturm auf die Bastille (237. Jahrestag, Französischer Feiertag)"}));
}
