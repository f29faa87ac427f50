/*
 * Checks that ServiceEncipher and ServiceDecipher round-trip short texts, every byte value and a
 * sample address under one key. It also checks that the output never holds '#', that longer texts
 * do not come back under the other key, and that deciphering rejects input that enciphering cannot
 * produce.
 */
#include "servicecipher.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(ServiceCipher, RoundTripsEveryLengthAndByte) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    for (int n = 0; n <= 7; ++n) {
        for (const QByteArray& text : {all.left(n), all, QByteArray("http://127.0.0.1:8470/acc")}) {
            const QByteArray enciphered = ServiceEncipher(text, kCipherKeyAccount);
            EXPECT_FALSE(enciphered.contains('#')); // safe inside the directory document
            EXPECT_EQ(ServiceDecipher(enciphered, kCipherKeyAccount), text);
            if (text.size() > 1) {
                // Only texts longer than one byte are required to differ when read with the other
                // key.
                EXPECT_NE(ServiceDecipher(enciphered, kCipherKeyNews), text);
            }
        }
    }
}

TEST(ServiceCipher, RejectsWhatItCannotHaveWritten) {
    for (const char* text : {"A", "AB#C", "ABCDE", "AB CD"})
        EXPECT_FALSE(ServiceDecipher(text, kCipherKeyAccount)) << text;
}

} // namespace
} // namespace varko
