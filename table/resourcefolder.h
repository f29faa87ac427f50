#pragma once
// The folder of the program's own read-only files: the resource libraries, the help page and the
// club files a new player starts with. A portable copy keeps them beside the program; an
// installed copy (PREFIX/bin/varko) finds them in PREFIX/share/varko.

#include <QString>

namespace varko {

// For a program in programFolder: PREFIX/share/varko when programFolder is PREFIX/bin and the
// installed club file is there, else programFolder itself.
QString ResourceFolderFor(const QString& programFolder);

// The same for the running program.
QString ResourceFolder();

} // namespace varko
