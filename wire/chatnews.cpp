/*
 * Converts chat text to and from its travelling form and writes the two state files as CR LF
 * separated lines. It also pulls the news number and the other-games list out of downloaded
 * documents. The readers are lenient: a missing line or unreadable number becomes 0 or off.
 * ReadAdvList is strict: it gives nothing at all when any part is malformed.
 */
#include "chatnews.h"

#include "validatefield.h"

#include <algorithm>

namespace varko {

QString EncodeChatText(const QString& text) {
    QString out = text;
    // Each character is checked alone and replaced in place, so the length never changes; "hi
    // there" becomes "hi_there".
    for (QChar& c : out)
        if (ValidateField(QString(c), FieldKind::Character) == kFieldInvalid)
            c = u'_';
    return out;
}

QString ShowChatText(const QString& text) {
    QString out = text;
    // This is not an exact inverse: an '_' the sender typed also shows as a space.
    return out.replace(u'_', u' ');
}

QString ChatStamp(const QString& time, const QString& date, const QString& gameName) {
    // The stamp is encoded as one text, so spaces inside any part also become '_'.
    return EncodeChatText(time + u'_' + date + u'_' + gameName);
}

namespace {

QList<QByteArray> Lines(const QByteArray& bytes) {
    // Splitting on LF and trimming each line drops the CR of the CR LF endings that the writers
    // use.
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        line = line.trimmed();
    return lines;
}

qint64 NumberOr0(const QByteArray& text) {
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    // Negative numbers and text that does not parse both give 0.
    return ok && n >= 0 ? n : 0;
}

} // namespace

QByteArray WriteChatStateText(const ChatState& state) {
    return QByteArray::number(state.seen) + "\r\n" + (state.lastAtBottom ? "1" : "0") + "\r\n" +
           (state.openOnNew ? "1" : "0") + "\r\n";
}

ChatState ReadChatStateText(const QByteArray& bytes) {
    const QList<QByteArray> lines = Lines(bytes);
    ChatState state;
    // QList::value gives an empty array for a missing line, so an empty file reads as seen 0 with
    // both flags off.
    state.seen = NumberOr0(lines.value(0));
    state.lastAtBottom = lines.value(1) == "1";
    state.openOnNew = lines.value(2) == "1";
    return state;
}

QByteArray WriteNewsStateText(qint64 seen) {
    return QByteArray::number(seen) + "\r\n";
}

qint64 ReadNewsStateText(const QByteArray& bytes) {
    return NumberOr0(Lines(bytes).value(0));
}

qint64 NewsNumber(const QByteArray& document) {
    static const QByteArray marker = "QelNews";
    const qsizetype at = document.indexOf(marker);
    if (at < 0)
        return 0;
    // Exactly five characters must follow the marker. "QelNews00042" gives 42, while "QelNews42"
    // at the document's end gives 0.
    const QByteArray digits = document.mid(at + marker.size(), 5);
    if (digits.size() != 5)
        return 0;
    for (char c : digits)
        if (c < '0' || c > '9')
            return 0;
    return digits.toLongLong();
}

namespace {

// The value after `key`, up to "##"; nothing when the key or the end is missing.
std::optional<QString> AdvValue(const QByteArray& document, const QByteArray& key) {
    const qsizetype at = document.indexOf(key);
    if (at < 0)
        return std::nullopt;
    const qsizetype from = at + key.size();
    const qsizetype end = document.indexOf("##", from);
    if (end < 0)
        return std::nullopt;
    // The value between the key and "##" is decoded as UTF-8 and trimmed.
    return QString::fromUtf8(document.mid(from, end - from)).trimmed();
}

} // namespace

std::optional<QList<AdvEntry>> ReadAdvList(const QByteArray& document) {
    static const QByteArray countKey = "SecAdv0000=";
    const qsizetype at = document.indexOf(countKey);
    if (at < 0)
        return std::nullopt;
    // The three digits give the entry count; "012" reads 12 entries and "000" gives an empty list.
    const QByteArray count = document.mid(at + countKey.size(), 3);
    if (count.size() != 3 ||
        !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    QList<AdvEntry> entries;
    for (int k = 1; k <= count.toInt(); ++k) {
        // The index is padded to three digits, so k = 7 gives "SecAdv007".
        const QByteArray prefix = "SecAdv" + QByteArray::number(k).rightJustified(3, '0');
        const auto picture = AdvValue(document, prefix + "I=");
        const auto caption = AdvValue(document, prefix + "N=");
        const auto link = AdvValue(document, prefix + "L=");
        // One missing key or terminator discards the whole list, not just that entry.
        if (!picture || !caption || !link)
            return std::nullopt;
        entries.append({*picture, *caption, *link});
    }
    return entries;
}

} // namespace varko
