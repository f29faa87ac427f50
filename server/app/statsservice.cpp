/*
 * Answers the world statistics requests: the fields present pick adding starts, adding a like,
 * adding a game report, or reading a game id's sums. Each addition is one upsert into world_stats
 * that adds the posted numbers to the stored ones, creating the row on the first post.
 */
#include "statsservice.h"

#include "fieldrules.h"

#include <QStringList>
#include <QVariant>

namespace varko {

namespace {
const QByteArray kPosted = "$ ok#";
const QByteArray kRefused = "$ no#";
// A game's report counts one game; its points stay within a few thousand.
constexpr qint64 kMaxReport = 100'000;
} // namespace

QByteArray StatsService::handle(const FormFields& fields) {
    const auto gid = BoundedInteger(FieldValue(fields, "gid"), 0, 1'000'000'000);
    if (!gid)
        return kRefused;
    if (HasField(fields, "stat1")) {
        // Both flags must be 0 or 1; a missing or out-of-range one refuses the whole post.
        const auto start = BoundedInteger(FieldValue(fields, "stat1"), 0, 1);
        const auto unique = BoundedInteger(FieldValue(fields, "stat2"), 0, 1);
        if (!start || !unique)
            return kRefused;
        return add(*gid, {{"stat1", *start}, {"stat2", *unique}}, {});
    }
    if (HasField(fields, "stat3")) {
        const QByteArray nick = FieldValue(fields, "stat4");
        if (FieldValue(fields, "stat3") != "1" || nick.isEmpty() || !IsToken(nick, 12))
            return kRefused;
        return add(*gid, {{"stat3", 1}}, DbText(nick));
    }
    if (HasField(fields, "R1")) {
        QList<QPair<QString, qint64>> sums;
        // All twelve counters R1 to R12 must be present and within 0 to kMaxReport, or nothing is
        // added.
        for (int i = 1; i <= 12; ++i) {
            const auto value =
                BoundedInteger(FieldValue(fields, "R" + QByteArray::number(i)), 0, kMaxReport);
            if (!value)
                return kRefused;
            sums.append({"x" + QString::number(i), *value});
        }
        return add(*gid, sums, {});
    }
    return read(*gid);
}

QByteArray StatsService::read(qint64 gid) {
    QSqlQuery& q = m_context.storage.query(
        "SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12 "
        "FROM world_stats WHERE gid = ?");
    q.addBindValue(gid);
    if (!Run(q))
        return "no";
    QList<QByteArray> tokens;
    if (q.next()) {
        for (int i = 0; i < 16; ++i)
            tokens.append(i == 3 ? WireText(q.value(i)) : WireNumber(q.value(i)));
    } else {
        // A game with no row answers zeros, with "#" in the nick's place.
        tokens = {"0", "0", "0", "#"};
        for (int i = 0; i < 12; ++i)
            tokens.append("0");
    }
    q.finish();
    tokens.append("0"); // StatY and StatZ: kept for the layout, not used
    tokens.append("#");
    return "$" + tokens.join(' ') + "*";
}

QByteArray StatsService::add(qint64 gid, const QList<QPair<QString, qint64>>& sums,
                             const QString& likedBy) {
    QStringList columns{"gid"};
    QStringList updates;
    for (const auto& sum : sums) {
        columns.append(sum.first);
        // For x3 the update reads "x3 = world_stats.x3 + excluded.x3", adding the posted value to
        // the stored sum.
        updates.append(QString("%1 = world_stats.%1 + excluded.%1").arg(sum.first));
    }
    if (!likedBy.isEmpty()) {
        columns.append("stat4");
        // The nick replaces the stored one instead of adding to it.
        updates.append("stat4 = excluded.stat4");
    }
    QStringList marks;
    // One placeholder per column, bound below in the same order as the columns: gid, the sums,
    // then the nick.
    marks.fill("?", columns.size());
    QSqlQuery& q = m_context.storage.query(
        QString("INSERT INTO world_stats (%1) VALUES (%2) ON CONFLICT (gid) DO UPDATE SET %3")
            .arg(columns.join(", "), marks.join(", "), updates.join(", ")));
    q.addBindValue(gid);
    for (const auto& sum : sums)
        q.addBindValue(sum.second);
    if (!likedBy.isEmpty())
        q.addBindValue(likedBy);
    return Run(q) ? kPosted : kRefused;
}

} // namespace varko
