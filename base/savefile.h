#pragma once
// Rewriting a file so that a crash or a full disk mid-write never leaves it half written: the new
// text goes to a temporary file in the same folder, which then replaces the old one.

#include <QByteArray>
#include <QString>

namespace varko {

// Writes the whole text, trying once more after a failure. False when both attempts failed; the
// old file is then unchanged.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes);

// Renames a file whose text is about to be given up (a damaged record replaced by a new one) to
// "<name>.damaged", "<name>.damaged2", ..., so that nothing the user had is deleted. Returns the
// new path, or an empty text when the file is missing or could not be renamed.
QString KeepAside(const QString& path);

// Removes what a rewrite interrupted between writing and renaming leaves in the folder: the
// temporary copy "<name>.XXXXXX" (six letters or digits) of a file whose whole name matches
// namePattern (a regular expression). Nothing else is touched. Returns how many were removed.
int RemoveInterruptedWrites(const QString& folder, const QString& namePattern);

} // namespace varko
