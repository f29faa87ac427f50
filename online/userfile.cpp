/*
 * Reads and writes the remembered-account file as CRLF-ended lines of bytes, and turns its
 * enciphered password into clear text. ReadUserFile and SaveUserFile handle the disk, while
 * ReadUserFileText and WriteUserFileText hold the format, so what one writes the other reads back.
 */
#include "userfile.h"

#include "resourcefolder.h"
#include "servicecipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace varko {

namespace {
const QByteArray kTitle = "Qel User File";
// A user file is three short lines; anything much longer is not one.
constexpr qint64 kMaxUserFileBytes = 4096;
} // namespace

QString UserFilePath(const QString& programFolder) {
    return QDir(SharedFilesFolder(programFolder)).filePath(QLatin1String(kUserFileName));
}

QByteArray WriteUserFileText(const RememberedUser& user) {
    return kTitle + "\r\n" + user.nick + "\r\n" + user.pwc + "\r\n";
}

std::optional<RememberedUser> ReadUserFileText(const QByteArray& bytes) {
    if (bytes.size() > kMaxUserFileBytes)
        return std::nullopt;
    // Splitting on '\n' and dropping a trailing '\r' accepts both CRLF and LF line ends; lines
    // after the third are ignored.
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (lines.size() < 3 || lines[0] != kTitle || lines[1].isEmpty() || lines[2].isEmpty())
        return std::nullopt;
    return RememberedUser{lines[1], lines[2]};
}

std::optional<RememberedUser> ReadUserFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reading one byte past the limit lets ReadUserFileText tell an oversized file from one of
    // exactly 4096 bytes.
    return ReadUserFileText(file.read(kMaxUserFileBytes + 1));
}

bool SaveUserFile(const QString& path, const RememberedUser& user) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = WriteUserFileText(user);
    // The password is only scrambled: nobody but the owner may read the file, not even briefly.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(text) != text.size()) {
        // cancelWriting discards the temporary file, so the old user file stays as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> RememberedPassword(const QByteArray& pwc) {
    std::optional<QByteArray> pw = ServiceDecipher(pwc, kCipherKeyAccount);
    // An empty clear text counts as no password at all.
    if (!pw || pw->isEmpty())
        return std::nullopt;
    for (char& c : *pw)
        if (c == ' ' || c == '#' || c == '$')
            c = '-';
    return pw;
}

QByteArray EncipherPassword(const QByteArray& pw) {
    return ServiceEncipher(pw, kCipherKeyAccount);
}

} // namespace varko
