#pragma once
// The texts of the chat and the news as they travel and as they are kept: the chat's character
// set, the two small state files shared by the sister games, the news page's number and the list
// document of the other games. Plain functions over bytes.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace varko {

inline constexpr qint64 kChatGameId = 100;
inline constexpr int kChatMessageLength = 80;
// The sender's program as the chat shows it.
inline constexpr char kChatVersion[] = "5.7f";

// Every character that may not travel (anything but Latin and Cyrillic letters, digits and
// ! ( ) , - . @ _) becomes '_', so a space travels as '_'.
QString EncodeChatText(const QString& text);
// As shown: every '_' is a space again.
QString ShowChatText(const QString& text);
// R09 of a message: time, date and game name joined by '_', ready to send.
QString ChatStamp(const QString& time, const QString& date, const QString& gameName);

// "QelChatQel.ini": the newest message seen, "Last message at the bottom", "Open this window when
// a new message".
struct ChatState {
    qint64 seen = 1;
    bool lastAtBottom = false;
    bool openOnNew = false;
    bool operator==(const ChatState&) const = default;
};
inline constexpr char kChatStateFileName[] = "QelChatQel.ini";
inline constexpr char kNewsStateFileName[] = "QelNewsQel.ini";

QByteArray WriteChatStateText(const ChatState& state);
// A number that does not read counts as 0 (nothing seen), a flag that does not read as off.
ChatState ReadChatStateText(const QByteArray& bytes);
QByteArray WriteNewsStateText(qint64 seen);
// 0 when the first line is not a number.
qint64 ReadNewsStateText(const QByteArray& bytes);

// The number of the newest news item: the five characters after "QelNews", 0 when the marker is
// missing or they are not a number.
qint64 NewsNumber(const QByteArray& document);

// One entry of the list of the other games.
struct AdvEntry {
    QString picture, caption, link;
};
// "SecAdv0000=" and a three-digit count N, then for every entry k = "001".."N" its picture,
// caption and link ("SecAdv" + k + "I=", "N=", "L=", each value up to "##"). Nothing when the
// count is missing or not three digits, or an entry is incomplete.
std::optional<QList<AdvEntry>> ReadAdvList(const QByteArray& document);

} // namespace varko
