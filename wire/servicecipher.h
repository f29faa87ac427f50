#pragma once
// The reversible scrambling of stored service addresses and the remembered password. It hides
// them from a casual look at a file; it is not encryption.

#include <QByteArray>

#include <optional>

namespace varko {

// One key per group of values.
inline constexpr quint16 kCipherKeyAccount = 0x5A3C;    // account address, photos, password
inline constexpr quint16 kCipherKeyTournament = 0x71E2; // tournament address
inline constexpr quint16 kCipherKeyDirectory = 0x2B97;  // directory address
inline constexpr quint16 kCipherKeyNews = 0x4D18;       // news address

QByteArray ServiceEncipher(const QByteArray& plain, quint16 key);
// Nothing when the text is not one that ServiceEncipher can have written.
std::optional<QByteArray> ServiceDecipher(const QByteArray& text, quint16 key);

} // namespace varko
