#include "accountcheck.h"

#include "fieldrules.h"
#include "passwords.h"

#include <QVariant>

namespace varko {

QString NickKey(const QByteArray& nick) {
    return DbText(nick).toLower();
}

bool PasswordMatches(Storage& storage, const QByteArray& nick, const QByteArray& password) {
    if (!IsNick(nick) || !IsPassword(password))
        return false;
    QSqlQuery& q = storage.query("SELECT pwhash FROM accounts WHERE nick_key = ?");
    q.addBindValue(NickKey(nick));
    if (!Run(q) || !q.next())
        return false;
    const QByteArray hash = q.value(0).toString().toLatin1();
    q.finish();
    return VerifyPassword(hash, password);
}

std::optional<QString> Authenticate(ServiceContext& context, const QByteArray& nick,
                                    const QByteArray& password, const QString& peer) {
    if (context.signInLimiter.exhausted(peer, NowMs()))
        return std::nullopt;
    if (!PasswordMatches(context.storage, nick, password)) {
        context.signInLimiter.allow(peer, NowMs());
        return std::nullopt;
    }
    return NickKey(nick);
}

} // namespace varko
