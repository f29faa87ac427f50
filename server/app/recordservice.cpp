#include "recordservice.h"

#include "accountcheck.h"
#include "fieldrules.h"
#include "ratedgame.h"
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
    QSqlQuery& q = m_context.storage.query(
        gid == kChatGid
            ? QString("SELECT %1 FROM records WHERE gid = ? ORDER BY id DESC LIMIT 10")
                  .arg(kColumns)
            : QString("SELECT %1 FROM records WHERE gid = ? ORDER BY score DESC, id LIMIT 10")
                  .arg(kColumns));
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
    QSqlQuery& q = m_context.storage.query(
        QString("SELECT %1, (SELECT COUNT(*) FROM records o WHERE o.gid = r.gid AND "
                "o.score > r.score) + (SELECT COUNT(*) FROM records o WHERE o.gid = r.gid AND "
                "o.score = r.score AND o.id < r.id) FROM records r "
                "WHERE r.gid = ? AND r.nick = ? AND r.city = ? ORDER BY r.score DESC, r.id "
                "LIMIT 10")
            .arg(kColumns));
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
    QSqlQuery& q = m_context.storage.query("SELECT COUNT(*) FROM records WHERE gid = ?");
    q.addBindValue(*gid);
    if (!Run(q) || !q.next())
        return kNo;
    const qint64 count = q.value(0).toLongLong();
    q.finish();
    return "$" + QByteArray::number(count) + "#";
}

QByteArray RecordService::postRecord(qint64 gid, const FormFields& fields, const QString& peer) {
    const auto value = [&](const char* name) { return FieldValue(fields, name); };
    QByteArray r10 = value("R10");
    if (r10.endsWith('*')) // the row terminator the program appends to the last field
        r10.chop(1);
    const QByteArray nick = value("nick");
    auto score = BoundedInteger(value("score"), -kBig, kBig);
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
    // A row that pays Qels needs a transaction; so does a chat line on PostgreSQL, where lines
    // posted at once on other connections would otherwise read the same highest number. The
    // other rows are one or two statements.
    const bool numbered = gid == kChatGid && db.isPostgres();
    const bool transaction = account.has_value() || numbered;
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
        // One row per completed cycle of the account: the bonus cannot be collected twice.
        QSqlQuery& cycles = db.query(
            "SELECT a.nick, (SELECT COALESCE(MAX(sessions), 0) FROM game_stats g WHERE "
            "g.nick_key = a.nick_key) - (SELECT COUNT(*) FROM records r WHERE r.gid = ? AND "
            "r.nick = a.nick) FROM accounts a WHERE a.nick_key = ?");
        cycles.addBindValue(gid);
        cycles.addBindValue(*account);
        if (!Run(cycles) || !cycles.next() || cycles.value(1).toLongLong() <= 0)
            return fail();
        storedNick = cycles.value(0).toString();
        cycles.finish();
    }
    // Chat lines are numbered by the server in the insert itself, so that two lines sent at once
    // do not share a number whatever number their senders read.
    QSqlQuery& insert = db.query(
        gid == kChatGid
            ? QString("INSERT INTO records (gid, nick, city, country, r07, r08, r09, r10, score) "
                      "SELECT CAST(? AS BIGINT), ?, ?, ?, ?, ?, ?, ?, COALESCE(MAX(score), 0) + 1 "
                      "FROM records WHERE gid = %1 RETURNING id, score")
                  .arg(kChatGid)
            : QString("INSERT INTO records (gid, nick, city, country, r07, r08, r09, r10, score) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id, score"));
    for (const QVariant& v :
         {QVariant(gid), QVariant(storedNick), QVariant(DbText(value("city"))),
          QVariant(DbText(value("country"))), QVariant(DbText(value("R7"))),
          QVariant(DbText(value("R8"))), QVariant(DbText(value("R9"))), QVariant(DbText(r10))})
        insert.addBindValue(v);
    if (gid != kChatGid)
        insert.addBindValue(*score);
    if (!Run(insert) || !insert.next())
        return fail();
    const qint64 id = insert.value(0).toLongLong();
    score = insert.value(1).toLongLong();
    insert.finish();

    qint64 place = 1;
    if (gid != kChatGid) {
        // Two range counts that the (gid, score, id) index answers; one count with an OR made
        // PostgreSQL read the whole table at every post.
        QSqlQuery& rank =
            db.query("SELECT (SELECT COUNT(*) FROM records WHERE gid = ? AND score > ?) + "
                     "(SELECT COUNT(*) FROM records WHERE gid = ? AND score = ? AND id < ?)");
        rank.addBindValue(gid);
        rank.addBindValue(*score);
        rank.addBindValue(gid);
        rank.addBindValue(*score);
        rank.addBindValue(id);
        if (!Run(rank) || !rank.next())
            return fail();
        place = rank.value(0).toLongLong() + 1;
        rank.finish();
    }
    if (account && CycleBonus(place) > 0) {
        QSqlQuery& bonus = db.query("UPDATE accounts SET balance = balance + ? WHERE nick_key = ?");
        bonus.addBindValue(CycleBonus(place));
        bonus.addBindValue(*account);
        if (!Run(bonus))
            return fail();
    }
    if (transaction && !db.commit())
        return fail();
    return "$" + QByteArray::number(place) + "#";
}

} // namespace varko
