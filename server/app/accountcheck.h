#pragma once
// The password check of every request that changes an account. Wrong passwords count against the
// address's sign-in limit, and an address that used it up is refused even with the right one.

#include "servicecontext.h"

#include <optional>

namespace varko {

// The account's key (the nick in lower case) when nick and password match an account.
std::optional<QString> Authenticate(ServiceContext& context, const QByteArray& nick,
                                    const QByteArray& password, const QString& peer);

// The same check without an address, for the tournament lobby's seats.
bool PasswordMatches(Storage& storage, const QByteArray& nick, const QByteArray& password);

QString NickKey(const QByteArray& nick);

} // namespace varko
