#pragma once
// The one codec between the program's files and wire messages (code page 1251) and QString.

#include <QByteArray>
#include <QString>

namespace varko {

QString FromCp1251(const QByteArray& bytes);
// Characters the code page lacks become '?', so every character takes exactly one byte and
// fixed-width fields keep their width.
QByteArray ToCp1251(const QString& text);

} // namespace varko
