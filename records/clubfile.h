#pragma once
// The club file: five player profiles sorted by rating, the top ten of cycle totals, and a
// checksum over their first 583 characters. Functions take and give the file's bytes.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace varko {

inline constexpr int kClubLines = 17;
inline constexpr int kProfileSlots = 5;
inline constexpr int kChecksummedLength = 583;

struct ClubChecksum {
    int a = 0; // sum of the byte values
    int b = 0; // at even positions
    int c = 0; // at positions divisible by 3
    friend bool operator==(const ClubChecksum&, const ClubChecksum&) = default;
};

// The 17 lines without their line ends; missing lines are empty.
struct ClubLines {
    std::array<QByteArray, kClubLines> line;
    static ClubLines parse(const QByteArray& bytes);
    // The text with a freshly computed checksum in line 17.
    QByteArray bytes() const;
};

// Nothing when lines 1..16 hold fewer than 583 characters.
std::optional<ClubChecksum> ComputeClubChecksum(const ClubLines& club);
bool ClubBytesValid(const QByteArray& bytes);

enum class ClubVerdict {
    Valid,
    Missing,
    Incorrect, // checksum or line 16 do not match
    Protected, // valid, but the file may not be written (it is read-only)
};
ClubVerdict VerifyClubFile(const QString& path);

// Slot 1..5 removes that profile: the ones below move up and line 5 becomes empty. Any other
// slot returns the bytes unchanged.
QByteArray RemoveProfile(const QByteArray& club, int slot);

struct ClubInsertion {
    QByteArray club;
    int place = 0; // 1..10 in the top ten at a cycle end, else 0
    int slot = 0;  // the profile line the new line went to, 1..5, 0 when it ranked below all five
};
// Puts a profile line among the five by rating (first on equal ratings); at a cycle end its
// cycle total first enters the top ten (above equal totals) and then starts again at 0.
ClubInsertion InsertProfile(const QByteArray& club, const QByteArray& profileLine, bool cycleEnd);

struct TopTenEntry {
    QString name;
    int total = 0;
};
std::vector<TopTenEntry> TopTen(const QByteArray& club);
QByteArray ProfileLineAt(const QByteArray& club, int slot);
// The slot 1..5 of the profile with this name (as stored, blanks included) and stored password,
// or 0 when the club holds none.
int ProfileSlotOf(const QByteArray& club, const QString& name, const QByteArray& storedPassword);

// A club file as installed: five empty profiles, the ten starting entries and a valid checksum.
QByteArray NewClubFile(const std::array<TopTenEntry, 10>& topTen);
// The entries a fresh local club starts its top ten with.
std::array<TopTenEntry, 10> StartingTopTen();

// The distribution label: the first ten characters of line 17, which the program never changes,
// without their '#' filler. An installed club is labelled "idd".
QByteArray ClubDistributionLabel(const QByteArray& club);
inline constexpr char kReportingDistribution[] = "idd";

// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> ReadClubFile(const QString& path);
// Written through a temporary file; false when the disk refused it (the old file stays).
bool WriteClubFile(const QString& path, const QByteArray& bytes);

} // namespace varko
