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

// Where the libraries the player downloads go and are looked for besides the program's own
// files: an installed copy cannot write beside its own files, so for the running program's
// installed resource folder this is the user's data folder. Empty for any other folder, whose
// downloads go one folder up from it as they always have.
QString UserLibraryFolder(const QString& resourceFolder);

// Where the files the sister games share (the remembered account, the chat and news marks) lie
// for a data folder: one folder up, where games installed side by side find them, except for a
// data folder in the user's data folder, which keeps them itself: one folder up from there is
// every program's data folder.
QString SharedFilesFolder(const QString& dataFolder);

} // namespace varko
