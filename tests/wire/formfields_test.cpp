/*
 * Tests form bodies built from ordered name/value pairs. Two builders (text form and form list)
 * are both read back by one parser, and the multipart builder is paired with a parser keyed by the
 * boundary. A random mutation run then feeds garbage to both parsers. Field order, empty values
 * and every byte must survive a round trip.
 */
#include "formfields.h"

#include <gtest/gtest.h>

#include <random>

namespace varko {
namespace {

// "Про & Co = 100% + more", in code page 1251.
const QByteArray kAwkward = "\xCF\xF0\xEE & Co = 100% + more";

TEST(FormFields, BothStylesCarryEveryByteBack) {
    // Includes bytes outside ASCII, the form's own &, =, % and +, an empty value and '#' and '*',
    // so both builders must escape what would break the form.
    const FormFields fields{{"nick", "Player1"}, {"about", kAwkward}, {"empty", ""}, {"R10", "#*"}};
    for (const QByteArray& body : {BuildTextForm(fields), BuildFormList(fields)})
        EXPECT_EQ(ParseFormBody(body), fields) << body.constData();
}

TEST(FormFields, BodyShapes) {
    const FormFields fields{{"nick", "a b+c"}, {"label0", "0"}};
    // Text form: only the four characters that would break the form are escaped.
    EXPECT_EQ(BuildTextForm(fields), "nick=a b%2Bc&label0=0");
    // Form list: an empty line between fields, every line percent-encoded, never '+' for space.
    EXPECT_EQ(BuildFormList(fields), "nick=a%20b%2Bc&&label0=0");
    // An explicit empty line (a request may send one) stays an empty pair.
    EXPECT_EQ(BuildFormList({{"top10s83", "0"}, {"", ""}, {"nick", "z"}}), "top10s83=0&&&&nick=z");
}

TEST(FormFields, ParserKeepsPlusAndBrokenEscapes) {
    const struct {
        const char* body;
        FormFields fields;
    } cases[] = {
        {"a=1+2", {{"a", "1+2"}}},
        {"a=%", {{"a", "%"}}},
        {"a=%4", {{"a", "%4"}}},
        {"a=%zz%41", {{"a", "%zzA"}}},
        {"&&a&=x&b=c=d", {{"a", ""}, {"", "x"}, {"b", "c=d"}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFormBody(c.body), c.fields) << c.body;
}

TEST(FormFields, MultipartRoundTripAndRejects) {
    // The length is given so the embedded NUL is kept; the CRLFs and the fake boundary line test
    // that the parser splits only on the real boundary.
    QByteArray jpeg("\xFF\xD8\xFF\xE0\r\n--not-the-boundary\r\n\0\x01", 24);
    const FormFields parts{{"nick", "Player1"}, {"pw", "secret"}, {"photo", jpeg}};
    const QByteArray boundary = "varko-7f3a9c";
    EXPECT_EQ(ParseMultipart(MultipartContentType(boundary), BuildMultipart(parts, boundary)),
              parts);
    const QByteArray body = BuildMultipart(parts, boundary);
    // Rejected with an empty result: a content type without a boundary, a type that is not
    // multipart, and a body cut 20 bytes short.
    EXPECT_TRUE(ParseMultipart("multipart/form-data", body).isEmpty());
    EXPECT_TRUE(ParseMultipart("text/plain; boundary=" + boundary, body).isEmpty());
    EXPECT_TRUE(
        ParseMultipart(MultipartContentType(boundary), body.left(body.size() - 20)).isEmpty());
}

TEST(FormFields, ParsersSurviveRandomBytes) {
    // The fixed seed makes every run mutate the same way, so a crash can be replayed.
    std::mt19937 random(7);
    const QByteArray sample = BuildMultipart({{"nick", "x"}, {"photo", "y"}}, "b");
    for (int round = 0; round < 3000; ++round) {
        // Odd rounds mutate a valid multipart body and even rounds start from nothing.
        QByteArray bytes = round % 2 ? sample : QByteArray();
        const int n = int(random() % 64);
        for (int i = 0; i < n; ++i) {
            // Characters are drawn from form and multipart syntax. An existing byte is replaced by
            // one (or by a fully random byte a third of the time), or else the character is
            // inserted.
            const char c = "%&=+-\r\nb\"; "[random() % 11];
            if (!bytes.isEmpty() && random() % 2)
                bytes[random() % bytes.size()] = random() % 3 ? c : char(random());
            else
                bytes.insert(random() % (bytes.size() + 1), c);
        }
        ParseFormBody(bytes);
        ParseMultipart("multipart/form-data; boundary=b", bytes);
    }
    // The test passes if neither parser crashed or tripped a check on any round.
    SUCCEED();
}

} // namespace
} // namespace varko
