#pragma once
// Stored passwords: salted slow hashes (libsodium's Argon2id at its interactive limits), never
// the password itself.

#include <QByteArray>

namespace varko {

// False when libsodium cannot start; nothing else works then.
bool InitPasswords();
QByteArray HashPassword(const QByteArray& password);
bool VerifyPassword(const QByteArray& hash, const QByteArray& password);

} // namespace varko
