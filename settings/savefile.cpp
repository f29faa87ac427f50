/*
 * Writes a file's whole contents through QSaveFile, which replaces the old file only when commit
 * succeeds, and tries the write a second time if the first fails. It also moves a damaged file
 * aside under the first free name of path.damaged, path.damaged2 and so on, up to 999.
 */
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace varko {

namespace {
bool writeOnce(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
} // namespace

bool ReplaceFileContents(const QString& path, const QByteArray& bytes) {
    return writeOnce(path, bytes) || writeOnce(path, bytes);
}

QString KeepAside(const QString& path) {
    if (!QFileInfo::exists(path))
        return {};
    for (int n = 1; n < 1000; ++n) {
        const QString aside =
            path + QStringLiteral(".damaged") + (n == 1 ? QString() : QString::number(n));
        if (QFileInfo::exists(aside))
            continue;
        return QFile::rename(path, aside) ? aside : QString();
    }
    return {};
}

} // namespace varko
