#pragma once
// The options file: 35 lines in code page 1251, several settings packed as single characters.

#include "options.h"

#include <QByteArray>

namespace varko {

// Every setting starts at its default; a file of fewer than 35 lines changes nothing, and a
// malformed line stops the reading there, leaving the later settings at their defaults.
Options ReadOptions(const QByteArray& bytes);
QByteArray WriteOptions(const Options& options);

// The file in the program's folder: opened a second time when the first attempt fails; a file
// that cannot be opened leaves every default.
Options ReadOptionsFile(const QString& path);
// Through a temporary file, with one retry; false when both failed (show the file error).
bool WriteOptionsFile(const QString& path, const Options& options);

// A country code "c-nnn" whose continent digit and number lie within the known lists.
bool IsValidCountryCode(const QString& code);

} // namespace varko
