/*
 * Scrambles bytes by XOR with the high byte of a 16-bit key that NextKey advances from each
 * scrambled byte, then writes the result in radix 64 over a 64-character alphabet without padding.
 * Because the key follows the scrambled bytes, ServiceDecipher rebuilds the same key sequence
 * after decoding and reverses the XOR; the same starting key must be used in both directions.
 */
#include "servicecipher.h"

namespace varko {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

quint16 NextKey(quint8 enciphered, quint16 key) {
    return quint16((enciphered + key) * 6703u + 38642u);
}

int AlphabetIndex(char c) {
    for (int i = 0; i < 64; ++i) {
        if (kAlphabet[i] == c)
            return i;
    }
    return -1;
}

} // namespace

QByteArray ServiceEncipher(const QByteArray& plain, quint16 key) {
    QByteArray bytes;
    bytes.reserve(plain.size());
    for (const char b : plain) {
        // The next key is fed the scrambled byte c, which the decipherer also has, rather than the
        // plain byte.
        const auto c = quint8(quint8(b) ^ (key >> 8));
        bytes += char(c);
        key = NextKey(c, key);
    }
    // Radix 64: three bytes become four characters, a last group of one or two bytes two or three.
    QByteArray text;
    for (qsizetype i = 0; i < bytes.size(); i += 3) {
        const qsizetype n = std::min<qsizetype>(3, bytes.size() - i);
        quint32 group = 0;
        for (qsizetype j = 0; j < 3; ++j)
            group = (group << 8) | (j < n ? quint8(bytes[i + j]) : 0u);
        for (qsizetype j = 0; j <= n; ++j)
            text += kAlphabet[(group >> (18 - 6 * j)) & 63];
    }
    return text;
}

std::optional<QByteArray> ServiceDecipher(const QByteArray& text, quint16 key) {
    // A length of 4k + 1 cannot come from ServiceEncipher, whose last group is two to four
    // characters; a single leftover character carries no whole byte.
    if (text.size() % 4 == 1)
        return std::nullopt;
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); i += 4) {
        const qsizetype n = std::min<qsizetype>(4, text.size() - i);
        quint32 group = 0;
        for (qsizetype j = 0; j < 4; ++j) {
            const int index = j < n ? AlphabetIndex(text[i + j]) : 0;
            if (index < 0)
                return std::nullopt;
            group = (group << 6) | quint32(index);
        }
        for (qsizetype j = 0; j < n - 1; ++j)
            bytes += char((group >> (16 - 8 * j)) & 255);
    }
    QByteArray plain;
    plain.reserve(bytes.size());
    for (const char b : bytes) {
        const auto c = quint8(b);
        plain += char(c ^ (key >> 8));
        key = NextKey(c, key);
    }
    return plain;
}

} // namespace varko
