/*
 * Writes directory entries as lines of the form key=value#value#, and reads them back by finding
 * the first occurrence of a key anywhere in the text, skipping it and the one character after it,
 * and taking values that each end at '#'.
 */
#include "servicedirectory.h"

namespace varko {

QList<QByteArray> DirectoryValues(const QByteArray& document, const QByteArray& key, int count) {
    const qsizetype at = document.indexOf(key);
    // An empty key would match at position 0, so it counts as missing.
    if (at < 0 || key.isEmpty())
        return {};
    QList<QByteArray> values;
    qsizetype pos = at + key.size() + 1; // the key and its one separator character
    while (values.size() < count && pos <= document.size()) {
        qsizetype end = document.indexOf('#', pos);
        if (end < 0)
            end = document.size();
        values.append(document.mid(pos, end - pos));
        pos = end + 1;
    }
    return values;
}

QByteArray DirectoryValue(const QByteArray& document, const QByteArray& key) {
    const QList<QByteArray> values = DirectoryValues(document, key, 1);
    return values.isEmpty() ? QByteArray() : values.first();
}

bool DirectoryHas(const QByteArray& document, const QByteArray& key) {
    return !key.isEmpty() && document.contains(key);
}

QByteArray BuildDirectory(const QList<QPair<QByteArray, QList<QByteArray>>>& entries) {
    QByteArray document;
    for (const auto& [key, values] : entries) {
        document += key;
        document += '=';
        for (QByteArray value : values) {
            // Removing '#' keeps each value whole when DirectoryValues cuts at '#'.
            value.replace('#', "");
            document += value;
            document += '#';
        }
        document += '\n';
    }
    return document;
}

} // namespace varko
