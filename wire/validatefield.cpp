/*
 * Checks account form text by a length limit for each kind, by the characters allowed, and for an
 * e-mail by where its '@' stands. The result is 1, 2 or 3. ValidateField and PassportCheck differ
 * only in whether a nick may hold Cyrillic letters. KeyAccepted runs a single typed character
 * through the Character kind.
 */
#include "validatefield.h"

namespace varko {

namespace {

// The Cyrillic letters of code page 1251: А..я, Ё and ё.
bool IsCyrillic(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451;
}

bool IsAllowedOther(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
           QStringView(u"!(),-.@_").contains(c);
}

int Check(const QString& text, FieldKind kind, bool cyrillicNick) {
    const qsizetype n = text.size();
    if (n == 0)
        return kFieldInvalid;
    // Character is the only kind allowed a single character. A password needs 4 to 12 characters.
    if ((kind == FieldKind::Nick && n > 12) || (kind == FieldKind::City && n > 15) ||
        (kind == FieldKind::Password && (n > 12 || n < 4)) ||
        (kind == FieldKind::EMail && n > 30) || (kind != FieldKind::Character && n == 1))
        return kFieldInvalid;
    int result = kFieldValid;
    // Any character outside the allowed sets fails at once. A Cyrillic letter only marks the
    // result, and the scan goes on, so the city "Киев1" gives 2.
    for (const QChar c : text) {
        if (IsCyrillic(c))
            result = kFieldCyrillic;
        else if (!IsAllowedOther(c))
            return kFieldInvalid;
    }
    if (result == kFieldCyrillic && ((kind == FieldKind::Nick && !cyrillicNick) ||
                                     kind == FieldKind::Password || kind == FieldKind::EMail))
        return kFieldInvalid;
    if (kind == FieldKind::EMail) {
        const qsizetype at = text.indexOf(u'@');
        // Only the first '@' is checked, and it must be neither first nor last. "a@b" passes,
        // while "@ab" and "ab@" fail.
        if (at < 1 || at == n - 1)
            return kFieldInvalid;
    }
    return result;
}

} // namespace

int ValidateField(const QString& text, FieldKind kind) {
    return Check(text, kind, false);
}

int PassportCheck(const QString& text, FieldKind kind) {
    return Check(text, kind, true);
}

bool KeyAccepted(QChar typed, FieldKind field) {
    const int check = ValidateField(QString(typed), FieldKind::Character);
    if (field == FieldKind::Password || field == FieldKind::EMail)
        return check == kFieldValid;
    return check != kFieldInvalid;
}

} // namespace varko
