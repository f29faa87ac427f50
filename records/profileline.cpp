/*
 * Reads and writes the fixed-width profile lines of a club file, and derives passwords, ratings
 * and button text from them. ParseProfileLine and MakeProfileLine share one column layout: name in
 * columns 1–20, rating in 21–30 as FormatRating writes it, games in 31–37, a blank, the cycle
 * total in 39–44 and the encoded password in 45–59. Ratings stay integers in millionths through
 * parsing, NewRatingMicro and formatting, so a line read and written back keeps all six decimals.
 * Passwords are written through EncodePassword and checked through DecodePassword.
 */
#include "profileline.h"

#include "cp1251.h"
#include "generalcount.h"
#include "rounding.h"

#include <algorithm>
#include <cmath>

namespace varko {

namespace {

constexpr std::int64_t kRatingLimitMicro = 99'990'000;

// Columns count from 1. Past the line's end mid gives fewer bytes or none, so a short line yields
// empty fields that the number readers reject.
QByteArray field(const QByteArray& line, int firstColumn, int width) {
    return line.mid(firstColumn - 1, width);
}

// Trims, then accepts one optional leading minus followed by decimal digits only; the 12-character
// cap keeps the value well inside 64 bits. For example " -42 " gives -42, while "4 2" or "-" give
// nothing.
std::optional<std::int64_t> integer(QByteArray text) {
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 12)
        return std::nullopt;
    const bool negative = text.front() == '-';
    if (negative)
        text.remove(0, 1);
    if (text.isEmpty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Reads a number with a comma before at most six decimals into millionths. "1,5" pads the fraction
// to "500000" and gives 1500000, and "-0,25" gives -250000 because the sign is applied after
// joining. A comma with no digits after it, or an empty whole part, gives nothing.
std::optional<std::int64_t> micro(QByteArray text) {
    text = text.trimmed();
    const qsizetype comma = text.indexOf(',');
    QByteArray whole = comma < 0 ? text : text.left(comma);
    QByteArray fraction = comma < 0 ? QByteArray() : text.mid(comma + 1);
    if (fraction.size() > 6 || (comma >= 0 && fraction.isEmpty()))
        return std::nullopt;
    const bool negative = whole.startsWith('-');
    auto w = integer(negative ? whole.mid(1) : whole);
    auto f = integer(fraction.leftJustified(6, '0'));
    if (!w || !f || *w < 0 || *f < 0 || whole.mid(negative ? 1 : 0).contains('-'))
        return std::nullopt;
    const std::int64_t value = *w * 1'000'000 + *f;
    return negative ? -value : value;
}

QByteArray rightAligned(std::int64_t value, int width) {
    return QByteArray::number(static_cast<qlonglong>(value)).rightJustified(width, ' ');
}

// The negative limit keeps one column for the minus sign. Width 7 allows -999999 to 9999999, so
// 12345678 games are written as 9999999.
std::int64_t fitWidth(std::int64_t value, int width) {
    std::int64_t high = 1;
    for (int i = 0; i < width; ++i)
        high *= 10;
    return std::clamp<std::int64_t>(value, -(high / 10 - 1), high - 1);
}

} // namespace

// Its rating, games and total columns hold only '#', so ParseProfileLine returns nothing for it.
QByteArray EmptyProfileLine() {
    return QByteArray(37, '#') + ' ' + QByteArray(21, '#');
}

std::optional<Profile> ParseProfileLine(const QByteArray& line) {
    auto rating = micro(field(line, 21, 10));
    auto games = integer(field(line, 31, 7));
    auto total = integer(field(line, 39, 6));
    if (!rating || !games || !total)
        return std::nullopt;
    Profile p;
    p.name = FromCp1251(field(line, 1, kNameWidth)).leftJustified(kNameWidth, u' ');
    p.ratingMicro = *rating;
    p.games = static_cast<int>(*games);
    p.cycleTotal = static_cast<int>(*total);
    p.storedPassword = field(line, 45, 15);
    return p;
}

QByteArray MakeProfileLine(const QString& name, std::int64_t ratingMicro, int games, int cycleTotal,
                           const QByteArray& storedPassword) {
    QByteArray line = ToCp1251(name).left(kNameWidth).leftJustified(kNameWidth, ' ');
    line += FormatRating(ratingMicro);
    // Values too large for their columns are held at the largest that fits, so that the fields
    // behind them never move.
    line += rightAligned(fitWidth(games, 7), 7);
    line += ' ';
    line += rightAligned(fitWidth(cycleTotal, 6), 6);
    // A stored password shorter than 15 is padded with '#', which DecodePassword does not accept.
    line += storedPassword.left(15).leftJustified(15, '#');
    return line;
}

QByteArray EncodePassword(const QString& password) {
    // Each byte plus 234 lies in 234..489, always three digits, so five bytes give exactly 15; a
    // blank (code 32) becomes "266".
    const QByteArray bytes = ToCp1251(password).left(kPasswordWidth).leftJustified(5, ' ');
    QByteArray out;
    for (char c : bytes)
        out += QByteArray::number(static_cast<unsigned char>(c) + 234).rightJustified(3, '0');
    return out;
}

std::optional<QString> DecodePassword(const QByteArray& stored) {
    if (stored.size() != 15)
        return std::nullopt;
    QByteArray bytes;
    for (int i = 0; i < 15; i += 3) {
        auto code = integer(stored.mid(i, 3));
        if (!code || *code < 234 || *code > 234 + 255 || stored.mid(i, 3).contains(' '))
            return std::nullopt;
        bytes += static_cast<char>(*code - 234);
    }
    return FromCp1251(bytes);
}

std::int64_t NewRatingMicro(std::int64_t k, std::int64_t ratingMicro, std::int64_t margin,
                            std::int64_t divisor) {
    if (divisor < 1)
        divisor = 1;
    const double r = static_cast<double>(ratingMicro) / 1e6;
    // Worked example: k 3, rating 2,500000 and margin 30 give (7.5 + 1.5) × 1e6 / 4 = 2250000.
    const double raw = (static_cast<double>(k) * r + static_cast<double>(margin) / 20.0) *
                       1'000'000.0 / static_cast<double>(divisor);
    // Limited before rounding, so that a huge margin cannot overflow the rounding.
    const double limited = std::clamp(raw, -1e9, 1e9);
    return std::clamp<std::int64_t>(Round(limited), -kRatingLimitMicro, kRatingLimitMicro);
}

QByteArray FormatRating(std::int64_t ratingMicro) {
    // The magnitude is split so the minus sign stands before a whole part of 0: -250000 becomes "
    // -0,250000".
    const std::int64_t a = ratingMicro < 0 ? -ratingMicro : ratingMicro;
    QByteArray text =
        QByteArray::number(static_cast<qlonglong>(a / 1'000'000)) + ',' +
        QByteArray::number(static_cast<qlonglong>(a % 1'000'000)).rightJustified(6, '0');
    if (ratingMicro < 0)
        text.prepend('-');
    return text.rightJustified(10, ' ');
}

std::optional<PlayerIdentity> CheckKnownPassword(const QByteArray& profileLine,
                                                 const QString& typedPassword) {
    auto profile = ParseProfileLine(profileLine);
    if (!profile)
        return std::nullopt;
    auto stored = DecodePassword(profile->storedPassword);
    // The typed text is padded but not cut, so one longer than five characters never matches.
    if (!stored || typedPassword.leftJustified(kPasswordWidth, u' ') != *stored)
        return std::nullopt;
    PlayerIdentity id;
    id.name = profile->name;
    id.password = *stored;
    id.storedPassword = profile->storedPassword;
    id.games = profile->games;
    id.cycleTotal = profile->cycleTotal;
    id.ratingMicro = profile->ratingMicro;
    return id;
}

PlayerIdentity NewPlayerIdentity(const QString& name, const QString& password) {
    PlayerIdentity id;
    id.name = name.left(kNameWidth).leftJustified(kNameWidth, u' ');
    id.password = password.left(kPasswordWidth).leftJustified(kPasswordWidth, u' ');
    id.storedPassword = EncodePassword(id.password);
    return id;
}

QString ProfileButtonText(const QByteArray& profileLine, int displayMode,
                          const std::function<int(const QString&)>& textWidth, int maxWidth) {
    QString name = FromCp1251(field(profileLine, 1, kNameWidth)).leftJustified(kNameWidth, u' ');
    const auto profile = ParseProfileLine(profileLine);
    QString rest;
    if (displayMode == 2) {
        rest = QStringLiteral("  ") +
               FromCp1251(field(profileLine, 31, 7)).rightJustified(7, u' ') +
               QStringLiteral("  ") +
               (profile ? FormatHundredths(profile->rating(), 6)
                        : QStringLiteral("###").rightJustified(6, u' '));
    } else {
        // The game's place in the current cycle of 20: 47 games show 7.
        const QString cycle =
            profile ? QString::number(profile->games % 20) : QStringLiteral("###");
        rest = QStringLiteral("    ") + cycle.rightJustified(3, u' ') + QStringLiteral("    ") +
               FromCp1251(field(profileLine, 39, 6)).rightJustified(6, u' ');
    }
    bool cutSomething = false;
    // Drops name characters from the end while the whole text is too wide, keeping at least four.
    // Only losing a character other than a blank or '#' calls for the ellipsis.
    while (name.size() >= 5 && textWidth(name + rest) > maxWidth) {
        const QChar removed = name.back();
        name.chop(1);
        cutSomething = cutSomething || (removed != u' ' && removed != u'#');
    }
    if (cutSomething)
        name = name.left(std::max<qsizetype>(0, name.size() - 3)) + QStringLiteral("...");
    return name + rest;
}

const char* ProfileHeaderKey(int displayMode) {
    return displayMode == 2 ? "ClubHeaderRating" : "ClubHeaderScore";
}

} // namespace varko
