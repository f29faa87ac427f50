#pragma once
// Which names in a request may become a file of the data folder. Each is checked as one path
// segment, so no name can reach outside its folder.

#include <QString>

namespace varko {

// Letters, digits and . _ ~ -, beginning with a letter or digit, at most 128 characters: the
// names of the music, pictures, pages and libraries the server hands out.
bool IsPlainFileName(const QString& name);

// An account nick as a photo's file name: no separators, no control characters, not hidden,
// at most 64 characters; letters of any script are fine.
bool IsNickFileName(const QString& nick);

} // namespace varko
