#pragma once
// Where the program keeps its data files: beside the program when it may write there (a portable
// copy), otherwise in the user's data folder, seeded with the club files installed beside it.

#include <QString>

namespace varko {

QString ChooseDataFolder(const QString& programFolder, const QString& userDataFolder);

} // namespace varko
