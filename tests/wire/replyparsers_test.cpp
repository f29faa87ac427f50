/*
 * Pins down the low-level readers that the service replies are built on. They cover numbers after
 * a '$', '$'-bounded sections split on a separator, starred record lists, marker searches and the
 * status check, the wire form of ratings, and lookups in the service directory document. Each
 * table gives the expected result for an input, the empty and malformed ones included.
 */
#include "replyparsers.h"
#include "servicedirectory.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(ReplyParsers, DollarNumbers) {
    const struct {
        const char* reply;
        std::optional<qint64> last;
        std::optional<qint64> first;
    } cases[] = {
        {"$12", 1, 1},              // the reply's last character is never part of the value
        {"$12\n", 12, 12},          //
        {"$7$x$", std::nullopt, 7}, // last '$' followed by a letter: fails, earlier not tried
        {"$5#$", 5, std::nullopt},  // a '$' as the very last character is skipped
        {"ok$15#", 15, 15},
        {"$25$", 25, 25},
        {"no", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"$", std::nullopt, std::nullopt},
        {"$-3#", std::nullopt, -3}, // only digits after the last '$'
        {"$99999999999999999999#", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Neither reader looks at the reply's final character, so "$12" yields 1. The last-number
        // reader tries only the last '$', skipping one in final position, and accepts digits only.
        // The first-number reader also takes a minus sign. Both fail on a value too large for
        // qint64.
        EXPECT_EQ(LastDollarNumber(c.reply), c.last) << c.reply;
        EXPECT_EQ(FirstDollarNumber(c.reply), c.first) << c.reply;
    }
}

TEST(ReplyParsers, SectionsAndRows) {
    // The expected lists start and end with an empty field, as if each '$' were a separator, and
    // doubled separators keep an empty field between them. With fewer than two '$' the result is
    // empty.
    EXPECT_EQ(DollarSection("ok$Oslo N 1-001 M$", ' '),
              (QList<QByteArray>{"", "Oslo", "N", "1-001", "M", ""}));
    EXPECT_EQ(DollarSection("$a~~c$", '~'), (QList<QByteArray>{"", "a", "", "c", ""}));
    EXPECT_TRUE(DollarSection("nothing$", ' ').isEmpty());

    QByteArray twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += "$" + QByteArray::number(i) + " x*";
    // RecordList keeps at most ten rows even though the reply carries twelve. Each row begins and
    // ends with an empty field, from its '$' and its '*'.
    const auto rows = RecordList(twelve);
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[9], (QList<QByteArray>{"", "10", "x", ""}));
    // StarredSection ends at the first '*', so the text after it is dropped.
    EXPECT_EQ(StarredSection("$1 2 3*junk"), (QList<QByteArray>{"", "1", "2", "3", ""}));
}

TEST(ReplyParsers, MarkersAndStatus) {
    EXPECT_TRUE(FindMarker("...is...", "is"));
    // FindMarkerBeforeData searches only ahead of the data part, so the "no" inside the '$'
    // section does not count.
    EXPECT_FALSE(FindMarkerBeforeData("ok$Snowdon nora@mail.org$", "no"));
    EXPECT_TRUE(FindMarkerBeforeData("no", "no"));
    const struct {
        const char* reply;
        bool ok;
    } status[] = {{"$ ok#", true}, {"$ok#", false}, {"$ no#", false}, {"ok", false},
                  {"$ ok", true},  {"$", false},    {"", false}};
    // StatusOk needs a '$', a space and then "ok". Without the space, or with no "ok", the result
    // is false; a closing '#' is not required.
    for (const auto& c : status)
        EXPECT_EQ(StatusOk(c.reply), c.ok) << c.reply;
}

TEST(ReplyParsers, Ratings) {
    // The wire form uses a dot, drops trailing zeros and writes tiny values as 0. Parsing takes a
    // dot or a comma and gives 0 for empty or unreadable text.
    EXPECT_EQ(FormatWireRating(0.000001), "0");
    EXPECT_EQ(FormatWireRating(12.5), "12.5");
    EXPECT_EQ(FormatWireRating(-399.95), "-399.95");
    EXPECT_DOUBLE_EQ(ParseWireRating("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(ParseWireRating("-399,95"), -399.95);
    EXPECT_DOUBLE_EQ(ParseWireRating(""), 0.0);
    EXPECT_DOUBLE_EQ(ParseWireRating("x"), 0.0);
}

TEST(ServiceDirectory, ValuesBySubstringSearch) {
    // Keys are found by substring search, one key can carry several values, and an absent key
    // reads as an empty value.
    const QByteArray doc = BuildDirectory({{"WTGamesPatt", {"abc"}},
                                           {"NewsVarko5.3", {"Y", "one", "two", "http://x"}},
                                           {"WTGamesPause", {"1"}}});
    EXPECT_EQ(DirectoryValue(doc, "WTGamesPatt"), "abc");
    EXPECT_EQ(DirectoryValues(doc, "NewsVarko5.3", 4),
              (QList<QByteArray>{"Y", "one", "two", "http://x"}));
    EXPECT_TRUE(DirectoryHas(doc, "WTGamesPause"));
    EXPECT_FALSE(DirectoryHas(doc, "REDevavPause"));
    EXPECT_EQ(DirectoryValue(doc, "AccPath"), "");
}

} // namespace
} // namespace varko
