#pragma once
// Places in the world tables without counting the rows above a score one by one. Per game id the
// table record_counts holds how many rows have each score at four levels of detail: level 0 the
// score itself, level n the score with its lowest 8 × n bits dropped (of score + kMaxRecordScore,
// which is never negative). The rows with at least a given score are then the sum of at most 255
// counters per level: the counters at the same level and under the same parent that come after
// the score's own one, plus, at level 0, the score's own. The counters change in the transaction
// that adds the row, so servers sharing one database agree on them; the chat keeps none (a new
// chat line is always first).

#include "storage.h"

#include <optional>

namespace varko {

// Scores of the world tables lie within +-kMaxRecordScore.
inline constexpr qint64 kMaxRecordScore = 1'000'000'000;

// The steps that create the counters and count the rows already stored.
QStringList RecordCountSchema();

// Counts a new row at its score and returns its place: 1 + the rows with a better score + the
// rows of its score before it. Call it inside the transaction that inserts the row and before
// the insert: a second row of the same game and score waits here for the first one's commit, so
// rows of equal score are counted in the order of their ids.
std::optional<qint64> CountScore(Storage& db, qint64 gid, qint64 score);

// Counts the new row at the coarser levels. Call it last before the commit: every row of a game
// passes through these few counters, and one that changed stays locked until the commit.
bool CountScoreBuckets(Storage& db, qint64 gid, qint64 score);

// The number of rows of a game other than the chat.
std::optional<qint64> RowsOfGame(Storage& db, qint64 gid);

// The number of rows of a game (other than the chat) whose score is at least `score`, as an SQL
// expression over two SQL expressions, for use inside a larger statement.
QString RowsScoringAtLeastSql(const QString& gid, const QString& score);

} // namespace varko
