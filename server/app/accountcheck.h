#pragma once
// The password check of every request that changes an account or takes a seat. Wrong passwords
// count against the limits of the address and the account; a right one never does.

#include "servicecontext.h"

#include <optional>

namespace varko {

enum class PasswordCheck {
    Right,
    Wrong,
    Limited,    // not checked: too many failures from this address or on this account
    Later,      // the slow hash runs elsewhere first (see PasswordWork)
    Unreadable, // the database did not answer
};

PasswordCheck CheckPassword(ServiceContext& context, const QByteArray& nick,
                            const QByteArray& password, const QString& peer);

// The account's key (the nick in lower case) when nick and password match an account.
std::optional<QString> Authenticate(ServiceContext& context, const QByteArray& nick,
                                    const QByteArray& password, const QString& peer);

QString NickKey(const QByteArray& nick);

} // namespace varko
