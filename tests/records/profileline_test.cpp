/*
 * Checks the 59-byte profile line: name 20, rating 10 with six decimals, games 7, cycle total 7
 * and a 15-digit password, written by MakeProfileLine and read back by ParseProfileLine. It also
 * covers the rating after a game, the password check against a stored line, and the text of a
 * profile's button.
 */
#include "profileline.h"

#include <gtest/gtest.h>

using namespace varko;

namespace {

TEST(ProfileLine, FieldsSitInTheirColumns) {
    const QByteArray line =
        MakeProfileLine(QStringLiteral("Ivan"), -1'250'000, 57, -340, EncodePassword("ab"));
    // Each password character is its code page code plus 234 in three digits, and the password is
    // padded with blanks to five: 'a' 97 gives 331 and a blank 32 gives 266.
    EXPECT_EQ(line, QByteArray("Ivan                 -1,250000     57   -340331332266266266"));
    ASSERT_EQ(line.size(), kProfileWidth);
    const auto p = ParseProfileLine(line);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, QStringLiteral("Ivan").leftJustified(20));
    EXPECT_EQ(p->ratingMicro, -1'250'000);
    EXPECT_EQ(p->games, 57);
    EXPECT_EQ(p->cycleTotal, -340);
    // Decoding gives back the blank-padded form, so "ab" returns as "ab" followed by three blanks.
    EXPECT_EQ(DecodePassword(p->storedPassword), QStringLiteral("ab   "));
}

TEST(ProfileLine, EmptyAndDamagedLinesAreNotProfiles) {
    // An empty slot is 37 hashes, a blank and 21 hashes, the same 59 bytes as a profile, yet it
    // never parses as one; a letter in the rating, or a short line, fails as well.
    EXPECT_EQ(EmptyProfileLine(), QByteArray(37, '#') + ' ' + QByteArray(21, '#'));
    EXPECT_FALSE(ParseProfileLine(EmptyProfileLine()));
    EXPECT_FALSE(ParseProfileLine("Ivan                 -1,2x0000     57   -340331332266266266"));
    EXPECT_FALSE(ParseProfileLine("short"));
}

// The name is cut to twenty characters, and numbers too wide are held at the largest their column
// holds: seven digits for games, a minus and five digits for the cycle total.
TEST(ProfileLine, NumbersTooWideForTheirColumnsAreHeldAtTheLimit) {
    const QByteArray line = MakeProfileLine(QStringLiteral("A very long name indeed"), 0,
                                            123'456'789, -1'000'000, EncodePassword(""));
    ASSERT_EQ(line.size(), kProfileWidth);
    const auto p = ParseProfileLine(line);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, "A very long name ind");
    EXPECT_EQ(p->games, 9'999'999);
    EXPECT_EQ(p->cycleTotal, -99'999);
}

// Games played before, the old rating in millionths, the game's margin and the new rating expected
// in millionths.
struct RatingCase {
    std::int64_t k, ratingMicro, margin, expected;
    friend void PrintTo(const RatingCase& c, std::ostream* os) {
        *os << "k " << c.k << ", r " << c.ratingMicro << ", m " << c.margin;
    }
};

class Rating : public testing::TestWithParam<RatingCase> {};

TEST_P(Rating, IsTheAverageResultInUnitsOfTwenty) {
    const auto& c = GetParam();
    EXPECT_EQ(NewRatingMicro(c.k, c.ratingMicro, c.margin), c.expected);
}

