#pragma once
// Where the program keeps the player's files: beside the program when it runs from a folder it
// may write to (a build, a portable copy), otherwise in the user's data folder, seeded with the
// club files from the folder of the program's own files.

#include <QString>

namespace varko {

// resourceFolder is where the program's own files are (ResourceFolderFor); it differs from
// programFolder only for an installed copy, whose player files never go beside the program even
// when that folder is writable (an installation into the user's own prefix).
QString ChooseDataFolder(const QString& programFolder, const QString& resourceFolder,
                         const QString& userDataFolder);
// Makes a data folder ready outside the program's own: created when missing and given the club
// files that lie with the program's own files. False when there is no such folder afterwards.
bool PrepareDataFolder(const QString& folder, const QString& resourceFolder);

} // namespace varko
