#pragma once
// The options file: 35 lines in code page 1251, several settings packed as single characters.

#include "options.h"

#include <QByteArray>

namespace varko {

// Every setting starts at its default; an unreadable text changes nothing, and a malformed line
// stops the reading there, leaving the later settings at their defaults. A value outside its
// range, and a text with control characters, keeps that setting's default.
Options ReadOptions(const QByteArray& bytes);
// Whether the bytes can be an options file at all: 35 lines or more, no NUL byte or byte-order
// mark (another encoding), not larger than any options file.
bool IsReadableOptionsText(const QByteArray& bytes);
QByteArray WriteOptions(const Options& options);

enum class OptionsFileState { Missing, Read, Unreadable };
struct OptionsRead {
    Options options;
    OptionsFileState state = OptionsFileState::Missing;
};
// The file in the program's folder: opened a second time when the first attempt fails. A
// missing file leaves every default; so does one that cannot be opened or read, which is then
// Unreadable, so that the caller keeps it aside rather than overwrite it.
OptionsRead ReadOptionsFile(const QString& path);
// Through a temporary file, with one retry; false when both failed (show the file error).
bool WriteOptionsFile(const QString& path, const Options& options);

// A country code "c-nnn" whose continent digit and number lie within the known lists.
bool IsValidCountryCode(const QString& code);

} // namespace varko
