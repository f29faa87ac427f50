#include "opponentchoice.h"

#include "savefile.h"

#include <QDir>
#include <QFile>

namespace varko {

namespace {

constexpr qint64 kMaxFileBytes = 64;

QString filePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QLatin1String(kOpponentFileName));
}

} // namespace

Opponent ReadOpponentText(const QByteArray& bytes) {
    const QByteArray line = bytes.left(kMaxFileBytes).split('\n').value(0).trimmed().toLower();
    return line == "expert" ? Opponent::Expert : Opponent::Classic;
}

QByteArray WriteOpponentText(Opponent opponent) {
    return opponent == Opponent::Expert ? QByteArrayLiteral("expert\n")
                                        : QByteArrayLiteral("classic\n");
}

Opponent ReadOpponentFile(const QString& programFolder) {
    QFile file(filePath(programFolder));
    if (programFolder.isEmpty() || !file.open(QIODevice::ReadOnly))
        return Opponent::Classic;
    return ReadOpponentText(file.read(kMaxFileBytes));
}

bool SaveOpponentFile(const QString& programFolder, Opponent opponent) {
    return !programFolder.isEmpty() &&
           ReplaceFileContents(filePath(programFolder), WriteOpponentText(opponent));
}

} // namespace varko
