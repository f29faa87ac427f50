/*
 * Tests chat and news helpers: how typed chat text is encoded to be sent and turned back for
 * showing, the stamp format, and reading and writing the small chat and news state files,
 * including damaged ones. It also checks finding the news number after its marker, parsing the
 * advertisement list, and the passport and account field checks.
 */
#include "chatnews.h"
#include "validatefield.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(ChatNews, TextTravelsWithUnderscoresAndShowsWithSpaces) {
    // Letters and common punctuation survive encoding; spaces, quotes, ampersands and CJK
    // characters each become one underscore. Showing turns every underscore into a space, so a
    // typed "y_z" shows as "y z".
    const struct {
        const char16_t *typed, *sent, *shown;
    } cases[] = {
        {u"Hello world", u"Hello_world", u"Hello world"},
        {u"Привет, мир!", u"Привет,_мир!", u"Привет, мир!"},
        {u"say \"hi\" & go", u"say__hi____go", u"say  hi    go"},
        {u"a@b.c (x)-y_z", u"a@b.c_(x)-y_z", u"a@b.c (x)-y z"},
        {u"日本", u"__", u"  "},
    };
    for (const auto& c : cases) {
        const QString sent = EncodeChatText(QString::fromUtf16(c.typed));
        EXPECT_EQ(sent, QString::fromUtf16(c.sent));
        EXPECT_EQ(ShowChatText(sent), QString::fromUtf16(c.shown));
    }
    // The colon in the time becomes an underscore, and the three parts are joined with
    // underscores.
    EXPECT_EQ(ChatStamp("12:05", "13.12.2026", "Varko"), "12_05_13.12.2026_Varko");
}

TEST(ChatNews, StateFilesReadWhatTheyWroteAndSurviveGarbage) {
    // Each state must read back equal to what was written, including the default one.
    for (const ChatState& state :
         {ChatState{}, ChatState{42, true, false}, ChatState{7, false, true}})
        EXPECT_EQ(ReadChatStateText(WriteChatStateText(state)), state);
    // The default state writes 1 on its first line, while empty input reads as 0, so damaged input
    // does not fall back to the default state.
    EXPECT_EQ(WriteChatStateText({}), "1\r\n0\r\n0\r\n");
    const struct {
        QByteArray bytes;
        ChatState chat;
        qint64 news;
    } cases[] = {
        {"", {0, false, false}, 0},
        {"15\n1\n1", {15, true, true}, 15},
        {"x15\r\n1", {0, true, false}, 0},
        {"-3\n2\n", {0, false, false}, 0},
        {QByteArray("\0\xff\n\x01", 4), {0, false, false}, 0},
        {"99999999999999999999999\n", {0, false, false}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadChatStateText(c.bytes), c.chat) << c.bytes.toHex().toStdString();
        EXPECT_EQ(ReadNewsStateText(c.bytes), c.news) << c.bytes.toHex().toStdString();
    }
    EXPECT_EQ(ReadNewsStateText(WriteNewsStateText(1234)), 1234);
}

TEST(ChatNews, NewsNumberFollowsTheMarker) {
    // The number is read from the five digits after the first "QelNews": leading zeros are fine,
    // and three digits or a letter among them give 0.
    const std::pair<QByteArray, qint64> cases[] = {
        {"<p>QelNews00012</p>", 12},
        {"QelNews12345", 12345},
        {"QelNews123", 0},
        {"QelNews12a45", 0},
        {"no marker 00012", 0},
        {"", 0},
        {"x QelNews00003 QelNews00009", 3},
    };
    for (const auto& [doc, n] : cases)
        EXPECT_EQ(NewsNumber(doc), n) << doc.toStdString();
}

TEST(ChatNews, AdvListNeedsItsCountAndWholeEntries) {
    // The header gives the entry count as three digits. Each entry line holds I (picture), N
    // (caption) and L (link) fields, each ended by "##".
    const QByteArray two =
        "SecAdv0000=002\n"
        "SecAdv001I=http://h/a.png##SecAdv001N=Game A##SecAdv001L=http://h/a##\n"
        "SecAdv002I=http://h/b.png##SecAdv002N=Игра Б##SecAdv002L=http://h/b##\n";
    const auto read = ReadAdvList(two);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2);
    // The caption bytes are read as UTF-8.
    EXPECT_EQ(read->at(1).caption, QString::fromUtf8("Игра Б"));
    EXPECT_EQ(read->at(0).picture, "http://h/a.png");
    EXPECT_EQ(read->at(1).link, "http://h/b");
    // Rejected: empty input, a count not written as three decimal digits, and a count of one with
    // an entry lacking its L field.
    for (const QByteArray& bad :
         {QByteArray(""), QByteArray("SecAdv0000=2"), QByteArray("SecAdv0000=0x2"),
          QByteArray("SecAdv0000=001SecAdv001I=p##SecAdv001N=n##")})
        EXPECT_FALSE(ReadAdvList(bad)) << bad.toStdString();
    // A zero count with no entries is a valid, empty list.
    EXPECT_EQ(ReadAdvList("SecAdv0000=000")->size(), 0);
}

TEST(PassportCheck, NickMayHoldCyrillicLetters) {
    // The two checks return graded integers; in these cases they disagree only for the Cyrillic
    // nick, which PassportCheck grades 2 and ValidateField grades 1.
    const struct {
        const char16_t* text;
        FieldKind kind;
        int passport, account;
    } cases[] = {
        {u"Иван", FieldKind::Nick, 2, 1},
        {u"Ivan", FieldKind::Nick, 3, 3},
        {u"I", FieldKind::Nick, 1, 1},
        {u"Ivan Petrov", FieldKind::Nick, 1, 1},
        {u"abcdefghijklm", FieldKind::Nick, 1, 1},
        {u"Москва", FieldKind::City, 2, 2},
        {u"Ж", FieldKind::Character, 2, 2},
        {u"\"", FieldKind::Character, 1, 1},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(PassportCheck(text, c.kind), c.passport) << text.toStdString();
        EXPECT_EQ(ValidateField(text, c.kind), c.account) << text.toStdString();
    }
}

} // namespace
} // namespace varko
