#include "datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varko {

QString ChooseDataFolder(const QString& programFolder, const QString& userDataFolder) {
    if (QFileInfo(programFolder).isWritable())
        return programFolder;
    PrepareDataFolder(userDataFolder, programFolder);
    return userDataFolder;
}

bool PrepareDataFolder(const QString& folder, const QString& programFolder) {
    if (!QDir().mkpath(folder))
        return false;
    for (const char* name : {"Varko.clb", "Varko.net"}) {
        const QString target = QDir(folder).filePath(QLatin1String(name));
        if (!QFileInfo::exists(target))
            QFile::copy(QDir(programFolder).filePath(QLatin1String(name)), target);
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
    return true;
}

} // namespace varko
