/*
 * Converts between Options and the 35-line options text, and reads and writes that text as a file.
 * Reading first checks the whole text with IsReadableOptionsText. It then decodes the packed
 * "General" switches, the card and back lines, the rules line and finally a chain of lines from 10
 * onwards, which stops at the first empty required line. Writing builds the same 35 lines, with
 * the header lines included, joined by CRLF. It never leaves a line empty that the chain needs, so
 * the writer's output reads back in full. Every value that is read is range-checked, and a value
 * out of range keeps its default.
 */
#include "optionsfile.h"

#include "cp1251.h"
#include "savefile.h"

#include <QFile>

#include <QList>

#include <algorithm>
#include <optional>

namespace varko {

namespace {

// Counts the header lines too; WriteOptions produces exactly this many lines.
constexpr int kLineCount = 35;
// The file is a few hundred bytes; anything far larger is not an options file.
constexpr qsizetype kReadLimit = 64 * 1024;
// The reader treats only the "on" byte as on; any other byte on that line reads as off.
constexpr char kGifOn = '\xE8';  // "и"
constexpr char kGifOff = '\xEB'; // "л"

// Accepts both LF and CRLF files; a trailing line end adds no empty last line, but empty lines
// inside the text are kept.
QList<QByteArray> splitLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    // The text after the last line end is a line only when it holds something.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// At most 9 characters, a leading minus included, so the value always fits in an int; "-" alone,
// "+5", " 5" and "" are all rejected.
std::optional<int> number(const QByteArray& text) {
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    int start = text.front() == '-' ? 1 : 0;
    if (start == text.size())
        return std::nullopt;
    for (int i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return start ? -value : value;
}

// Covers bytes 0x00 to 0x1F and DEL; bytes of 0x80 and above are cp1251 letters and pass.
bool isControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

bool hasControlCharacter(const QByteArray& text) {
    return std::any_of(text.begin(), text.end(), isControl);
}

// A text setting is taken only without control characters; otherwise it keeps its default.
void takeText(const QByteArray& text, QString& setting) {
    if (!hasControlCharacter(text))
        setting = FromCp1251(text);
}

// A port is a decimal number 1..65535, stored without leading zeros.
void takePort(const QByteArray& text, QString& setting) {
    // Leading zeros are accepted on reading, so "025666" becomes "25666", and 0 and 65536 are
    // rejected.
    if (auto n = number(text); n && *n >= 1 && *n <= 65535)
        setting = QString::number(*n);
}

void takeNumber(const QByteArray& text, int low, int high, int& setting) {
    if (auto n = number(text); n && *n >= low && *n <= high)
        setting = *n;
}

// A digit in low..high at the position, or nothing.
std::optional<int> digit(const QByteArray& line, int pos, int low, int high) {
    // The position counts from 1, so pos 1 is line[0], and a line too short for the position
    // yields nothing.
    if (pos > line.size())
        return std::nullopt;
    const char c = line[pos - 1];
    if (c < '0' + low || c > '0' + high)
        return std::nullopt;
    return c - '0';
}

void takeDigit(const QByteArray& line, int pos, int low, int high, int& setting) {
    if (auto d = digit(line, pos, low, high))
        setting = *d;
}

void takeSwitch(const QByteArray& line, int pos, bool& setting) {
    if (auto d = digit(line, pos, 0, 1))
        setting = *d == 1;
}

// Yes only with the one character, no with any other; an absent position keeps the default.
void takeMark(const QByteArray& line, int pos, char yes, bool& setting) {
    // Unlike takeSwitch, any character present decides the setting: at position 10 only 'R' means
    // yes, and '#' or '0' means no.
    if (pos <= line.size())
        setting = line[pos - 1] == yes;
}

// Each position holds one setting; a position that is missing or holds a value out of range leaves
// that setting at its default.
void readGeneral(const QByteArray& line, Options& o) {
    if (!line.isEmpty()) {
        const char c = line[0];
        // Language digits 0 to 9 are used as they are, and letters a to k stand for 10 to 20, so
        // "c" gives 12.
        if (c >= '0' && c <= '9')
            o.languageIndex = c - '0';
        else if (c >= 'a' && c <= 'k')
            o.languageIndex = 10 + (c - 'a');
    }
    // One digit holds both sounds: 0 is both off, 1 both on, 2 sound only and 3 music only,
    // matching generalLine.
    if (auto d = digit(line, 2, 0, 3)) {
        o.soundOn = *d == 1 || *d == 2;
        o.musicOn = *d == 1 || *d == 3;
    }
    takeSwitch(line, 3, o.gifAnimation);
    takeSwitch(line, 4, o.flyCards);
    takeDigit(line, 5, 1, 2, o.playerListView);
    takeSwitch(line, 6, o.networkPlay);
    takeSwitch(line, 7, o.ownCursors);
    takeDigit(line, 8, 1, 6, o.flightSpeed);
    takeDigit(line, 9, 1, 5, o.windowSize);
    takeMark(line, 10, 'R', o.startCounted);
    takeMark(line, 11, 'L', o.likeSent);
    // Any character other than '0' at position 12 means disk, including the '#' filler.
    if (line.size() >= 12)
        o.radioListFromDisk = line[11] != '0';
    takeDigit(line, 13, 1, 7, o.titleColour);
    takeMark(line, 14, '1', o.newButtons);
    takeMark(line, 15, '1', o.purpleWindows);
    takeDigit(line, 16, 1, 3, o.windowDesign);
    takeSwitch(line, 17, o.menuPictureDesign);
    takeSwitch(line, 18, o.pictureDesign);
    takeSwitch(line, 19, o.saluteButtons);
    takeSwitch(line, 20, o.saluteCards);
}

// The first character '1' means 1001 points and anything else keeps 501. The second and fourth
// characters only switch a rule off when they are '0'.
void readRules(const QByteArray& line, Options& o) {
    if (line.size() >= 1 && line[0] == '1')
        o.targetPoints = 1001;
    if (line.size() >= 2 && line[1] == '0')
        o.changeTrumpSeven = false;
    if (line.size() >= 4 && line[3] == '0')
        o.overtrumpRequired = false;
}

void readBackground(const QByteArray& line, Options& o) {
    // The first two characters are the pattern, as written by twoDigits, and the third is the
    // colour; for example "073" gives pattern 7 and colour 3.
    takeNumber(line.left(2), 1, 10, o.backgroundPattern);
    takeDigit(line, 3, 0, 6, o.backgroundColour);
}

// Lines 10 onwards: each link is taken only while every link before it held.
void readChain(const QList<QByteArray>& lines, Options& o) {
    auto line = [&](int n) -> const QByteArray& { return lines[n - 1]; };
    auto atLeast = [&](int n, int size) { return line(n).size() >= size; };

    // A face line shorter than 2 characters ends the chain, and the writer pads faces to that
    // length.
    for (int i = 0; i < 4; ++i) {
        if (!atLeast(10 + i, 2))
            return;
        takeText(line(10 + i), o.fonts[i].face);
    }
    for (int i = 0; i < 4; ++i) {
        if (!atLeast(14 + i, 1))
            return;
        takeNumber(line(14 + i), 50, 150, o.fonts[i].percent);
    }
    if (!atLeast(18, 1))
        return;
    takeText(line(19), o.serverAddress);
    if (!atLeast(20, 1))
        return;
    takePort(line(20), o.serverPort);
    if (!atLeast(21, 1) || !atLeast(22, 1))
        return;
    readBackground(line(22), o);
    if (!atLeast(23, 1) || !atLeast(24, 1))
        return;
    takeText(line(24), o.lastTypedName);

    // A service path is taken as it stands, control characters included, so an empty path line
    // here ends the chain.
    if (!atLeast(26, 1))
        return;
    o.topTenServicePath = FromCp1251(line(26));
    if (!atLeast(27, 1))
        return;
    // Only the first 12 characters of the nick and the first 15 of the city are read, matching the
    // writer's cuts.
    takeText(line(27).left(12), o.nick);
    // A country line of any other length ends the chain; a line of 5 characters that fails the
    // check only keeps the default and the chain goes on.
    if (line(28).size() != 5)
        return;
    if (const QString code = FromCp1251(line(28)); IsValidCountryCode(code))
        o.countryCode = code;
    if (!atLeast(29, 1))
        return;
    takeText(line(29).left(15), o.city);
    if (!atLeast(30, 1))
        return;
    // Anything other than exactly "W" reads as "M".
    o.sex = line(30) == "W" ? QStringLiteral("W") : QStringLiteral("M");
    o.statisticsServicePath = FromCp1251(line(31));
    o.saveGifs = line(33) == QByteArray(1, kGifOn);
    takeNumber(line(34), 1, 2, o.gifArea);
    takeNumber(line(35), 10, 5000, o.gifDelay);
}

// Text values must stay on their own line and be read back: no control characters.
QByteArray textLine(const QString& text) {
    QByteArray bytes = ToCp1251(text);
    std::replace_if(bytes.begin(), bytes.end(), isControl, ' ');
    return bytes;
}

// An out-of-range value is written as '#', which the reader's range checks reject, so it reads
// back as the default.
char digitOr(int value, int low, int high) {
    return value >= low && value <= high ? static_cast<char>('0' + value) : '#';
}

QByteArray generalLine(const Options& o) {
    // Starts filled with '#', so a language index outside 0..20 leaves '#' at position 1 and reads
    // back as language 0.
    QByteArray line(20, '#');
    if (o.languageIndex >= 0 && o.languageIndex <= 9)
        line[0] = static_cast<char>('0' + o.languageIndex);
    else if (o.languageIndex >= 10 && o.languageIndex <= 20)
        line[0] = static_cast<char>('a' + o.languageIndex - 10);
    line[1] = o.soundOn ? (o.musicOn ? '1' : '2') : (o.musicOn ? '3' : '0');
    line[2] = o.gifAnimation ? '1' : '0';
    line[3] = o.flyCards ? '1' : '0';
    line[4] = digitOr(o.playerListView, 1, 2);
    line[5] = o.networkPlay ? '1' : '0';
    line[6] = o.ownCursors ? '1' : '0';
    line[7] = digitOr(o.flightSpeed, 1, 6);
    line[8] = digitOr(o.windowSize, 1, 5);
    line[9] = o.startCounted ? 'R' : '#';
    line[10] = o.likeSent ? 'L' : '#';
    line[11] = o.radioListFromDisk ? '1' : '0';
    line[12] = digitOr(o.titleColour, 1, 7);
    line[13] = o.newButtons ? '1' : '0';
    line[14] = o.purpleWindows ? '1' : '0';
    line[15] = digitOr(o.windowDesign, 1, 3);
    line[16] = o.menuPictureDesign ? '1' : '0';
    line[17] = o.pictureDesign ? '1' : '0';
    line[18] = o.saluteButtons ? '1' : '0';
    line[19] = o.saluteCards ? '1' : '0';
    return line;
}

QByteArray rulesLine(const Options& o) {
    QByteArray line(6, '#');
    // Any target other than 1001 is written as '2', which reads back as 501.
    line[0] = o.targetPoints == 1001 ? '1' : '2';
    line[1] = o.changeTrumpSeven ? '1' : '0';
    line[2] = o.sisterRule3 ? '1' : '0';
    line[3] = o.overtrumpRequired ? '1' : '0';
    line[4] = o.sisterRule5 ? '1' : '0';
    line[5] = o.sisterRule6 ? '1' : '0';
    return line;
}

// For example, 7 becomes "07", so the two-character fields stay at fixed positions.
QByteArray twoDigits(int value) {
    return QByteArray::number(value).rightJustified(2, '0');
}

// A line that the chain requires to be non-empty is never written empty.
QByteArray nonEmpty(QByteArray line, const char* fallback) {
    return line.isEmpty() ? QByteArray(fallback) : line;
}

} // namespace

bool IsValidCountryCode(const QString& code) {
    // The highest country number allowed on each continent, indexed by continent digit minus one.
    static constexpr int kLastCountry[] = {48, 51, 35, 14, 23, 54};
    if (code.size() != 5 || code[1] != u'-')
        return false;
    const int continent = code[0].unicode() - u'0';
    if (continent < 1 || continent > 6)
        return false;
    for (int i = 2; i < 5; ++i)
        if (code[i] < u'0' || code[i] > u'9')
            return false;
    // For example, "2-051" passes and "2-052" fails, because continent 2 allows at most 51.
    return code.mid(2).toInt() <= kLastCountry[continent - 1];
}

bool IsReadableOptionsText(const QByteArray& bytes) {
    // NUL bytes and byte-order marks come from an editor that saved another encoding: the
    // lines would be misread, not just differently spelt.
    if (bytes.size() > kReadLimit || bytes.contains('\0') || bytes.startsWith("\xEF\xBB\xBF") ||
        bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return false;
    // A text with fewer lines is rejected as a whole, so ReadOptions never indexes past the last
    // line.
    return splitLines(bytes).size() >= kLineCount;
}

Options ReadOptions(const QByteArray& bytes) {
    Options o;
    if (!IsReadableOptionsText(bytes))
        return o;
    const QList<QByteArray> lines = splitLines(bytes);
    readGeneral(lines[1], o);
    takeNumber(lines[3], 0, 47, o.deckStyle);
    // A back line shorter than 3 characters stops the reading here, so the rules and the whole
    // chain keep their defaults.
    const QByteArray& backs = lines[5];
    if (backs.size() < 3)
        return o;
    takeNumber(backs.left(2), 0, 12, o.backStyle);
    if (backs[2] == '1')
        o.backChange = 1;
    readRules(lines[7], o);
    readChain(lines, o);
    return o;
}

QByteArray WriteOptions(const Options& o) {
    QList<QByteArray> lines;
    lines << "<# General>" << generalLine(o) << "<# Cards>" << QByteArray::number(o.deckStyle)
          << "<# Decks>" << twoDigits(o.backStyle) + (o.backChange == 1 ? "1" : "0")
          << "<# Individual>" << rulesLine(o) << "<# Fonts>";
    for (const FontRoleSetting& font : o.fonts)
        lines << nonEmpty(textLine(font.face), "Courier New").leftJustified(2, ' ');
    for (const FontRoleSetting& font : o.fonts)
        lines << QByteArray::number(font.percent);
    lines << "<# IP & Port>" << textLine(o.serverAddress)
          << nonEmpty(textLine(o.serverPort), "25666") << "<# Background>"
          << twoDigits(o.backgroundPattern) + QByteArray::number(o.backgroundColour)
          << "<# Name Of Player>" << nonEmpty(textLine(o.lastTypedName), "Mr.X")
          << "<# World Top Ten>" << nonEmpty(textLine(o.topTenServicePath), "#")
          << nonEmpty(textLine(o.nick.left(12)), "Incognito")
          << (IsValidCountryCode(o.countryCode) ? textLine(o.countryCode) : "1-001")
          << nonEmpty(textLine(o.city.left(15)), "Moscow") << (o.sex == u"W" ? "W" : "M")
          << textLine(o.statisticsServicePath) << "<# Save Games as GIF>"
          << QByteArray(1, o.saveGifs ? kGifOn : kGifOff) << QByteArray::number(o.gifArea)
          << QByteArray::number(o.gifDelay);
    QByteArray out;
    // CRLF line ends are written; splitLines strips the CR again on reading.
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

OptionsRead ReadOptionsFile(const QString& path) {
    OptionsRead read;
    if (!QFile::exists(path))
        return read;
    // A failed open is tried once more, while a file that opens is read only once, whatever its
    // contents.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Reading one byte past the limit tells a huge file without loading it.
        const QByteArray bytes = file.read(kReadLimit + 1);
        // Read with the limit plus one byte, so a file over the limit is marked Unreadable instead
        // of being misread; ReadOptions then returns plain defaults.
        read.state =
            IsReadableOptionsText(bytes) ? OptionsFileState::Read : OptionsFileState::Unreadable;
        read.options = ReadOptions(bytes);
        return read;
    }
    // Reached only when both opens failed on a file that exists.
    read.state = OptionsFileState::Unreadable;
    return read;
}

bool WriteOptionsFile(const QString& path, const Options& options) {
    return ReplaceFileContents(path, WriteOptions(options));
}

} // namespace varko
