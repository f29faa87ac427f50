/*
 * Pulls markers, integers, ratings and separator-split token rows out of service replies using
 * only byte searches around '$', '*' and '#'. Most readers treat the reply's last character as a
 * terminator that never belongs to a value, and the integer readers accept only strict decimal
 * text, returning nothing rather than a partial number.
 */
#include "replyparsers.h"

#include <QLocale>

#include <cmath>

namespace varko {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Wrapping the section in the separator makes token 0 and the last token empty, so fields start at
// index 1: "a b" becomes "", "a", "b", "".
QList<QByteArray> SplitWrapped(const QByteArray& section, char sep) {
    return (sep + section + sep).split(sep);
}

// The section that starts after the '$' at `dollar` and runs up to `stop` (exclusive) or, when
// `stop` is not found, up to the reply's last character (exclusive).
QByteArray SectionAfter(const QByteArray& reply, qsizetype dollar, char stop) {
    const qsizetype end = reply.indexOf(stop, dollar + 1);
    // Example: "ok$57#" with stop '$' finds no second '$', ends before the '#' and yields "57".
    return reply.mid(dollar + 1, (end < 0 ? reply.size() - 1 : end) - dollar - 1);
}

} // namespace

bool FindMarker(const QByteArray& reply, const char marker[3]) {
    return reply.contains(QByteArrayView(marker, 2));
}

bool FindMarkerBeforeData(const QByteArray& reply, const char marker[3]) {
    const qsizetype dollar = reply.indexOf('$');
    return (dollar < 0 ? reply : reply.left(dollar)).contains(QByteArrayView(marker, 2));
}

std::optional<qint64> ParseInteger(QByteArrayView token) {
    const bool negative = token.startsWith('-');
    if (negative)
        token = token.sliced(1);
    // At most 18 digits keep the value below 10^18, so the accumulation cannot overflow qint64; a
    // lone "-" or a '+' sign fails.
    if (token.isEmpty() || token.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const char c : token) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::optional<qint64> LastDollarNumber(const QByteArray& reply) {
    const qsizetype len = reply.size();
    for (qsizetype i = len - 2; i >= 0; --i) {
        if (reply[i] != '$')
            continue;
        qsizetype end = i + 1;
        // Only digits are collected, stopping before the last character, so a '-' or any other
        // byte right after the '$' leaves an empty run and no number.
        while (end < len - 1 && IsDigit(reply[end]))
            ++end;
        return ParseInteger(QByteArrayView(reply).sliced(i + 1, end - i - 1));
    }
    return std::nullopt;
}

std::optional<qint64> FirstDollarNumber(const QByteArray& reply) {
    const qsizetype dollar = reply.indexOf('$');
    if (dollar < 0 || dollar >= reply.size() - 1)
        return std::nullopt;
    return ParseInteger(SectionAfter(reply, dollar, '$'));
}

QList<QByteArray> DollarSection(const QByteArray& reply, char sep) {
    const qsizetype dollar = reply.indexOf('$');
    if (dollar < 0 || dollar >= reply.size() - 1)
        return {};
    return SplitWrapped(SectionAfter(reply, dollar, '$'), sep);
}

QList<QList<QByteArray>> RecordList(const QByteArray& reply) {
    QList<QList<QByteArray>> rows;
    for (qsizetype i = 0; i < reply.size() - 1 && rows.size() < 10; ++i) {
        if (reply[i] == '$')
            rows.append(SplitWrapped(SectionAfter(reply, i, '*'), ' '));
    }
    return rows;
}

QList<QByteArray> StarredSection(const QByteArray& reply) {
    const qsizetype dollar = reply.indexOf('$');
    if (dollar < 0 || dollar >= reply.size() - 1)
        return {};
    return SplitWrapped(SectionAfter(reply, dollar, '*'), ' ');
}

bool StatusOk(const QByteArray& reply) {
    if (reply.size() < 2)
        return false;
    // The search starts one before the end, so a '$' as the last character is ignored; "x$ ok#"
    // gives " ok", which passes.
    const qsizetype dollar = reply.lastIndexOf('$', reply.size() - 2);
    if (dollar < 0)
        return false;
    qsizetype end = reply.indexOf('#', dollar + 1);
    if (end < 0)
        end = reply.size();
    const QByteArray after = reply.mid(dollar + 1, end - dollar - 1);
    return after.size() >= 3 && after.mid(1, 2) == "ok";
}

QByteArray FormatWireRating(double rating) {
    if (!std::isfinite(rating) || std::fabs(rating) < 0.00001)
        return "0";
    return QByteArray::number(rating, 'g', QLocale::FloatingPointShortest);
}

double ParseWireRating(const QByteArray& token) {
    QByteArray text = token;
    for (char& c : text) {
        // Only the first byte that is not a space, '-' or digit becomes '.', so "12,5" reads as
        // 12.5, while "1,2,3" becomes "1.2,3", fails and reads as 0.
        if (c != ' ' && c != '-' && !IsDigit(c)) {
            c = '.';
            break;
        }
    }
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok); // independent of the process locale
    return ok && std::isfinite(value) ? value : 0.0;
}

QByteArray TokenAt(const QList<QByteArray>& tokens, qsizetype index, const QByteArray& fallback) {
    return index < tokens.size() ? tokens[index] : fallback;
}

} // namespace varko
