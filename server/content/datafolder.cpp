#include "content.h"

#include "contentlogging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace varko {

namespace {

bool copyFile(const QString& from, const QString& to, QString* error) {
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot copy %1 to %2").arg(from, to);
        return false;
    }
    char buffer[64 * 1024];
    for (qint64 n; (n = source.read(buffer, sizeof buffer)) > 0;) {
        if (target.write(buffer, n) != n)
            break;
    }
    if (source.error() != QFileDevice::NoError || !target.commit()) {
        *error = QStringLiteral("cannot copy %1 to %2: %3")
                     .arg(from, to,
                          source.error() != QFileDevice::NoError ? source.errorString()
                                                                 : target.errorString());
        return false;
    }
    return true;
}

} // namespace

bool EnsureDataFolder(const QString& dataDir, const QString& defaultsDir, QString* error) {
    QString ignored;
    QString& reason = error ? *error : ignored;
    const QDir defaults(defaultsDir);
    if (defaultsDir.isEmpty() || !defaults.exists()) {
        reason = QStringLiteral("the default data folder %1 does not exist").arg(defaultsDir);
        return false;
    }
    const QDir data(dataDir);
    // Photos arrive at run time, so their folder is made even though no default fills it.
    if (!data.mkpath(QStringLiteral("avatars"))) {
        reason = QStringLiteral("cannot create the data folder %1").arg(dataDir);
        return false;
    }
    int added = 0;
    QDirIterator files(defaultsDir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString relative = defaults.relativeFilePath(from);
        const QString to = data.filePath(relative);
        const QFileInfo target(to);
        if (target.isFile())
            continue;
        if (target.exists()) {
            reason = QStringLiteral("%1 is in the way of a default file").arg(to);
            return false;
        }
        if (!data.mkpath(QFileInfo(relative).path())) {
            reason = QStringLiteral("cannot create the folder of %1").arg(to);
            return false;
        }
        if (!copyFile(from, to, &reason))
            return false;
        ++added;
    }
    if (added > 0)
        qCInfo(lcContent) << "added" << added << "missing files to" << dataDir << "from"
                          << defaultsDir;
    return true;
}

} // namespace varko
