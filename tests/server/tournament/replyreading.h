/*
 * Reads lobby replies with the same rules the program uses: a two-byte marker search, the number
 * after the last '$', the fields of the first '$' section, and up to ten rows that each start at a
 * '$' and end at a '*'. Every reader treats the reply's last byte as a terminator and leaves it
 * out of the data.
 */
#pragma once
// The client's readers of the lobby's replies, as the program applies them: the markers, the
// number after the last '$', the first '$' section and the list of '$' rows.

#include <QByteArray>
#include <QList>

#include <optional>

namespace varko::testing {

inline bool FindMarker(const QByteArray& reply, const char marker[3]) {
    return reply.indexOf(QByteArray(marker, 2)) >= 0;
}

// For "x$42#", the search from index 3 finds '$' at 1, and the digits stop at the last byte,
// giving 42. No digits, or a '$' only in the last byte, gives nullopt.
inline std::optional<qint64> LastDollarNumber(const QByteArray& reply) {
    const qsizetype at = reply.lastIndexOf('$', reply.size() - 2);
    if (at < 0)
        return std::nullopt;
    qsizetype end = at + 1;
    while (end < reply.size() - 1 && reply[end] >= '0' && reply[end] <= '9')
        ++end;
    bool ok = false;
    const qint64 n = reply.mid(at + 1, end - at - 1).toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

inline QList<QByteArray> splitRow(const QByteArray& row) {
    return (' ' + row + ' ').split(' ');
}

// Padding with `sep` on both sides leaves element 0 empty, so fields start at index 1: "$a b$"
// gives "", "a", "b", "".
inline QList<QByteArray> DollarSection(const QByteArray& reply, char sep) {
    const qsizetype at = reply.indexOf('$');
    if (at < 0 || at >= reply.size() - 1)
        return {};
    qsizetype end = reply.indexOf('$', at + 1);
    if (end < 0)
        end = reply.size() - 1;
    return (sep + reply.mid(at + 1, end - at - 1) + sep).split(sep);
}

// Each row is padded by splitRow, so its token 0 is empty; the loop stops after ten rows.
inline QList<QList<QByteArray>> RecordList(const QByteArray& reply) {
    QList<QList<QByteArray>> rows;
    for (qsizetype at = reply.indexOf('$'); at >= 0 && at < reply.size() - 1 && rows.size() < 10;
         at = reply.indexOf('$', at + 1)) {
        qsizetype end = reply.indexOf('*', at + 1);
        if (end < 0)
            end = reply.size() - 1;
        rows.append(splitRow(reply.mid(at + 1, end - at - 1)));
    }
    return rows;
}

} // namespace varko::testing
