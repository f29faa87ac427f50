/*
 * Checks the game history: each game becomes one fixed-width line with three checksums, lines are
 * gathered into volume files closed by an end line and a total line, and CheckVolumeBytes rejects
 * any volume whose bytes do not add up. AppendHistory then picks the volume to write in a folder:
 * it opens a new volume after a full one, fills the first gap, sets a damaged volume aside and
 * reports a failed save without touching anything.
 */
#include "cp1251.h"
#include "history.h"
#include "historyfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// A fixed stamp keeps lines byte-for-byte predictable: the time fills columns 0 to 4 and the date
// columns 5 to 14.
const HistoryStamp kStamp{QStringLiteral(" 9:05"), QStringLiteral("12.12.2026")};

// A local game of a player padded to twenty characters; the 1 appears as the three-wide "  1"
// column of the line.
HistoryEntry local(int result, double rating) {
    return {QStringLiteral("Ivan").leftJustified(20), 1, result, rating, HistoryKind::Local};
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Game i gets result i and rating i / 10, so the third game of any volume holds result 2 and
// rating 0,20.
QByteArray volumeOf(int games) {
    QByteArray volume;
    for (int i = 0; i < games; ++i)
        volume = AppendToVolume(volume, HistoryGameLine(local(i, i / 10.0), kStamp));
    return volume;
}

// Layout of the first 99 columns: time 5, date 10, player 51, the 1 in 3, result 10, rating 10,
// then the kind letter padded with nine hashes, so columns 89 to 98 hold "L#########".
TEST(HistoryLine, ColumnsAndChecksum) {
    const QByteArray line = HistoryGameLine(local(-120, 0.725), kStamp);
    ASSERT_EQ(line.size(), kHistoryLineWidth);
    EXPECT_EQ(line.left(99), QByteArray(" 9:0512.12.2026Ivan") + QByteArray(47, ' ') + "  1" +
                                 "      -120" + "      0,72" + "L#########");
    // The three checksums cover columns 1 to 99 counted from one: all bytes, those at even places,
    // and those at places divisible by three, each written as five zero-padded digits; bytes are
    // read unsigned, so code-page letters above 127 add positively.
    long long a = 0, b = 0, c = 0;
    for (int i = 1; i <= 99; ++i) {
        const int v = static_cast<unsigned char>(line[i - 1]);
        a += v;
        b += i % 2 == 0 ? v : 0;
        c += i % 3 == 0 ? v : 0;
    }
    EXPECT_EQ(line.mid(99), QByteArray::number(a).rightJustified(5, '0') +
                                QByteArray::number(b).rightJustified(5, '0') +
                                QByteArray::number(c).rightJustified(5, '0'));
}

// The date column is ten wide: a short date that would not fit is written whole in numbers, so
// no year loses a digit.
TEST(HistoryLine, TheDateKeepsItsYearInEveryLocale) {
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 5));
    const struct {
        const char* locale;
        const char* date;
    } cases[] = {{"C", "2026-12-13"},
                 {"ko_KR", "2026-12-13"},
                 {"en_GB", "13/12/2026"},
                 {"de_DE", "13.12.26"}};
    for (const auto& c : cases) {
        const HistoryStamp stamp = HistoryStamp::at(when, QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(stamp.date.toStdString(), c.date) << c.locale;
        EXPECT_EQ(stamp.time.toStdString(), " 9:05");
        const QByteArray line = HistoryGameLine(local(10, 0.5), stamp);
        // Whatever the locale gives, the date must sit whole in columns 5 to 14, right after the
        // five-wide time.
        EXPECT_EQ(line.mid(5, 10).trimmed().toStdString(), c.date) << c.locale;
    }
}

// A LAN game joins both seats' trimmed names with a slash and is marked N; with false,
// HistoryPlayer keeps only the first name, still padded to twenty.
TEST(HistoryLine, LanGameNamesBothSeats) {
    const QString player = HistoryPlayer(QStringLiteral("North").leftJustified(20),
                                         QStringLiteral("South").leftJustified(20), true);
    const HistoryEntry e{player, 1, 40, 2.0, HistoryKind::Net};
    const QByteArray line = HistoryGameLine(e, kStamp);
    EXPECT_EQ(line.mid(15, 51), QByteArray("North/South").leftJustified(51, ' '));
    EXPECT_EQ(line.mid(89, 10), "N#########");
    EXPECT_EQ(HistoryPlayer(QStringLiteral("Ivan"), "PC", false),
              QStringLiteral("Ivan").leftJustified(20));
}

// Three game lines followed by an end line and a total line; the split on newlines also yields an
// empty piece after the last line, hence six pieces.
TEST(HistoryVolume, EndAndTotalLinesMakeItValid) {
    const QByteArray volume = volumeOf(3);
    EXPECT_EQ(CheckVolumeBytes(volume).games, 3);
    EXPECT_TRUE(CheckVolumeBytes(volume).valid);
    const QList<QByteArray> lines = volume.split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[3].startsWith("$\xB7}###"));
    // The total line is 31 bytes and, with its line break, the last 32 of the file, which is what
    // the MissingTotalLine case cuts off.
    EXPECT_EQ(lines[3].size(), kHistoryLineWidth + 1);
    EXPECT_EQ(lines[4].size(), 31);
    const auto rows = ReadVolumeRows(volume);
    ASSERT_EQ(rows.size(), 3u);
    // The third row comes from volumeOf's game 2: result 2 and rating 2 / 10.
    EXPECT_EQ(rows[2].result.trimmed(), "2");
    EXPECT_EQ(rows[2].rating.trimmed(), "0,20");
    EXPECT_EQ(rows[2].kind, HistoryKind::Local);
}

