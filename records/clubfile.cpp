#include "clubfile.h"

#include "cp1251.h"
#include "profileline.h"
#include "savefile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace varko {

namespace {

constexpr char kMarker[] = "\xB7}";
constexpr int kTopTenFirst = 6; // lines 6..15

// Each top-ten line is a 20-column name and a 6-column right-aligned total; the clamp keeps the
// total within six columns, e.g. ("Old Fox", 2100) gives "Old Fox", 13 blanks and "  2100".
QByteArray topTenLine(const QByteArray& name, int total) {
    return name.left(20).leftJustified(20, ' ') +
           QByteArray::number(std::clamp(total, -99999, 999999)).rightJustified(6, ' ');
}

int topTenTotal(const QByteArray& line) {
    bool ok = false;
    const int total = line.mid(20, 6).trimmed().toInt(&ok);
    // An unreadable total ranks below every number.
    return ok ? total : INT_MIN;
}

std::optional<int> checksumField(const QByteArray& line17, int column) {
    const QByteArray text = line17.mid(column - 1, 6);
    if (text.size() != 6)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return text.toInt();
}

} // namespace

ClubLines ClubLines::parse(const QByteArray& bytes) {
    ClubLines club;
    qsizetype start = 0;
    // At most 17 lines are taken; text after the 17th line end is dropped, and a final line end
    // does not add an empty line.
    for (int i = 0; i < kClubLines && start < bytes.size(); ++i) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        club.line[i] = line;
        start = end + 1;
    }
    return club;
}

QByteArray ClubLines::bytes() const {
    // Too short a text gives a zero checksum; any real sum fits six digits, since 583 bytes of at
    // most 255 add up to at most 148665.
    const ClubChecksum sum = ComputeClubChecksum(*this).value_or(ClubChecksum{});
    const QByteArray& old = line[16];
    // Columns 1..10 and whatever follows column 28 are kept where they are; the checksum stays
    // in columns 11..28 so that the file reads back.
    QByteArray last = old.left(10).leftJustified(10, '#');
    for (int n : {sum.a, sum.b, sum.c})
        last += QByteArray::number(n).rightJustified(6, '0');
    last += old.mid(28);
    QByteArray out;
    for (int i = 0; i < kClubLines - 1; ++i)
        out += line[i] + "\r\n";
    out += last + "\r\n";
    return out;
}

std::optional<ClubChecksum> ComputeClubChecksum(const ClubLines& club) {
    QByteArray text;
    // Whole lines are appended until 583 characters are reached; only the first 583 count, at
    // 1-based positions, so position 6 adds to a, b and c, and position 4 to a and b.
    for (int i = 0; i < 16 && text.size() < kChecksummedLength; ++i)
        text += club.line[i];
    if (text.size() < kChecksummedLength)
        return std::nullopt;
    ClubChecksum sum;
    for (int pos = 1; pos <= kChecksummedLength; ++pos) {
        const int value = static_cast<unsigned char>(text[pos - 1]);
        sum.a += value;
        if (pos % 2 == 0)
            sum.b += value;
        if (pos % 3 == 0)
            sum.c += value;
    }
    return sum;
}

bool ClubBytesValid(const QByteArray& bytes) {
    const ClubLines club = ClubLines::parse(bytes);
    if (!club.line[15].startsWith(kMarker))
        return false;
    const auto sum = ComputeClubChecksum(club);
    const auto a = checksumField(club.line[16], 11);
    const auto b = checksumField(club.line[16], 17);
    const auto c = checksumField(club.line[16], 23);
    return sum && a && b && c && *sum == ClubChecksum{*a, *b, *c};
}

ClubVerdict VerifyClubFile(const QString& path) {
    const QFileInfo info(path);
    // A missing file is told apart before reading; Protected is given only to a file that is
    // otherwise valid.
    if (!info.exists())
        return ClubVerdict::Missing;
    const auto bytes = ReadClubFile(path);
    if (!bytes || !ClubBytesValid(*bytes))
        return ClubVerdict::Incorrect;
    return info.isWritable() ? ClubVerdict::Valid : ClubVerdict::Protected;
}

QByteArray RemoveProfile(const QByteArray& club, int slot) {
    if (slot < 1 || slot > kProfileSlots)
        return club;
    ClubLines lines = ClubLines::parse(club);
    for (int i = slot; i < kProfileSlots; ++i)
        lines.line[i - 1] = lines.line[i];
    lines.line[kProfileSlots - 1] = EmptyProfileLine();
    return lines.bytes();
}

