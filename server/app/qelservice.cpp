/*
 * Answers the qel and photo forms of the account service against the accounts table, where rows
 * are found by NickKey. handle picks one of three forms by its label field. Each form answers "no"
 * when any check or statement fails. transfer runs its statements inside one transaction opened by
 * db.begin, so a failure at any step rolls back every change it made.
 */
#include "qelservice.h"

#include "accountcheck.h"
#include "fieldrules.h"
#include "photos.h"

#include <QVariant>

namespace varko {

namespace {
const QByteArray kNo = "no";
constexpr qint64 kMaxAmount = 1'000'000'000;
} // namespace

bool QelService::handle(const FormFields& fields, const QString& peer, QByteArray* reply) {
    if (HasField(fields, "labelqelread"))
        *reply = readBalance(fields);
    else if (HasField(fields, "labelqelsave"))
        *reply = saveBalance(fields, peer);
    else if (HasField(fields, "labelqeltransfer"))
        *reply = transfer(fields, peer);
    else
        return false;
    return true;
}

QByteArray QelService::readBalance(const FormFields& fields) {
    const QByteArray nick = FieldValue(fields, "nick");
    if (!IsNick(nick))
        return kNo;
    QSqlQuery& q = m_context.storage.query("SELECT balance FROM accounts WHERE nick_key = ?");
    q.addBindValue(NickKey(nick));
    if (!Run(q) || !q.next())
        return kNo;
    const qint64 balance = q.value(0).toLongLong();
    q.finish();
    return "ok$" + QByteArray::number(balance) + "$";
}

QByteArray QelService::saveBalance(const FormFields& fields, const QString& peer) {
    const auto key =
        Authenticate(m_context, FieldValue(fields, "nick"), FieldValue(fields, "pw"), peer);
    // Spending only: a client never raises its own balance.
    const auto amount = BoundedInteger(FieldValue(fields, "R04"), -kMaxAmount, 0);
    if (!key || !amount)
        return kNo;
    QSqlQuery& q = m_context.storage.query(
        "UPDATE accounts SET balance = balance + ? WHERE nick_key = ? AND balance + ? >= 0");
    q.addBindValue(*amount);
    q.addBindValue(*key);
    q.addBindValue(*amount);
    return m_context.storage.runDurable(q) && q.numRowsAffected() == 1 ? QByteArray("ok") : kNo;
}

QByteArray QelService::transfer(const FormFields& fields, const QString& peer) {
    const auto key =
        Authenticate(m_context, FieldValue(fields, "nick"), FieldValue(fields, "pw"), peer);
    const QByteArray to = FieldValue(fields, "to");
    const auto amount = BoundedInteger(FieldValue(fields, "amount"), 1, kMaxAmount);
    if (!key || !amount || !IsNick(to))
        return kNo;
    const QString toKey = NickKey(to);
    // A transfer to oneself is refused before any statement runs.
    if (toKey == *key)
        return kNo;

    Storage& db = m_context.storage;
    if (!db.begin(true))
        return kNo;
    QSqlQuery& recipient = db.query("SELECT 1 FROM accounts WHERE nick_key = ?");
    recipient.addBindValue(toKey);
    if (!Run(recipient)) {
        db.rollback();
        return kNo;
    }
    if (!recipient.next()) {
        recipient.finish();
        db.rollback();
        // A well-formed nick without an account gets "is" instead of "no", after the rollback.
        return "is";
    }
    recipient.finish();
    // The condition in the debit makes two transfers at once unable to overdraw: the second one
    // finds the balance already lowered and changes nothing.
    QSqlQuery& debit =
        db.query("UPDATE accounts SET balance = balance - ? WHERE nick_key = ? AND balance >= ?");
    debit.addBindValue(*amount);
    debit.addBindValue(*key);
    debit.addBindValue(*amount);
    // No row changed means the sender's balance is below the amount, or the sender's row is
    // missing. Nothing has been written yet, but the rollback still ends the transaction.
    if (!Run(debit) || debit.numRowsAffected() != 1) {
        db.rollback();
        return kNo;
    }
    QSqlQuery& credit = db.query("UPDATE accounts SET balance = balance + ? WHERE nick_key = ?");
    credit.addBindValue(*amount);
    credit.addBindValue(toKey);
    if (!Run(credit) || credit.numRowsAffected() != 1) {
        db.rollback();
        return kNo;
    }
    // The balance is read inside the transaction, so the reply shows it just after this debit.
    QSqlQuery& balance = db.query("SELECT balance FROM accounts WHERE nick_key = ?");
    balance.addBindValue(*key);
    if (!Run(balance) || !balance.next()) {
        db.rollback();
        return kNo;
    }
    const qint64 left = balance.value(0).toLongLong();
    balance.finish();
    if (!db.commit()) {
        db.rollback();
        return kNo;
    }
    // This reply ends with '#', where readBalance ends with '$'.
    return "ok$" + QByteArray::number(left) + "#";
}

QByteArray QelService::uploadPhoto(const FormFields& parts, const QString& peer,
                                   const std::optional<QByteArray>& fitted) {
    const QByteArray nick = FieldValue(parts, "nick");
    const auto key = Authenticate(m_context, nick, FieldValue(parts, "pw"), peer);
    if (!key)
        return kNo;
    QSqlQuery& q = m_context.storage.query("SELECT nick FROM accounts WHERE nick_key = ?");
    q.addBindValue(*key);
    if (!Run(q) || !q.next())
        return kNo;
    const QString storedNick = q.value(0).toString();
    q.finish();
    // A fitted photo that is present but empty, as PhotoFitter leaves a refused upload, is passed
    // on unchanged. StoreFittedPhoto rejects it, so the reply is "no" without fitting the photo
    // again here.
    const std::optional<QByteArray> photo = fitted ? fitted : FitPhoto(FieldValue(parts, "photo"));
    return photo && StoreFittedPhoto(m_context.dataDir, storedNick, *photo) ? "ok" : kNo;
}

// This is the same guarded update as saveBalance, but it takes an amount of either sign and turns
// the nick into its key here. With a balance of 10 and an amount of -15, no row changes and the
// function returns false.
bool CreditQels(Storage& storage, const QByteArray& nick, qint64 amount) {
    QSqlQuery& q = storage.query(
        "UPDATE accounts SET balance = balance + ? WHERE nick_key = ? AND balance + ? >= 0");
    q.addBindValue(amount);
    q.addBindValue(NickKey(nick));
    q.addBindValue(amount);
    return storage.runDurable(q) && q.numRowsAffected() == 1;
}

} // namespace varko
