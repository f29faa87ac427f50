#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

int RemoveInterruptedWrites(const QString& folder, const QString& namePattern) {
    // The writer's temporary name is the target's name and six random letters or digits. A
    // suffix of one letter case only reads like a word ("Varko.ini.backup") and may be the
    // user's own copy: such a file stays, at the price of a rare leftover staying too.
    const QRegularExpression leftover(
        QStringLiteral("^(?:%1)\\.(?<suffix>[A-Za-z0-9]{6})$").arg(namePattern));
    const QRegularExpression word(QStringLiteral("^(?:[a-z]{6}|[A-Z]{6})$"));
    int removed = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = leftover.match(name);
        if (match.hasMatch() && !word.match(match.captured(u"suffix")).hasMatch() &&
            QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

} // namespace varko
