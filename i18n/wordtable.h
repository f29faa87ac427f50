#pragma once
// Every user-visible text in ten languages, looked up by a stable key in the current language.

#include <QHash>
#include <QString>
#include <QStringList>

#include <string_view>

namespace varko {

enum class Language {
    English,
    Russian,
    German,
    French,
    Spanish,
    Chinese,
    Italian,
    Czech,
    Japanese,
    Korean
};
inline constexpr int kLanguageCount = 10;

class WordTable {
  public:
    // Reads the table compiled into the program.
    static WordTable builtIn();
    // Parses the table's text: one row per line, the key and ten texts separated by tabs, with
    // \n, \r, \t and \\ standing for themselves. Lines starting with '#' are comments.
    static WordTable fromTsv(const QByteArray& utf8);

    // The text of the row in the current language; a missing key gives the key itself so that a
    // forgotten row shows up instead of vanishing.
    QString Word(std::string_view key) const;
    QString word(std::string_view key, Language language) const;
    bool contains(std::string_view key) const;
    QStringList keys() const { return m_rows.keys(); }

    // Stored indexes above 9 are not languages: they fall back to English.
    void SetLanguage(int languageIndex);
    Language language() const { return m_language; }

  private:
    QHash<QString, QStringList> m_rows;
    Language m_language = Language::English;
};

} // namespace varko
