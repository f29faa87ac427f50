#include "clubfile.h"
#include "clubfixture.h"
#include "profileline.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varko;
using namespace varko::test;

namespace {

QByteArray lineOf(const QByteArray& club, int n) {
    return ClubLines::parse(club).line[n - 1];
}

TEST(ClubChecksum, MatchesTheSumsOverTheFirst583Characters) {
    // Five empty profiles, ten lines "Top<n>" with totals 900..0 and "\xB7}" + 26 '#', summed
    // outside this program: A 22673, B 11414, C 7495.
    const QByteArray club = clubOf({});
    // Each sum is zero-padded to six digits after "Varko 5.7 ": A 22673 becomes 022673.
    EXPECT_EQ(lineOf(club, 17), "Varko 5.7 022673011414007495");
    EXPECT_TRUE(ClubBytesValid(club));
}

// Raising any one counted byte by one must break validity. CR and LF are skipped and not counted,
// and the final check proves the file holds kChecksummedLength counted bytes.
TEST(ClubChecksum, EveryChecksummedByteCounts) {
    const QByteArray club = clubOf({line("Anna", 2'000'000), line("Boris", 1'000'000)});
    ASSERT_TRUE(ClubBytesValid(club));
    int position = 0;
    for (qsizetype i = 0; i < club.size() && position < kChecksummedLength; ++i) {
        if (club[i] == '\r' || club[i] == '\n')
            continue;
        ++position;
        QByteArray changed = club;
        changed[i] = static_cast<char>(club[i] + 1);
        EXPECT_FALSE(ClubBytesValid(changed)) << "position " << position;
    }
    EXPECT_EQ(position, kChecksummedLength);
}

TEST(ClubChecksum, LineSixteenBeyondColumn28IsFree) {
    ClubLines lines = ClubLines::parse(clubOf({}));
    const QByteArray checksumLine = lines.line[16];
    lines.line[15] += "more";
    lines.line[15][30] = 'X';
    QByteArray bytes;
    for (const QByteArray& l : lines.line)
        bytes += l + "\r\n";
    EXPECT_TRUE(ClubBytesValid(bytes));
}

TEST(ClubChecksum, DamagedMarkerOrChecksumFails) {
    const QByteArray good = clubOf({});
    QByteArray marker = good;
    // The marker is checked by itself, and a damaged checksum number is a mismatch.
    marker.replace("\xB7}", "#}");
    EXPECT_FALSE(ClubBytesValid(marker));
    QByteArray number = good;
    number.replace("022673", "02267x");
    EXPECT_FALSE(ClubBytesValid(number));
    // Dropping the last 40 bytes, or passing an empty array, must also be rejected.
    EXPECT_FALSE(ClubBytesValid(good.left(good.size() - 40)));
    EXPECT_FALSE(ClubBytesValid(QByteArray()));
}

TEST(ClubChecksum, RewriteKeepsColumnsOneToTenAndTheTailOfLine17) {
    ClubLines lines = ClubLines::parse(clubOf({}));
    // bytes() recomputes the sums into columns 11..28 and keeps both the label before them and the
    // text after them.
    lines.line[16] = "Varko 5.7 999999999999999999 and a note";
    const QByteArray rewritten = lines.bytes();
    EXPECT_TRUE(ClubBytesValid(rewritten));
    EXPECT_EQ(lineOf(rewritten, 17), "Varko 5.7 022673011414007495 and a note");
}

TEST(RemoveProfile, LinesBelowMoveUpAndLineFiveEmpties) {
    const QList<QByteArray> five = {line("A", 5), line("B", 4), line("C", 3), line("D", 2),
                                    line("E", 1)};
    const QByteArray club = clubOf(five);
    // Slots are 1-based. Removing slot 2 shifts C, D and E up and fills slot 5 with an empty
    // profile line; names() compares only the first 20 columns.
    const QByteArray second = RemoveProfile(club, 2);
    EXPECT_EQ(names(second), (QList<QByteArray>{"A", "C", "D", "E", EmptyProfileLine().left(20)}));
    EXPECT_TRUE(ClubBytesValid(second));
    const QByteArray fifth = RemoveProfile(club, 5);
    EXPECT_EQ(lineOf(fifth, 5), EmptyProfileLine());
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(lineOf(fifth, n), five[n - 1]);
    for (int n = 6; n <= 16; ++n)
        EXPECT_EQ(lineOf(fifth, n), lineOf(club, n));
    // A slot outside 1..5 returns the club unchanged.
    for (int slot : {0, 6, 7, -1})
        EXPECT_EQ(RemoveProfile(club, slot), club);
}

TEST(InsertProfile, GoesAboveEqualRatingsAndPushesTheFifthOut) {
    const QByteArray club =
        clubOf({line("A", 3'000'000), line("B", 2'000'000), line("C", 2'000'000),
                line("D", 1'000'000), line("E", -1'000'000)});
    // New, rated 2.0, goes above B and C, which have the same rating. It lands in slot 2 and E
    // falls out. place is 0 because this is not a cycle end.
    const ClubInsertion in = InsertProfile(club, line("New", 2'000'000), false);
    EXPECT_EQ(in.slot, 2);
    EXPECT_EQ(in.place, 0);
    EXPECT_EQ(names(in.club), (QList<QByteArray>{"A", "New", "B", "C", "D"}));
    EXPECT_TRUE(ClubBytesValid(in.club));
    // A rating below all five full profiles gives slot 0: nothing is inserted.
    EXPECT_EQ(InsertProfile(club, line("Low", -2'000'000), false).slot, 0);
}

TEST(InsertProfile, TakesTheFirstEmptyLine) {
    const ClubInsertion in =
        InsertProfile(clubOf({line("A", -3'000'000)}), line("New", -5'000'000), false);
    EXPECT_EQ(in.slot, 2);
}

// One cycle-end case: the closer's cycle total, the expected top-ten place (0 for none), and the
// ten totals afterwards.
struct TopTenCase {
    int total;
    int place;
    QList<int> after;
    friend void PrintTo(const TopTenCase& c, std::ostream* os) { *os << "total " << c.total; }
};

class CycleEnd : public testing::TestWithParam<TopTenCase> {};

// The top ten holds 500 twice. A total of 500 enters at place 5, above both. 1000 enters first,
// and 0 enters tenth above the old 0, which drops out. -5 does not enter.
TEST_P(CycleEnd, EntersTheTopTenAboveEqualTotalsAndStartsTheCycleAgain) {
    const QByteArray club = clubOf({}, {900, 800, 700, 600, 500, 500, 300, 200, 100, 0});
    const ClubInsertion in =
        InsertProfile(club, line("Closer", 725'000, 20, GetParam().total), true);
    EXPECT_EQ(in.place, GetParam().place);
    QList<int> totals;
    for (const TopTenEntry& e : TopTen(in.club))
        totals << e.total;
    EXPECT_EQ(totals, GetParam().after);
    if (in.place > 0) {
        // A top-ten line is the name padded to 20 columns, then the total right-justified to 6.
        // For 500 that is "Closer", 14 spaces, then "   500".
        EXPECT_EQ(lineOf(in.club, 5 + in.place),
                  "Closer              " +
                      QByteArray::number(GetParam().total).rightJustified(6, ' '));
    }
    // The club had no profiles, so Closer is in slot 1. Columns 39..44 of that line hold the cycle
    // total, which restarts at 0.
    EXPECT_EQ(lineOf(in.club, 1).mid(38, 6), "     0");
    EXPECT_TRUE(ClubBytesValid(in.club));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CycleEnd,
    testing::Values(TopTenCase{500, 5, {900, 800, 700, 600, 500, 500, 500, 300, 200, 100}},
                    TopTenCase{1000, 1, {1000, 900, 800, 700, 600, 500, 500, 300, 200, 100}},
                    TopTenCase{0, 10, {900, 800, 700, 600, 500, 500, 300, 200, 100, 0}},
                    TopTenCase{-5, 0, {900, 800, 700, 600, 500, 500, 300, 200, 100, 0}}));

TEST(ClubFileOnDisk, VerdictsForMissingDamagedAndReadOnlyFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Varko.clb");
    EXPECT_EQ(VerifyClubFile(path), ClubVerdict::Missing);
    ASSERT_TRUE(WriteClubFile(path, NewClubFile({})));
    EXPECT_EQ(VerifyClubFile(path), ClubVerdict::Valid);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    // This runs only where the permission change really took effect, because some accounts can
    // write regardless of permission bits.
    if (!QFileInfo(path).isWritable()) {
        EXPECT_EQ(VerifyClubFile(path), ClubVerdict::Protected);
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray bytes = *ReadClubFile(path);
    bytes[3] = 'x';
    ASSERT_TRUE(WriteClubFile(path, bytes));
    EXPECT_EQ(VerifyClubFile(path), ClubVerdict::Incorrect);
}

} // namespace

TEST(ClubDistributionLabel, ReadFromTheUnchangedColumnsOfLine17) {
    const QByteArray installed = NewClubFile(StartingTopTen());
    EXPECT_EQ(ClubDistributionLabel(installed), QByteArray(kReportingDistribution));
    EXPECT_TRUE(ClubBytesValid(installed));
    // Whatever a rewrite does, columns 1..10 of line 17 stay, so the label does too.
    const QByteArray rewritten = RemoveProfile(installed, 1);
    EXPECT_EQ(ClubDistributionLabel(rewritten), QByteArray(kReportingDistribution));

    ClubLines lines = ClubLines::parse(installed);
    const struct {
        QByteArray line17;
        QByteArray label;
    } cases[] = {{"##########026718013426008990", ""},
                 {"abc#######026718013426008990", "abc"},
                 {"idd", "idd"},
                 {"", ""}};
    for (const auto& c : cases) {
        lines.line[16] = c.line17;
        EXPECT_EQ(ClubDistributionLabel(lines.bytes()), c.label) << c.line17.constData();
    }
    EXPECT_EQ(ClubDistributionLabel(QByteArray("\xff\r\n\r\n")), QByteArray());
}
