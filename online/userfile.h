#pragma once
// The remembered account "QelUser.qel", shared by the sister games installed side by side: three
// lines, the file's title, the nick and the enciphered password.

#include <QByteArray>
#include <QString>

#include <optional>

namespace varko {

inline constexpr char kUserFileName[] = "QelUser.qel";

struct RememberedUser {
    QByteArray nick;
    QByteArray pwc; // the password enciphered
};

// The file lives with the files the sister games share (SharedFilesFolder).
QString UserFilePath(const QString& programFolder);

QByteArray WriteUserFileText(const RememberedUser& user);
// Nothing unless the first line is the title and a nick and password follow.
std::optional<RememberedUser> ReadUserFileText(const QByteArray& bytes);

std::optional<RememberedUser> ReadUserFile(const QString& path);
// Through a temporary file renamed over the old one; readable by its owner only.
bool SaveUserFile(const QString& path, const RememberedUser& user);

// The password of the user file in clear, with the characters that would break a reply or a
// field (space, '#', '$') replaced by '-'. Nothing when the text was not written by the cipher.
std::optional<QByteArray> RememberedPassword(const QByteArray& pwc);
QByteArray EncipherPassword(const QByteArray& pw);

} // namespace varko
