/*
 * Checks ValidateField, which rates a whole field's text as 1 when invalid, or as 2 or 3. Here 2
 * appears for Cyrillic city or character text and 3 for valid Latin text. It also checks
 * KeyAccepted, which filters single typed characters for each field kind.
 */
#include "validatefield.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(ValidateField, Table) {
    const struct {
        const char16_t* text;
        FieldKind kind;
        int expected;
    } cases[] = {
        {u"", FieldKind::Nick, 1},
        {u"A", FieldKind::Nick, 1}, // one character is too short for every field
        {u"A", FieldKind::Character, 3},
        {u"Ж", FieldKind::Character, 2},
        {u"Ab", FieldKind::Nick, 3},
        {u"abcdefghijkl", FieldKind::Nick, 3},
        {u"abcdefghijklm", FieldKind::Nick, 1},
        {u"Иван", FieldKind::Nick, 1},
        {u"Москва", FieldKind::City, 2},
        {u"Ёлки-Палки", FieldKind::City, 2},
        {u"Москва ", FieldKind::City, 1}, // a space is not allowed: invalid wins
        {u"abcdefghijklmno", FieldKind::City, 3},
        {u"abcdefghijklmnop", FieldKind::City, 1},
        {u"abc", FieldKind::Password, 1},
        {u"abcd", FieldKind::Password, 3},
        {u"a(b)!,-._", FieldKind::Password, 3},
        {u"abcd#", FieldKind::Password, 1},
        {u"парольчик", FieldKind::Password, 1},
        {u"a@b.no", FieldKind::EMail, 3},
        {u"@ab.no", FieldKind::EMail, 1},
        {u"ab.no@", FieldKind::EMail, 1},
        {u"abno", FieldKind::EMail, 1},
        {u"я@b.no", FieldKind::EMail, 1},
        {u"a23456789012345678901234@6.890", FieldKind::EMail, 3},
        {u"a234567890123456789012345@7.901", FieldKind::EMail, 1},
    };
    // The bounds shown: a nick takes 2 to 12 Latin characters, a city 2 to 15, a password at least
    // 4 from letters and ( ) ! , - . _, and a character exactly one. An e-mail needs Latin text on
    // both sides of '@'; 30 characters pass and 31 fail.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + " kind " + std::to_string(int(c.kind)));
        EXPECT_EQ(ValidateField(text, c.kind), c.expected);
    }
}

TEST(ValidateField, TypingFilters) {
    const struct {
        QChar typed;
        bool nick, city, password, email;
    } cases[] = {
        {u'a', true, true, true, true},
        {QChar(0x0416), true, true, false, false}, // Ж: the nick's check comes on the whole text
        {u' ', false, false, false, false},
        {u'@', true, true, true, true},
        {u'#', false, false, false, false},
    };
    // Space and '#' are refused in every kind and '@' is accepted in every kind. Cyrillic passes
    // for the nick and city but not for the password or e-mail.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.typed).toStdString());
        EXPECT_EQ(KeyAccepted(c.typed, FieldKind::Nick), c.nick);
        EXPECT_EQ(KeyAccepted(c.typed, FieldKind::City), c.city);
        EXPECT_EQ(KeyAccepted(c.typed, FieldKind::Password), c.password);
        EXPECT_EQ(KeyAccepted(c.typed, FieldKind::EMail), c.email);
    }
}

} // namespace
} // namespace varko
