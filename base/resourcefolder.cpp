/*
 * Decides where the read-only resources lie, and whether downloads and shared files go to the
 * user's data folder instead of beside the program. ResourceFolder and UserLibraryFolder both
 * apply ResourceFolderFor to the running program's folder.
 */
#include "resourcefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace varko {

QString ResourceFolderFor(const QString& programFolder) {
    const QDir program(programFolder);
    if (program.dirName() == QLatin1String("bin")) {
        const QString installed =
            QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/varko")));
        // The club file is what every installation holds; a stray share/varko without it is not
        // taken for one.
        if (QFileInfo::exists(QDir(installed).filePath(QStringLiteral("Varko.clb"))))
            return installed;
    }
    return programFolder;
}

QString ResourceFolder() {
    return ResourceFolderFor(QCoreApplication::applicationDirPath());
}

QString UserLibraryFolder(const QString& resourceFolder) {
    // Without a running application there is no program folder to compare with, so no user folder
    // is given.
    if (!QCoreApplication::instance())
        return {};
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString installed = ResourceFolderFor(programFolder);
    // Empty for a portable copy, whose resources sit beside the program, and for any folder other
    // than the installed resource folder; the folders are compared as QDir objects, not as text.
    if (installed == programFolder || QDir(resourceFolder) != QDir(installed))
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SharedFilesFolder(const QString& dataFolder) {
    const QString folder = QFileInfo(dataFolder).absoluteFilePath();
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Both sides are cleaned and made absolute, so a trailing slash or a "x/.." step does not hide
    // that the data folder is the user's own.
    if (!user.isEmpty() &&
        QDir::cleanPath(QFileInfo(user).absoluteFilePath()) == QDir::cleanPath(folder))
        return folder;
    return QDir::cleanPath(folder + QStringLiteral("/.."));
}

} // namespace varko
