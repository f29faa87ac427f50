#include "recordservice.h"

#include "accountcheck.h"
#include "fieldrules.h"
#include "ratedgame.h"
#include "recordplaces.h"
#include "settingsstore.h"

#include <QSqlQuery>
#include <QVariant>

namespace varko {

namespace {

const QByteArray kNo = "no";
constexpr qint64 kBig = 1'000'000'000;

QByteArray RowText(QSqlQuery& q, qint64 place) {
    // id, score, nick, country, city, r07..r10
    QByteArray row = '$' + QByteArray::number(place) + ' ' + WireNumber(q.value(0)) + ' ' +
                     WireNumber(q.value(1));
    for (int i = 2; i < 9; ++i)
        row += ' ' + WireText(q.value(i));
    return row + '*';
}

const char kColumns[] = "id, score, nick, country, city, r07, r08, r09, r10";

} // namespace

QByteArray RecordService::handle(const FormFields& fields, const QString& peer) {
    if (HasField(fields, "rgid"))
        return recordCount(fields);
    const auto gid = BoundedInteger(FieldValue(fields, "gid"), 0, kBig);
    if (!gid)
        return kNo;
    if (HasField(fields, "score"))
        return postRecord(*gid, fields, peer);
    if (HasField(fields, "nick"))
        return readRecordsFor(*gid, fields);
    return readRecords(*gid);
}

QByteArray RecordService::readRecords(qint64 gid) {
    static const QString chatSql =
        QString("SELECT %1 FROM records WHERE gid = ? ORDER BY id DESC LIMIT 10").arg(kColumns);
    static const QString tableSql =
        QString("SELECT %1 FROM records WHERE gid = ? ORDER BY score DESC, id LIMIT 10")
            .arg(kColumns);
    QSqlQuery& q = m_context.storage.query(gid == kChatGid ? chatSql : tableSql);
    q.addBindValue(gid);
    if (!Run(q))
        return kNo;
    QByteArray reply;
    for (qint64 place = 1; q.next(); ++place)
        reply += RowText(q, place);
    q.finish();
    return reply + '#';
}

QByteArray RecordService::readRecordsFor(qint64 gid, const FormFields& fields) {
    const QByteArray nick = FieldValue(fields, "nick");
    const QByteArray city = FieldValue(fields, "city");
    if (!IsToken(nick, 12) || !IsToken(city, 15))
        return kNo;
    // The rows above: from the counters, except in the chat, which keeps none.
    const auto sql = [](const QString& better) {
        return QString("SELECT %1, %2 + (SELECT COUNT(*) FROM records o WHERE o.gid = r.gid AND "
                       "o.score = r.score AND o.id < r.id) FROM records r "
                       "WHERE r.gid = ? AND r.nick = ? AND r.city = ? ORDER BY r.score DESC, "
                       "r.id LIMIT 10")
            .arg(kColumns, better);
    };
    static const QString chatSql =
        sql("(SELECT COUNT(*) FROM records o WHERE o.gid = r.gid AND o.score > r.score)");
    static const QString tableSql = sql(RowsScoringAtLeastSql("r.gid", "r.score + 1"));
    QSqlQuery& q = m_context.storage.query(gid == kChatGid ? chatSql : tableSql);
    q.addBindValue(gid);
    q.addBindValue(DbText(nick));
    q.addBindValue(DbText(city));
    if (!Run(q))
        return kNo;
    QByteArray reply;
    while (q.next())
        reply += RowText(q, q.value(9).toLongLong() + 1);
    q.finish();
    return reply + '#';
}

QByteArray RecordService::recordCount(const FormFields& fields) {
    const auto gid = BoundedInteger(FieldValue(fields, "rgid"), 0, kBig);
    if (!gid)
        return kNo;
    std::optional<qint64> count;
    if (*gid != kChatGid) {
        count = RowsOfGame(m_context.storage, *gid);
    } else {
        QSqlQuery& q = m_context.storage.query("SELECT COUNT(*) FROM records WHERE gid = ?");
        q.addBindValue(*gid);
        if (Run(q) && q.next())
            count = q.value(0).toLongLong();
        q.finish();
    }
    if (!count)
        return kNo;
    return "$" + QByteArray::number(*count) + "#";
}

QByteArray RecordService::postRecord(qint64 gid, const FormFields& fields, const QString& peer) {
    const auto value = [&](const char* name) { return FieldValue(fields, name); };
    QByteArray r10 = value("R10");
    if (r10.endsWith('*')) // the row terminator the program appends to the last field
        r10.chop(1);
    const QByteArray nick = value("nick");
    auto score = BoundedInteger(value("score"), -kMaxRecordScore, kMaxRecordScore);
    if (nick.isEmpty() || !IsToken(nick, 12) || !IsToken(value("city"), 15) ||
        !IsToken(value("country"), 20) || !score || !IsToken(value("R7"), 2) ||
        !IsToken(value("R8"), 10) || !IsToken(value("R9"), 60) || !IsToken(r10, 80))
        return kNo;

    Storage& db = m_context.storage;
    std::optional<QString> account;
    if (gid == kAccountCycleGid) {
        account = Authenticate(m_context, nick, value("pw"), peer);
        if (!account)
            return kNo;
    }
    if (gid == kChatGid && SettingIsOn(db, kSettingChatPaused))
        return kNo;
    // A ranked row changes the counters of its table with it, and one that pays Qels the
    // balance; a chat line on PostgreSQL takes a lock, since lines posted at once on other
    // connections would otherwise read the same highest number. A chat line on SQLite is one
    // statement.
    const bool ranked = gid != kChatGid;
    const bool numbered = !ranked && db.isPostgres();
    const bool transaction = ranked || numbered;
    if (transaction && !db.begin(account.has_value()))
        return kNo;
    const auto fail = [&db, transaction] {
        if (transaction)
            db.rollback();
        return kNo;
    };
    if (numbered) {
        QSqlQuery& turn = db.query("SELECT pg_advisory_xact_lock(8472)");
        if (!Run(turn))
            return fail();
    }
    QString storedNick = DbText(nick);
    if (account) {
        // One row per cycle the server counted: each row uses one up, so the bonus is paid once.
        QSqlQuery& owner = db.query("SELECT nick FROM accounts WHERE nick_key = ?");
        owner.addBindValue(*account);
        if (!Run(owner) || !owner.next())
            return fail();
        storedNick = owner.value(0).toString();
        owner.finish();
        QSqlQuery& cycle = db.query(
            "UPDATE game_stats SET cycles_unpaid = cycles_unpaid - 1 WHERE nick_key = ? AND "
            "cycles_unpaid > 0 AND game = (SELECT MIN(game) FROM game_stats WHERE nick_key = ? "
            "AND cycles_unpaid > 0)");
        cycle.addBindValue(*account);
        cycle.addBindValue(*account);
        if (!Run(cycle) || cycle.numRowsAffected() != 1)
            return fail();
    }
    // The place is counted before the insert, so that equal scores keep the order of their ids;
    // the coarser counters change last, just before the commit, since every post of the game
    // waits for them.
    qint64 place = 1;
    if (ranked) {
        const auto counted = CountScore(db, gid, *score);
        if (!counted)
            return fail();
        place = *counted;
    }
    // Chat lines are numbered by the server in the insert itself, so that two lines sent at once
    // do not share a number whatever number their senders read.
    static const QString chatInsert =
        QString("INSERT INTO records (gid, nick, city, country, r07, r08, r09, r10, score) "
                "SELECT CAST(? AS BIGINT), ?, ?, ?, ?, ?, ?, ?, COALESCE(MAX(score), 0) + 1 "
                "FROM records WHERE gid = %1 RETURNING score")
            .arg(kChatGid);
    QSqlQuery& insert = db.query(
        gid == kChatGid ? chatInsert
                        : "INSERT INTO records (gid, nick, city, country, r07, r08, r09, r10, "
                          "score) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING score");
    for (const QVariant& v :
         {QVariant(gid), QVariant(storedNick), QVariant(DbText(value("city"))),
          QVariant(DbText(value("country"))), QVariant(DbText(value("R7"))),
          QVariant(DbText(value("R8"))), QVariant(DbText(value("R9"))), QVariant(DbText(r10))})
        insert.addBindValue(v);
    if (gid != kChatGid)
        insert.addBindValue(*score);
    if (!Run(insert) || !insert.next())
        return fail();
    score = insert.value(0).toLongLong();
    insert.finish();

    if (account && CycleBonus(place) > 0) {
        QSqlQuery& bonus = db.query("UPDATE accounts SET balance = balance + ? WHERE nick_key = ?");
        bonus.addBindValue(CycleBonus(place));
        bonus.addBindValue(*account);
        if (!Run(bonus))
            return fail();
    }
    if (ranked && !CountScoreBuckets(db, gid, *score))
        return fail();
    if (transaction && !db.commit())
        return fail();
    return "$" + QByteArray::number(place) + "#";
}

} // namespace varko
