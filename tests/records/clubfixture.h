#pragma once
// Club files for the tests, built from literal lines.

#include "clubfile.h"
#include "profileline.h"

#include <QByteArray>
#include <QList>

namespace varko::test {

// Five profile lines (missing ones empty) over the given top ten; the checksum is made valid.
inline QByteArray clubOf(const QList<QByteArray>& profiles,
                         const QList<int>& totals = {900, 800, 700, 600, 500, 400, 300, 200, 100,
                                                     0}) {
    ClubLines club;
    for (int i = 0; i < kProfileSlots; ++i)
        club.line[i] = i < profiles.size() ? profiles[i] : EmptyProfileLine();
    for (int i = 0; i < 10; ++i)
        club.line[5 + i] = QByteArray("Top") + QByteArray::number(i + 1).leftJustified(17, ' ') +
                           QByteArray::number(totals[i]).rightJustified(6, ' ');
    club.line[15] = QByteArray("\xB7}") + QByteArray(26, '#') + "tail of 16";
    club.line[16] = QByteArray("Varko 5.7 ") + QByteArray(18, '0');
    return club.bytes();
}

inline QByteArray line(const char* name, std::int64_t ratingMicro, int games = 1, int total = 0) {
    return MakeProfileLine(QString::fromLatin1(name), ratingMicro, games, total,
                           EncodePassword(QStringLiteral("pw")));
}

inline QList<QByteArray> names(const QByteArray& club) {
    QList<QByteArray> out;
    for (int slot = 1; slot <= kProfileSlots; ++slot)
        out << ProfileLineAt(club, slot).left(20).trimmed();
    return out;
}

} // namespace varko::test
