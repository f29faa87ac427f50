/*
 * Checks the per-continent country tables and the flags drawn from them. The first test walks the
 * six tables in order. It checks their sizes, that each table opens with "Unknown", that codes
 * stop at the last index, and that keys hold no spaces and are unique across all continents. It
 * then looks up a set of fixed codes and rejects malformed ones. The second test checks that every
 * entry naming a flag has one, and that unknown codes or names fall back to one placeholder image.
 */
#include "countryflags.h"
#include "countrytables.h"
#include "optionsfile.h"

#include <QCoreApplication>
#include <QSet>

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(CountryTables, SizesAndKeyForms) {
    const int sizes[] = {49, 52, 36, 15, 24, 55};
    QSet<QByteArray> keys;
    // Continents are numbered from 1, so sizes is indexed with continent - 1.
    for (int continent = 1; continent <= kContinentCount; ++continent) {
        const auto table = CountryTable(continent);
        // ASSERT here stops the test before table[0] or the code checks below read a table of the
        // wrong size.
        ASSERT_EQ(int(table.size()), sizes[continent - 1]) << continent;
        EXPECT_STREQ(table[0].english, "Unknown");
        // The options file accepts exactly the codes the tables hold.
        EXPECT_TRUE(
            IsValidCountryCode(QString::fromLatin1(CountryCode(continent, int(table.size()) - 1))));
        // Indices run 0 to size - 1: continent 1 has 49 entries, so "1-048" is accepted and
        // "1-049" is not.
        EXPECT_FALSE(
            IsValidCountryCode(QString::fromLatin1(CountryCode(continent, int(table.size())))));
        // Entry 0 is the "Unknown" row and is skipped. The keys set spans the outer loop, so a key
        // repeated in another continent is caught too.
        for (std::size_t i = 1; i < table.size(); ++i) {
            const QByteArray key = CountryKey(table[i]);
            EXPECT_FALSE(key.contains(' ')) << key.toStdString();
            EXPECT_FALSE(keys.contains(key)) << "twice: " << key.toStdString();
            keys.insert(key);
        }
    }
    const struct {
        QByteArray code, key;
    } cases[] = {
        {"1-048", "United_Kingdom"},  {"1-007", "Bosnia_Herz."},    {"2-048", "UAE"},
        {"3-031", "S.V._Grenadines"}, {"5-014", "N._Mariana_Isl."}, {"6-009", "CAR"},
        {"6-012", "Congo_Rep."},      {"6-013", "Congo_DR"},        {"6-024", "Cote_Divoire"},
        {"4-013", "Uruquay"}};
    for (const auto& c : cases) {
        const CountryEntry* entry = CountryByCode(c.code);
        ASSERT_NE(entry, nullptr) << c.code.toStdString();
        EXPECT_EQ(CountryKey(*entry), c.key);
    }
    // Rejects, in order: a continent past the sixth, an index one past continent 1's end, a letter
    // in the index, two digits instead of three, an empty code and a non-digit continent.
    for (const QByteArray bad : {"7-001", "1-049", "1-0a1", "1-01", "", "\xff-001"})
        EXPECT_EQ(CountryByCode(bad), nullptr) << bad.toStdString();
}

TEST(CountryFlags, EveryCountryThatHasOneShowsItsOwn) {
    // "1-000" is the Unknown entry, which names no flag, so its image serves as the placeholder
    // the later lookups must fall back to.
    const QImage placeholder = CountryFlag("1-000");
    ASSERT_FALSE(placeholder.isNull());
    int missing = 0;
    for (int continent = 1; continent <= kContinentCount; ++continent)
        for (const CountryEntry& entry : CountryTable(continent)) {
            // An empty flag string marks an entry with no flag; it is counted rather than looked
            // up.
            if (!*entry.flag) {
                ++missing;
                continue;
            }
            EXPECT_TRUE(HasFlag(QString::fromLatin1(entry.flag))) << entry.english;
        }
    // Unknown six times, and the three Crown dependencies that the collection lacks.
    EXPECT_EQ(missing, 9);
    const QImage russia = CountryFlag("1-001");
    EXPECT_EQ(russia.size(), QSize(16, 11));
    EXPECT_NE(russia, placeholder);
    // The name lookup ignores letter case and meets the ISO lookup on the same image.
    EXPECT_EQ(FlagOfCountryName("united kingdom"), FlagOfIsoCode("GB"));
    EXPECT_EQ(FlagOfCountryName("Atlantis"), placeholder);
    EXPECT_EQ(CountryFlag("9-999"), placeholder);
}

} // namespace
} // namespace varko

int main(int argc, char** argv) {
    // The application object exists before any test runs, for the Qt services the flag and table
    // code may use.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