// A named way to spoil a good three-game volume; the name also becomes the test's name through the
// generator below.
struct DamageCase {
    const char* name;
    std::function<QByteArray(QByteArray)> damage;
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedVolume : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedVolume, IsInvalid) {
    EXPECT_FALSE(CheckVolumeBytes(GetParam().damage(volumeOf(3))).valid);
}

// Byte 20 lies in the first line's player column, so only the checksums reveal the edit; 3 × 116
// bytes keeps just the three game lines, and removing byte 100 makes the first line one byte
// short.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedVolume,
    testing::Values(DamageCase{"EditedGameLine",
                               [](QByteArray v) {
                                   v[20] = 'X';
                                   return v;
                               }},
                    DamageCase{"MissingTotalLine",
                               [](QByteArray v) { return v.left(v.size() - 32); }},
                    DamageCase{"MissingEndLine", [](QByteArray v) { return v.left(3 * 116); }},
                    DamageCase{"ShortGameLine", [](QByteArray v) { return v.remove(100, 1); }},
                    DamageCase{"Empty", [](QByteArray) { return QByteArray(); }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// Volume 1 holds 840 games, as the assertion confirms, so the next game opens volume 2 and volume
// 1 keeps exactly its old bytes; volume files are numbered with four zero-padded digits.
TEST(AppendHistory, The841stGameOpensVolume2) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("History");
    QDir().mkpath(folder);
    const QByteArray full = volumeOf(kGamesPerVolume);
    writeAll(VolumePath(folder, 1), full);
    ASSERT_EQ(CheckVolume(folder, 1).games, 840);
    const AppendResult r = AppendHistory(folder, local(5, 0.25), kStamp);
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(r.volume, 2);
    EXPECT_EQ(readAll(VolumePath(folder, 1)), full);
    EXPECT_EQ(CheckVolume(folder, 2).games, 1);
    EXPECT_EQ(VolumePath(folder, 2), folder + "/Varko_I0002.hst");
}

// The missing History folder is created on the first append, and the second game goes into the
// same volume.
TEST(AppendHistory, CreatesTheFolderAndContinuesTheVolume) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("History");
    EXPECT_EQ(AppendHistory(folder, local(1, 0), kStamp).volume, 1);
    EXPECT_EQ(AppendHistory(folder, local(2, 0), kStamp).volume, 1);
    EXPECT_EQ(CheckVolume(folder, 1).games, 2);
    EXPECT_TRUE(CheckVolume(folder, 1).valid);
}

// With volume 2 gone, listing stops at the gap and sees one volume; the next game fills volume 2,
// after which all three are listed again.
TEST(AppendHistory, AGapHidesLaterVolumesAndIsFilledNext) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("History");
    QDir().mkpath(folder);
    for (int n = 1; n <= 3; ++n)
        writeAll(VolumePath(folder, n), volumeOf(kGamesPerVolume));
    QFile::remove(VolumePath(folder, 2));
    ASSERT_EQ(ListVolumes(folder).size(), 1u);
    EXPECT_EQ(AppendHistory(folder, local(1, 0), kStamp).volume, 2);
    EXPECT_EQ(ListVolumes(folder).size(), 3u);
}

// The window reads a volume as the writer checks it: a huge file only as far as any volume goes.
TEST(HistoryFolder, AVolumeIsReadNoFurtherThanAnyVolumeGoes) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("History");
    QDir().mkpath(folder);
    writeAll(VolumePath(folder, 1), volumeOf(3) + QByteArray(6 << 20, ' '));
    const QByteArray read = ReadVolumeFile(folder, 1);
    EXPECT_EQ(read.size(), 4 << 20);
    EXPECT_EQ(ReadVolumeRows(read).size(), 3u);
    EXPECT_TRUE(ReadVolumeFile(folder, 2).isEmpty());
}

// A volume whose checksums fail is not listed, so the next game starts a fresh volume 1 with one
// game, and the old bytes move unchanged to a file with ".damaged" appended.
TEST(AppendHistory, DamagedVolumeIsReplacedButKeptAside) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("History");
    QDir().mkpath(folder);
    QByteArray damaged = volumeOf(10);
    damaged[30] = 'X';
    writeAll(VolumePath(folder, 1), damaged);
    EXPECT_TRUE(ListVolumes(folder).empty());
    const AppendResult r = AppendHistory(folder, local(7, 0), kStamp);
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(r.volume, 1);
    EXPECT_EQ(CheckVolume(folder, 1).games, 1);
    EXPECT_EQ(r.keptAside, VolumePath(folder, 1) + ".damaged");
    EXPECT_EQ(readAll(r.keptAside), damaged);
}

// A plain file stands where the folder should be, so nothing can be saved; the result says so and
// the file keeps its text.
TEST(AppendHistory, SaveErrorIsReportedAndTouchesNothing) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("History");
    writeAll(folder, "not a folder");
    const AppendResult r = AppendHistory(folder, local(1, 0), kStamp);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(readAll(folder), "not a folder");
}

} // namespace