// The new rating is (k × old + margin / 20) / (k + 1), rounded half to even in millionths and held
// within ±99.99; with k = 3 and a margin of a billion, 12.5 million exceeds the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rating,
    testing::Values(RatingCase{19, 500'000, 100, 725'000}, // (19 x 0.5 + 5) / 20
                    RatingCase{0, 0, 100, 5'000'000},      // a new player: m / 20
                    RatingCase{0, 0, -30, -1'500'000},
                    RatingCase{99'999, 0, 1, 0}, // 0.5 millionth: to the even 0
                    RatingCase{99'999, 0, 3, 2}, // 1.5 millionths: to the even 2
                    RatingCase{99'999, 0, -1, 0},
                    RatingCase{0, 0, 2000, 99'990'000}, // 100 is held at 99.99
                    RatingCase{0, 0, -5000, -99'990'000},
                    RatingCase{3, 0, 1'000'000'000, 99'990'000}));

// Ten characters with the sign just before the digits, so -99,990000 fills the field with no
// blank.
TEST(Rating, IsWrittenWithSixDecimalsAndAComma) {
    EXPECT_EQ(FormatRating(0), "  0,000000");
    EXPECT_EQ(FormatRating(-1'250'000), " -1,250000");
    EXPECT_EQ(FormatRating(725'000), "  0,725000");
    EXPECT_EQ(FormatRating(-99'990'000), "-99,990000");
}

// The typed password is padded with blanks to five before it is compared, so "ab  " matches and
// "ab    x" does not; an empty slot matches nothing, not even an empty password.
TEST(KnownPassword, IsComparedOnBlankPaddedForms) {
    const QByteArray line =
        MakeProfileLine(QStringLiteral("Anna"), 2'000'000, 12, 80, EncodePassword("ab"));
    const auto id = CheckKnownPassword(line, "ab");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->name, QStringLiteral("Anna").leftJustified(20));
    EXPECT_EQ(id->password, "ab   ");
    EXPECT_EQ(id->storedPassword, "331332266266266");
    EXPECT_EQ(id->games, 12);
    EXPECT_EQ(id->cycleTotal, 80);
    EXPECT_TRUE(CheckKnownPassword(line, "ab  "));
    EXPECT_FALSE(CheckKnownPassword(line, "abc"));
    EXPECT_FALSE(CheckKnownPassword(line, "ab    x"));
    EXPECT_FALSE(CheckKnownPassword(EmptyProfileLine(), ""));
}

TEST(KnownPassword, CyrillicPasswordsUseTheirCodePageCodes) {
    EXPECT_EQ(EncodePassword(QStringLiteral("я")), "489266266266266"); // 255 + 234
    EXPECT_EQ(DecodePassword("489266266266266"), QStringLiteral("я    "));
    // 490 - 234 = 256 is beyond a byte, and fourteen digits are not five groups of three, so both
    // fail.
    EXPECT_FALSE(DecodePassword("490266266266266"));
    EXPECT_FALSE(DecodePassword("26626626626626"));
}

int fixedWidth(const QString& text) {
    return 7 * static_cast<int>(text.size());
}

struct ButtonCase {
    int mode;
    int maxWidth;
    const char* expected;
    friend void PrintTo(const ButtonCase& c, std::ostream* os) {
        *os << "mode " << c.mode << ", width " << c.maxWidth;
    }
};

class ProfileButton : public testing::TestWithParam<ButtonCase> {};

// Mode 1 shows 7 for 47 games, which fits a cycle of twenty, with the cycle total; mode 2 shows
// all 47 games and the rating cut to two decimals, 1,23.
TEST_P(ProfileButton, ShowsTheColumnsOfTheMode) {
    const QByteArray line = MakeProfileLine(QStringLiteral("Maximilian Alexander"), 1'234'567, 47,
                                            215, EncodePassword("x"));
    EXPECT_EQ(ProfileButtonText(line, GetParam().mode, fixedWidth, GetParam().maxWidth),
              QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileButton,
    testing::Values(ButtonCase{1, 361, "Maximilian Alexander      7       215"},
                    ButtonCase{2, 361, "Maximilian Alexander       47    1,23"},
                    // 37 characters of 7 pixels take 259: one name character goes, and the last
                    // three of what remains become dots.
                    ButtonCase{1, 252, "Maximilian Alexa...      7       215"},
                    // The name never shrinks below four characters.
                    ButtonCase{1, 10, "M...      7       215"}));

// Mode 2 shows hashes for games and rating, mode 1 for the cycle columns; in the last case 11 name
// characters leave 28, or 196 pixels, which fits in 200.
TEST(ProfileButton, EmptyProfileShowsHashes) {
    EXPECT_EQ(ProfileButtonText(EmptyProfileLine(), 2, fixedWidth),
              QString(20, u'#') + "  #######     ###");
    EXPECT_EQ(ProfileButtonText(EmptyProfileLine(), 1, fixedWidth),
              QString(20, u'#') + "    ###    ######");
    // Blanks and hashes cut from a name end it without dots.
    EXPECT_EQ(ProfileButtonText(EmptyProfileLine(), 1, fixedWidth, 200),
              QString(11, u'#') + "    ###    ######");
}

} // namespace
