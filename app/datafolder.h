#pragma once
// Where the program keeps its data files: beside the program when it may write there (a portable
// copy), otherwise in the user's data folder, seeded with the club files installed beside it.

#include <QString>

namespace varko {

QString ChooseDataFolder(const QString& programFolder, const QString& userDataFolder);
// Makes a data folder ready outside the program's own: created when missing and given the club
// files installed beside the program. False when there is no such folder afterwards.
bool PrepareDataFolder(const QString& folder, const QString& programFolder);

} // namespace varko
