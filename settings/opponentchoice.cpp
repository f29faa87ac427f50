/*
 * Stores the computer opponent choice as one lowercase word in its own small file in the program
 * folder. The text helpers convert between the enum and that word. Reading falls back to the
 * classic player on any doubt, and saving replaces the file's contents as a whole.
 */
#include "opponentchoice.h"

#include "savefile.h"

#include <QDir>
#include <QFile>

namespace varko {

namespace {

// Only this many bytes are ever examined, so a large or foreign file cannot cost more than a short
// read.
constexpr qint64 kMaxFileBytes = 64;

QString filePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QLatin1String(kOpponentFileName));
}

} // namespace

Opponent ReadOpponentText(const QByteArray& bytes) {
    // Only the first line counts, trimmed and lowercased, so "Master\r\nmore" reads as Master,
    // while an empty text reads as Classic.
    const QByteArray line = bytes.left(kMaxFileBytes).split('\n').value(0).trimmed().toLower();
    if (line == "expert")
        return Opponent::Expert;
    return line == "master" ? Opponent::Master : Opponent::Classic;
}

QByteArray WriteOpponentText(Opponent opponent) {
    switch (opponent) {
    case Opponent::Expert:
        return QByteArrayLiteral("expert\n");
    case Opponent::Master:
        return QByteArrayLiteral("master\n");
    case Opponent::Classic:
        break;
    }
    return QByteArrayLiteral("classic\n");
}

Opponent ReadOpponentFile(const QString& programFolder) {
    QFile file(filePath(programFolder));
    // An empty folder name is rejected even when opening would succeed, so a file relative to the
    // working directory is never read.
    if (programFolder.isEmpty() || !file.open(QIODevice::ReadOnly))
        return Opponent::Classic;
    return ReadOpponentText(file.read(kMaxFileBytes));
}

bool SaveOpponentFile(const QString& programFolder, Opponent opponent) {
    return !programFolder.isEmpty() &&
           ReplaceFileContents(filePath(programFolder), WriteOpponentText(opponent));
}

} // namespace varko
