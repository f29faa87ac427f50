/*
 * Builds and reads history volumes. A game line is 99 bytes of fields followed by three 5-digit
 * sums over those bytes, 114 in all. A volume holds the game lines, an end line built the same
 * way, and a total line of three 10-digit sums over every line's first 99 bytes. parse checks that
 * layout and collects the game lines; AppendToVolume rewrites the whole volume around a new game.
 */
#include "history.h"

#include "cp1251.h"
#include "generalcount.h"

#include <QLocale>

#include <array>

namespace varko {

namespace {

constexpr int kSummed = 99;
const QByteArray kEndStart("$\xB7}");

struct Sums {
    long long a = 0, b = 0, c = 0;
};

// Positions are counted from 1: a sums every byte, b the even positions and c every third. Only
// the first 99 bytes count, so a line's own checksum digits never feed its sums.
Sums lineSums(const QByteArray& line) {
    Sums s;
    for (int pos = 1; pos <= kSummed && pos <= line.size(); ++pos) {
        const int v = static_cast<unsigned char>(line[pos - 1]);
        s.a += v;
        if (pos % 2 == 0)
            s.b += v;
        if (pos % 3 == 0)
            s.c += v;
    }
    return s;
}

// The widest sum, 99 × 255 = 25245, fits the 5 digits.
QByteArray withChecksum(QByteArray first99) {
    const Sums s = lineSums(first99);
    for (long long n : {s.a, s.b, s.c})
        first99 += QByteArray::number(n).rightJustified(5, '0');
    return first99;
}

QByteArray endLine() {
    // The marker followed by 96 '#' fills the 99 summed bytes.
    return withChecksum(kEndStart + QByteArray(kSummed - 3, '#'));
}

// Longer text is cut, then padded; right alignment is used for numbers and the date.
QByteArray fixed(const QByteArray& text, int width, bool right) {
    const QByteArray cut = text.left(width);
    return right ? cut.rightJustified(width, ' ') : cut.leftJustified(width, ' ');
}

// Splitting on LF and dropping a trailing CR reads both CRLF and LF files; a final line break
// leaves an empty last element.
QList<QByteArray> lines(const QByteArray& volume) {
    QList<QByteArray> out = volume.split('\n');
    for (QByteArray& line : out)
        if (line.endsWith('\r'))
            line.chop(1);
    return out;
}

struct Parsed {
    bool valid = false;
    QList<QByteArray> games;
};

// A line shorter than 114 before the end line makes the volume invalid, as does a missing end line
// or total line. The game lines' own sums are not checked; only the first 30 bytes of the total
// line are compared. An empty volume splits into one empty line and is invalid.
Parsed parse(const QByteArray& volume) {
    Parsed p;
    const QList<QByteArray> all = lines(volume);
    Sums total;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QByteArray& line = all[i];
        if (line.size() < kHistoryLineWidth)
            return p;
        const Sums s = lineSums(line);
        total.a += s.a;
        total.b += s.b;
        total.c += s.c;
        if (!line.startsWith(kEndStart)) {
            p.games.push_back(line);
            continue;
        }
        if (i + 1 >= all.size())
            return p;
        const QByteArray& last = all[i + 1];
        QByteArray expected;
        for (long long n : {total.a, total.b, total.c})
            expected += QByteArray::number(n).rightJustified(10, '0');
        p.valid = last.left(30) == expected;
        return p;
    }
    return p;
}

} // namespace

HistoryStamp HistoryStamp::at(const QDateTime& when, const QLocale& system) {
    const QTime t = when.time();
    HistoryStamp s;
    // The hour is padded with a blank and the minute with a zero: 9:05 becomes " 9:05".
    s.time = QStringLiteral("%1:%2")
                 .arg(t.hour(), 2, 10, QChar(u' '))
                 .arg(t.minute(), 2, 10, QChar(u'0'));
    s.date = system.toString(when.date(), QLocale::ShortFormat);
    // The column holds ten characters: a short date that is longer ("13 Dec 2026") would lose
    // the last digit of its year, so it is written in the numeric form instead.
    if (s.date.size() > 10)
        s.date = when.date().toString(QStringLiteral("yyyy-MM-dd"));
    return s;
}

