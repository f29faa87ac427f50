/*
 * Turns calendar numbers into word-table keys and builds the hint text for each calendar picture.
 * The built-in holiday table is read from a Qt resource on the first request and parsed once into
 * a function-local static. An entry's hint is its text in the chosen language, followed by a
 * bracketed list holding the anniversary count and the group word when these apply. CalendarHints
 * lists the hints in the same order BuildCalendar lays out its pictures: sign, animal, then
 * today's entries.
 */
#include "calendartexts.h"

#include <QFile>

namespace varko::calendar {

namespace {

// Index 0 holds the first month, sign or animal; the functions below shift 1-based numbers down to
// match.
constexpr const char* kMonths[12] = {"MonthJanuary", "MonthFebruary", "MonthMarch",
                                     "MonthApril",   "MonthMay",      "MonthJune",
                                     "MonthJuly",    "MonthAugust",   "MonthSeptember",
                                     "MonthOctober", "MonthNovember", "MonthDecember"};
constexpr const char* kSigns[12] = {"ZodiacAries",     "ZodiacTaurus",   "ZodiacGemini",
                                    "ZodiacCancer",    "ZodiacLeo",      "ZodiacVirgo",
                                    "ZodiacLibra",     "ZodiacScorpio",  "ZodiacSagittarius",
                                    "ZodiacCapricorn", "ZodiacAquarius", "ZodiacPisces"};
constexpr const char* kYears[12] = {"YearOfTheRat",     "YearOfTheOx",     "YearOfTheTiger",
                                    "YearOfTheRabbit",  "YearOfTheDragon", "YearOfTheSnake",
                                    "YearOfTheHorse",   "YearOfTheGoat",   "YearOfTheMonkey",
                                    "YearOfTheRooster", "YearOfTheDog",    "YearOfThePig"};

struct GroupWord {
    const char* code;
    const char* key;
};
// Only these codes have a group word; any other code, such as "ALL", adds nothing to the hint.
constexpr GroupWord kGroups[] = {{"ENG", "HolidayUK"},          {"RUS", "RussianFestival"},
                                 {"DEU", "GermanHoliday"},      {"FRA", "FrenchHoliday"},
                                 {"ISP", "SpanishHoliday"},     {"USA", "HolidayUnitedStates"},
                                 {"PRA", "TheOrthodoxHoliday"}, {"KAT", "CatholicFeast"}};

// A missing or unreadable resource yields an empty table, so the calendar then shows only the date
// and the year pictures.
std::vector<HolidayEntry> readBuiltIn() {
    QFile file(QStringLiteral(":/calendar/holidays.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return ParseHolidayTable(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace

const std::vector<HolidayEntry>& BuiltInHolidays() {
    // Initialised on the first call only, which C++ makes safe when several threads call at once;
    // later calls return the same vector.
    static const std::vector<HolidayEntry> entries = readBuiltIn();
    return entries;
}

const char* MonthNameKey(int month) {
    // Month 1 maps to index 0 and month 12 to index 11.
    return kMonths[(month - 1) % 12];
}

const char* ZodiacNameKey(int sign) {
    return kSigns[(sign - 1) % 12];
}

const char* YearNameKey(int animal) {
    // The animal number is already 0-based, so it indexes the table directly.
    return kYears[animal % 12];
}

const char* GroupWordKey(const std::string& group) {
    // A linear search over the eight pairs; a code without a pair gives null, which EntryHint
    // treats as "no group word".
    for (const GroupWord& g : kGroups)
        if (group == g.code)
            return g.key;
    return nullptr;
}

QString EntryHint(const HolidayEntry& entry, int year, const WordTable& words, Language language) {
    QStringList details;
    // For an event in 1961 and year 2011 this adds "50" followed by the anniversary word; yearly
    // entries give 0 and add nothing.
    if (const int years = AnniversaryYears(entry, year); years > 0)
        details.append(QString::number(years) + words.word("ThAnniversary", language));
    if (const char* group = GroupWordKey(entry.group))
        details.append(words.word(group, language));
    // The Language value is passed as an index, and EntryText maps it onto the table's column
    // order.
    QString hint = QString::fromStdString(EntryText(entry, int(language)));
    if (!details.isEmpty())
        hint += QStringLiteral(" (") + details.join(QStringLiteral(", ")) + u')';
    return hint;
}

QStringList CalendarHints(const Date& today, const std::vector<HolidayEntry>& entries,
                          const WordTable& words, Language language) {
    QStringList hints{words.word(ZodiacNameKey(ZodiacSign(today.month, today.day)), language),
                      words.word(YearNameKey(YearAnimal(today.year)), language)};
    // Uses the caller's entries, so the indexes must refer to that same vector.
    for (int i : TodaysEntries(entries, today))
        hints.append(EntryHint(entries[std::size_t(i)], today.year, words, language));
    return hints;
}

} // namespace varko::calendar
