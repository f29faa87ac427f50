#pragma once
// Readers of the service replies. A reply is single-byte text in which only ASCII markers and the
// values after a '$' mean anything; every reader survives arbitrary bytes. The server writes its
// replies so that these readers find what it meant.

#include <QByteArray>
#include <QList>

#include <optional>

namespace varko {

// True when the two-character marker ("ok", "is", "no") stands anywhere in the reply.
bool FindMarker(const QByteArray& reply, const char marker[3]);

// True when the marker stands before the reply's first '$' (or anywhere when there is none), so
// that data after the '$' (a city "Snowdon") cannot fail a read.
bool FindMarkerBeforeData(const QByteArray& reply, const char marker[3]);

// The number after the last '$' that is not the reply's last character. The reply's last
// character never belongs to the value. Nothing when that value is not a decimal integer.
std::optional<qint64> LastDollarNumber(const QByteArray& reply);

// The value between the first '$' and the next '$' (or the reply's last character).
std::optional<qint64> FirstDollarNumber(const QByteArray& reply);

// The first '$' section split at `sep`: token 0 is empty, tokens 1.. are the fields. Empty when
// the reply holds no '$' before its last character.
QList<QByteArray> DollarSection(const QByteArray& reply, char sep);

// One row per '$' (up to ten), each running to the next '*' and split at spaces as above.
QList<QList<QByteArray>> RecordList(const QByteArray& reply);

// The world statistics row: from the first '$' to the next '*' (else to the reply's last
// character), split at spaces as above.
QList<QByteArray> StarredSection(const QByteArray& reply);

// The statistics posts' reply test: after the last '$' that is not the last character, the second
// and third characters before the next '#' read "ok".
bool StatusOk(const QByteArray& reply);

// A strict decimal integer (an optional '-' and digits only).
std::optional<qint64> ParseInteger(QByteArrayView token);

// Ratings on the wire: the shortest decimal form with a point, "0" for |x| < 0.00001; read back
// up to the first character that is not a space, '-' or a digit, which counts as the decimal
// point. An empty or unreadable token reads as 0.
QByteArray FormatWireRating(double rating);
double ParseWireRating(const QByteArray& token);

// The token at `index`, or `fallback` when the row is shorter.
QByteArray TokenAt(const QList<QByteArray>& tokens, qsizetype index,
                   const QByteArray& fallback = {});

} // namespace varko
