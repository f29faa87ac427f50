/*
 * Checks a nick and password against the stored hash, under the sign-in rate limiter. A wrong
 * password is recorded as a failure and a right one clears the record. Authenticate reduces the
 * result to the account key, or nothing.
 */
#include "accountcheck.h"

#include "fieldrules.h"
#include "passwords.h"

#include <QVariant>

namespace varko {

namespace {

// Nothing when the database could not be read: that is nobody's wrong password.
std::optional<Verdict> PasswordMatches(Storage& storage, const QByteArray& nick,
                                       const QByteArray& password) {
    // A malformed nick or password is a mismatch, so it is recorded as a failed try like a wrong
    // password.
    if (!IsNick(nick) || !IsPassword(password))
        return Verdict::Mismatch;
    QSqlQuery& q = storage.query("SELECT pwhash FROM accounts WHERE nick_key = ?");
    q.addBindValue(NickKey(nick));
    if (!Run(q))
        return std::nullopt;
    if (!q.next())
        return Verdict::Mismatch;
    const QByteArray hash = q.value(0).toString().toLatin1();
    // The hash is copied out first; finish then releases the shared query before the verification.
    q.finish();
    return VerifyPassword(hash, password);
}

} // namespace

QString NickKey(const QByteArray& nick) {
    return DbText(nick).toLower();
}

PasswordCheck CheckPassword(ServiceContext& context, const QByteArray& nick,
                            const QByteArray& password, const QString& peer) {
    // When the nick is invalid, the limiter is asked with an empty account, so only the peer's
    // record can limit the try.
    const QString account = IsNick(nick) ? NickKey(nick) : QString();
    RateLimiter& limits = context.signInLimiter;
    if (!limits.mayTryPassword(account, peer, NowMs()))
        return PasswordCheck::Limited;
    const auto verdict = PasswordMatches(context.storage, nick, password);
    if (!verdict)
        return PasswordCheck::Unreadable;
    // Later neither clears nor adds to the failure count.
    switch (*verdict) {
    case Verdict::Match:
        limits.passwordRight(account, peer);
        return PasswordCheck::Right;
    case Verdict::Later:
        return PasswordCheck::Later;
    case Verdict::Mismatch:
        break;
    }
    limits.passwordFailed(account, peer, NowMs());
    return PasswordCheck::Wrong;
}

std::optional<QString> Authenticate(ServiceContext& context, const QByteArray& nick,
                                    const QByteArray& password, const QString& peer) {
    // Limited, Later, Unreadable and Wrong all give no key, the same as a wrong password.
    if (CheckPassword(context, nick, password, peer) != PasswordCheck::Right)
        return std::nullopt;
    return NickKey(nick);
}

} // namespace varko
