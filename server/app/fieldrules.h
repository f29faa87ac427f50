#pragma once
// What the server accepts in a request field. Values end up as space-separated tokens of replies,
// so a token never holds a space or a reply separator, and every text must survive the trip
// through the database's Unicode text and back to code page 1251.

#include <QByteArray>

#include <optional>

namespace varko {

// Latin letters, digits and ! ( ) , - . @ _, plus the Cyrillic letters when `cyrillic`.
bool IsPlainText(const QByteArray& text, int minLength, int maxLength, bool cyrillic);

// Nicks 2..12 plain characters, passwords 4..12, cities 2..15 (Cyrillic allowed), e-mail up to 30
// with an '@' that is neither first nor last.
bool IsNick(const QByteArray& text);
bool IsPassword(const QByteArray& text);
bool IsCity(const QByteArray& text);
bool IsEmail(const QByteArray& text);

// Up to maxLength characters with no space, control character or reply separator ('$', '*',
// '~'), that code page 1251 can represent.
bool IsToken(const QByteArray& text, int maxLength);

// Free text (the profile): up to maxLength characters, no control characters, representable.
bool IsFreeText(const QByteArray& text, int maxLength);

// A decimal integer within [minimum, maximum].
std::optional<qint64> BoundedInteger(const QByteArray& text, qint64 minimum, qint64 maximum);

} // namespace varko
