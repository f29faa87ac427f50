/*
 * Byte-level checks of request fields in code page 1251, one byte per character, so lengths are
 * byte counts. Plain-text fields use an allow-list of bytes; tokens and free text instead reject
 * control bytes and require that decoding from code page 1251 and encoding back gives the same
 * bytes.
 */
#include "fieldrules.h"

#include "cp1251.h"
#include "replyparsers.h"

namespace varko {

namespace {

bool IsCyrillicByte(unsigned char c) {
    return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

bool Representable(const QByteArray& text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || u == 0x98) // 0x98 is unassigned in the code page
            return false;
    }
    // Any byte that does not come back unchanged through Unicode fails the field.
    return ToCp1251(FromCp1251(text)) == text;
}

} // namespace

bool IsPlainText(const QByteArray& text, int minLength, int maxLength, bool cyrillic) {
    if (text.size() < minLength || text.size() > maxLength)
        return false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || QByteArrayView("!(),-.@_").contains(c);
        if (!plain && !(cyrillic && IsCyrillicByte(u)))
            return false;
    }
    return true;
}

bool IsNick(const QByteArray& text) {
    return IsPlainText(text, 2, 12, false);
}
bool IsPassword(const QByteArray& text) {
    return IsPlainText(text, 4, 12, false);
}
bool IsCity(const QByteArray& text) {
    return IsPlainText(text, 2, 15, true);
}

bool IsEmail(const QByteArray& text) {
    const qsizetype at = text.indexOf('@');
    // E.g. "a@b": the '@' at 1 is neither first nor last, so it passes; "@b" and "a@" fail.
    return IsPlainText(text, 2, 30, false) && at >= 1 && at < text.size() - 1;
}

bool IsToken(const QByteArray& text, int maxLength) {
    if (text.size() > maxLength)
        return false;
    for (const char c : text) {
        // Control bytes are left to Representable.
        if (c == ' ' || c == '$' || c == '*' || c == '~')
            return false;
    }
    return Representable(text);
}

bool IsFreeText(const QByteArray& text, int maxLength) {
    return text.size() <= maxLength && Representable(text);
}

std::optional<qint64> BoundedInteger(const QByteArray& text, qint64 minimum, qint64 maximum) {
    const auto value = ParseInteger(text);
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

} // namespace varko