QString HistoryPlayer(const QString& userName, const QString& opponentName, bool twoPlayers) {
    if (!twoPlayers)
        return userName.leftJustified(20, u' ');
    auto trimmedRight = [](QString s) {
        while (!s.isEmpty() && s.back() == u' ')
            s.chop(1);
        return s;
    };
    return trimmedRight(userName) + u'/' + trimmedRight(opponentName);
}

QByteArray HistoryGameLine(const HistoryEntry& e, const HistoryStamp& stamp) {
    QByteArray line;
    line += fixed(ToCp1251(stamp.time), 5, false);
    line += fixed(ToCp1251(stamp.date), 10, true);
    QByteArray player = ToCp1251(e.player);
    // CR and LF would split the line, so they become blanks.
    player.replace('\r', ' ').replace('\n', ' ');
    line += fixed(player, 51, false);
    line += fixed(QByteArray::number(e.games), 3, true);
    line += fixed(QByteArray::number(e.result), 10, true);
    // FormatHundredths writes only digits, a comma, a minus and blanks, so Latin-1 keeps them byte
    // for byte.
    line += fixed(FormatHundredths(e.rating, 10).toLatin1(), 10, true);
    line += static_cast<char>(e.kind);
    // Only local games carry an expert or master mark; every other line has '#' here.
    line += e.kind != HistoryKind::Local           ? '#'
            : e.computer == ComputerPlayer::Expert ? kExpertMark
            : e.computer == ComputerPlayer::Master ? kMasterMark
                                                   : '#';
    // Eight '#' bring the fields to the 99 summed bytes.
    line += QByteArray(8, '#');
    return withChecksum(line);
}

VolumeCheck CheckVolumeBytes(const QByteArray& volume) {
    const Parsed p = parse(volume);
    return {p.valid, static_cast<int>(p.games.size())};
}

QByteArray AppendToVolume(const QByteArray& volume, const QByteArray& gameLine) {
    const Parsed p = parse(volume);
    // The games of an invalid volume are dropped, so the result then holds only the new game.
    QList<QByteArray> out = p.valid ? p.games : QList<QByteArray>{};
    out.push_back(gameLine);
    out.push_back(endLine());
    Sums total;
    for (const QByteArray& line : out) {
        const Sums s = lineSums(line);
        total.a += s.a;
        total.b += s.b;
        total.c += s.c;
    }
    QByteArray bytes;
    for (const QByteArray& line : out)
        bytes += line + "\r\n";
    for (long long n : {total.a, total.b, total.c})
        bytes += QByteArray::number(n).rightJustified(10, '0');
    bytes += "\r\n";
    return bytes;
}

std::vector<HistoryRow> ReadVolumeRows(const QByteArray& volume) {
    std::vector<HistoryRow> rows;
    for (const QByteArray& line : parse(volume).games) {
        HistoryRow r;
        r.time = FromCp1251(line.mid(0, 5));
        r.date = FromCp1251(line.mid(5, 10));
        r.player = FromCp1251(line.mid(15, 51));
        r.games = FromCp1251(line.mid(66, 3));
        r.result = FromCp1251(line.mid(69, 10));
        r.rating = FromCp1251(line.mid(79, 10));
        // parse keeps only lines of at least 114 bytes, so offsets 89 and 90 exist. An unknown
        // kind letter is read as Local.
        const char kind = line[89];
        r.kind = kind == 'N' || kind == 'A' || kind == 'T' ? static_cast<HistoryKind>(kind)
                                                           : HistoryKind::Local;
        if (r.kind == HistoryKind::Local && line[90] == kExpertMark)
            r.computer = ComputerPlayer::Expert;
        else if (r.kind == HistoryKind::Local && line[90] == kMasterMark)
            r.computer = ComputerPlayer::Master;
        rows.push_back(r);
    }
    return rows;
}

} // namespace varko
