/*
 * Loads the word table either from the resource compiled into the program or from raw
 * tab-separated text. Each key's row is stored as exactly kLanguageCount texts. builtIn reads the
 * resource and hands it to fromTsv; Word looks up the column of the language last set by
 * SetLanguage.
 */
#include "wordtable.h"

#include <QFile>

// The table lives in a static library, whose resource initialiser the linker would drop.
static void initWordResources() {
    Q_INIT_RESOURCE(words);
}

namespace varko {

namespace {
// A backslash followed by n, r or t becomes that control character, and any other escaped
// character, a second backslash included, stands for itself. A lone backslash at the very end is
// kept.
QString unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else if (next == u't')
            out += u'\t';
        else
            out += next;
    }
    return out;
}
} // namespace

WordTable WordTable::builtIn() {
    initWordResources();
    QFile file(QStringLiteral(":/i18n/words.tsv"));
    // A missing resource gives an empty table, whose lookups then return the keys themselves.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromTsv(file.readAll());
}

WordTable WordTable::fromTsv(const QByteArray& utf8) {
    WordTable table;
    const QStringList lines = QString::fromUtf8(utf8).split(u'\n');
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // For example, "Ok\tA\tB" gives the key "Ok" and two texts, padded with eight empty ones
        // up to ten; columns beyond the tenth are dropped by mid.
        QStringList columns = line.split(u'\t');
        const QString key = columns.takeFirst();
        while (columns.size() < kLanguageCount)
            columns.append(QString());
        for (QString& c : columns)
            c = unescape(c);
        // A duplicate key replaces the earlier row, because QHash::insert overwrites.
        table.m_rows.insert(key, columns.mid(0, kLanguageCount));
    }
    return table;
}

QString WordTable::word(std::string_view key, Language language) const {
    const auto it = m_rows.constFind(QString::fromUtf8(key.data(), qsizetype(key.size())));
    if (it == m_rows.constEnd())
        return QString::fromUtf8(key.data(), qsizetype(key.size()));
    // Every stored row holds exactly kLanguageCount texts, so any Language value indexes an
    // existing column.
    return it->at(static_cast<int>(language));
}

QString WordTable::Word(std::string_view key) const {
    return word(key, m_language);
}

bool WordTable::contains(std::string_view key) const {
    return m_rows.contains(QString::fromUtf8(key.data(), qsizetype(key.size())));
}

void WordTable::SetLanguage(int languageIndex) {
    m_language = languageIndex >= 0 && languageIndex < kLanguageCount
                     ? static_cast<Language>(languageIndex)
                     : Language::English;
}

} // namespace varko
