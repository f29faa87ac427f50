#include "recordplaces.h"

#include "recordservice.h"
#include "servicecontext.h"

#include <QSqlQuery>
#include <QVariant>

namespace varko {

namespace {

constexpr int kLevels = 4;
constexpr int kBitsPerLevel = 8;

// score + kMaxRecordScore lies in [0, 2^31), so four levels of eight bits cover every score.
QString Key(const QString& score, int level) {
    return QString("((CAST(%1 AS BIGINT) + %2) >> %3)")
        .arg(score)
        .arg(kMaxRecordScore)
        .arg(level * kBitsPerLevel);
}

// Each level's sum names the game once and the score twice.
void BindRowsScoringAtLeast(QSqlQuery& q, qint64 gid, qint64 score) {
    for (int level = 0; level < kLevels; ++level) {
        q.addBindValue(gid);
        q.addBindValue(score);
        q.addBindValue(score);
    }
}

} // namespace

QStringList RecordCountSchema() {
    QStringList steps{"CREATE TABLE record_counts (gid BIGINT NOT NULL, level INTEGER NOT NULL, "
                      "bucket BIGINT NOT NULL, total BIGINT NOT NULL, "
                      "PRIMARY KEY (gid, level, bucket))"};
    for (int level = 0; level < kLevels; ++level)
        steps.append(QString("INSERT INTO record_counts (gid, level, bucket, total) "
                             "SELECT gid, %1, %2, COUNT(*) FROM records WHERE gid <> %3 "
                             "GROUP BY gid, %2")
                         .arg(level)
                         .arg(Key("score", level))
                         .arg(kChatGid));
    return steps;
}

std::optional<qint64> CountScore(Storage& db, qint64 gid, qint64 score) {
    // The rows with a better score lie at other counters than the one this statement changes,
    // so its snapshot counts them right.
    static const QString sql =
        QString("INSERT INTO record_counts (gid, level, bucket, total) "
                "VALUES (?, 0, %1, 1) ON CONFLICT (gid, level, bucket) DO "
                "UPDATE SET total = record_counts.total + 1 "
                "RETURNING total + %2")
            .arg(Key("?", 0), RowsScoringAtLeastSql("?", "CAST(? AS BIGINT) + 1"));
    QSqlQuery& q = db.query(sql);
    q.addBindValue(gid);
    q.addBindValue(score);
    BindRowsScoringAtLeast(q, gid, score);
    if (!Run(q) || !q.next())
        return std::nullopt;
    const qint64 place = q.value(0).toLongLong();
    q.finish();
    return place;
}

bool CountScoreBuckets(Storage& db, qint64 gid, qint64 score) {
    // One statement, from the finer levels up: two posts that meet at a counter share every
    // counter above it as well, so neither can hold one that the other waits for.
    static const QString sql = [] {
        QStringList rows;
        for (int level = 1; level < kLevels; ++level)
            rows.append(QString("(CAST(? AS BIGINT), %1, %2, 1)").arg(level).arg(Key("?", level)));
        return "INSERT INTO record_counts (gid, level, bucket, total) VALUES " + rows.join(", ") +
               " ON CONFLICT (gid, level, bucket) DO UPDATE SET total = record_counts.total + 1";
    }();
    QSqlQuery& q = db.query(sql);
    for (int level = 1; level < kLevels; ++level) {
        q.addBindValue(gid);
        q.addBindValue(score);
    }
    return Run(q);
}

std::optional<qint64> RowsOfGame(Storage& db, qint64 gid) {
    // The coarsest level has the fewest counters.
    static const QString sql =
        QString("SELECT COALESCE(SUM(total), 0) FROM record_counts WHERE gid = ? AND level = %1")
            .arg(kLevels - 1);
    QSqlQuery& q = db.query(sql);
    q.addBindValue(gid);
    if (!Run(q) || !q.next())
        return std::nullopt;
    const qint64 rows = q.value(0).toLongLong();
    q.finish();
    return rows;
}

QString RowsScoringAtLeastSql(const QString& gid, const QString& score) {
    QStringList sums;
    for (int level = 0; level < kLevels; ++level) {
        const QString key = Key(score, level);
        // Level 0 counts the score's own counter, the levels above only the ones after it.
        sums.append(QString("(SELECT COALESCE(SUM(total), 0) FROM record_counts WHERE gid = %1 "
                            "AND level = %2 AND bucket %3 %4 AND bucket <= (%4 | %5))")
                        .arg(gid)
                        .arg(level)
                        .arg(level == 0 ? ">=" : ">")
                        .arg(key)
                        .arg((1 << kBitsPerLevel) - 1));
    }
    return '(' + sums.join(" + ") + ')';
}

} // namespace varko
