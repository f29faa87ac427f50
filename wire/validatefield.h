#pragma once
// Checks of the account form's fields, as the player types them and before they are sent.

#include <QString>

namespace varko {

enum class FieldKind { Character = 0, Nick = 1, City = 2, Password = 3, EMail = 4 };

enum FieldCheck { kFieldInvalid = 1, kFieldCyrillic = 2, kFieldValid = 3 };

// 1 invalid, 2 valid but holding Cyrillic letters (only a city or a single character may), 3
// valid.
int ValidateField(const QString& text, FieldKind kind);

// The passport's check of a nick or city: as ValidateField, but a nick may hold Cyrillic letters.
int PassportCheck(const QString& text, FieldKind kind);

// Whether a typed character may enter the field: the nick and city refuse what is invalid, the
// password and e-mail also Cyrillic letters.
bool KeyAccepted(QChar typed, FieldKind field);

} // namespace varko