ClubInsertion InsertProfile(const QByteArray& club, const QByteArray& profileLine, bool cycleEnd) {
    ClubLines lines = ClubLines::parse(club);
    QByteArray entry = profileLine.left(kProfileWidth).leftJustified(kProfileWidth, ' ');
    ClubInsertion result;
    if (cycleEnd) {
        bool ok = false;
        // The cycle total is columns 39..44 of the profile line; an unreadable one counts as 0.
        const int total = entry.mid(38, 6).trimmed().toInt(&ok);
        const int t = ok ? total : 0;
        for (int i = kTopTenFirst; i < kTopTenFirst + 10; ++i) {
            if (topTenTotal(lines.line[i - 1]) <= t) {
                for (int j = kTopTenFirst + 9; j > i; --j)
                    lines.line[j - 1] = lines.line[j - 2];
                lines.line[i - 1] = topTenLine(entry.left(20), t);
                result.place = i - kTopTenFirst + 1;
                break;
            }
        }
        // The total restarts at 0 in the profile line, keeping its six columns.
        entry.replace(38, 6, "     0");
    }
    const auto newProfile = ParseProfileLine(entry);
    const std::int64_t rating = newProfile ? newProfile->ratingMicro : 0;
    for (int i = 1; i <= kProfileSlots; ++i) {
        const auto here = ParseProfileLine(lines.line[i - 1]);
        // A line that does not parse counts as free, as does one rated not above the new line; the
        // lines below shift down and the fifth profile drops out.
        if (!here || here->ratingMicro <= rating) {
            for (int j = kProfileSlots; j > i; --j)
                lines.line[j - 1] = lines.line[j - 2];
            lines.line[i - 1] = entry;
            result.slot = i;
            break;
        }
    }
    result.club = lines.bytes();
    return result;
}

std::vector<TopTenEntry> TopTen(const QByteArray& club) {
    const ClubLines lines = ClubLines::parse(club);
    std::vector<TopTenEntry> entries;
    for (int i = kTopTenFirst; i < kTopTenFirst + 10; ++i) {
        const QByteArray& line = lines.line[i - 1];
        const int total = topTenTotal(line);
        // An unreadable total shows as 0 rather than the sorting value INT_MIN.
        entries.push_back({FromCp1251(line.left(20)), total == INT_MIN ? 0 : total});
    }
    return entries;
}

QByteArray ProfileLineAt(const QByteArray& club, int slot) {
    if (slot < 1 || slot > kProfileSlots)
        return {};
    return ClubLines::parse(club).line[slot - 1];
}

int ProfileSlotOf(const QByteArray& club, const QString& name, const QByteArray& storedPassword) {
    // Names are compared without their padding: a typed name and a stored one differ only there.
    for (int slot = 1; slot <= kProfileSlots; ++slot)
        if (const auto profile = ParseProfileLine(ProfileLineAt(club, slot));
            profile && profile->name.trimmed() == name.trimmed() &&
            profile->storedPassword == storedPassword)
            return slot;
    return 0;
}

std::array<TopTenEntry, 10> StartingTopTen() {
    return {{{QStringLiteral("Grand Master"), 2400},
             {QStringLiteral("Old Fox"), 2100},
             {QStringLiteral("Lucky Seven"), 1800},
             {QStringLiteral("Trump Keeper"), 1500},
             {QStringLiteral("Card Shark"), 1200},
             {QStringLiteral("Night Owl"), 1000},
             {QStringLiteral("Quiet Player"), 800},
             {QStringLiteral("Newcomer"), 600},
             {QStringLiteral("Student"), 400},
             {QStringLiteral("Beginner"), 200}}};
}

QByteArray NewClubFile(const std::array<TopTenEntry, 10>& topTen) {
    ClubLines lines;
    for (int i = 0; i < kProfileSlots; ++i)
        lines.line[i] = EmptyProfileLine();
    for (int i = 0; i < 10; ++i)
        lines.line[kTopTenFirst - 1 + i] = topTenLine(ToCp1251(topTen[i].name), topTen[i].total);
    lines.line[15] = QByteArray(kMarker) + QByteArray(26, '#');
    lines.line[16] = QByteArray(kReportingDistribution).leftJustified(10, '#');
    return lines.bytes();
}

QByteArray ClubDistributionLabel(const QByteArray& club) {
    QByteArray label = ClubLines::parse(club).line[16].left(10);
    // Every '#' goes, not only the trailing filler, and blanks around the label are trimmed.
    label.replace('#', QByteArray());
    return label.trimmed();
}

std::optional<QByteArray> ReadClubFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A club file is under a kilobyte; anything far larger is not one.
    return file.read(1 << 20);
}

bool WriteClubFile(const QString& path, const QByteArray& bytes) {
    return ReplaceFileContents(path, bytes);
}

} // namespace varko
