#pragma once
// The holiday table compiled into the program and the words of the calendar pictures: month,
// sign and year names, and the hint of every picture of a day.

#include "holidaytable.h"
#include "wordtable.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace varko::calendar {

// The 86 rows of the built-in table, parsed once.
const std::vector<HolidayEntry>& BuiltInHolidays();

// Word keys of the names; month 1..12, sign 1..12 (Aries first), animal 0..11 (rat first).
const char* MonthNameKey(int month);
const char* ZodiacNameKey(int sign);
const char* YearNameKey(int animal);
// The word key of a group code, or none for codes without a group word ("ALL").
const char* GroupWordKey(const std::string& group);

// The hint of one entry: its text, then in brackets the anniversary and the group word.
QString EntryHint(const HolidayEntry& entry, int year, const WordTable& words, Language language);
// The hints of a day's pictures: the zodiac sign, the year's animal, then today's entries.
QStringList CalendarHints(const Date& today, const std::vector<HolidayEntry>& entries,
                          const WordTable& words, Language language);

} // namespace varko::calendar
