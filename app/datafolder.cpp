/*
 * Chooses the folder for the player's files. It is the program folder when that is also the
 * resource folder and writable; otherwise it is a user folder, created and seeded with copies of
 * the club files.
 */
#include "datafolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varko {

QString ChooseDataFolder(const QString& programFolder, const QString& resourceFolder,
                         const QString& userDataFolder) {
    const bool installed = QDir(resourceFolder) != QDir(programFolder);
    if (!installed && QFileInfo(programFolder).isWritable())
        return programFolder;
    PrepareDataFolder(userDataFolder, resourceFolder);
    return userDataFolder;
}

bool PrepareDataFolder(const QString& folder, const QString& resourceFolder) {
    if (!QDir().mkpath(folder))
        return false;
    for (const char* name : {"Varko.clb", "Varko.net"}) {
        const QString target = QDir(folder).filePath(QLatin1String(name));
        if (!QFileInfo::exists(target))
            QFile::copy(QDir(resourceFolder).filePath(QLatin1String(name)), target);
        // A copy keeps the source file's permissions, which may forbid writing, so the owner's
        // write bit is added even to files that were already there.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
    return true;
}

} // namespace varko
