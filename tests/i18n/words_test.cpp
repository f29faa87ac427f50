/*
 * Checks the built-in word table in three ways: the raw file, what a loaded WordTable returns, and
 * how the program's sources use its keys. On the raw file it checks row shape and key uniqueness.
 * From a loaded table it checks that padding blanks and two-line breaks survive loading, and that
 * known game and table messages appear letter for letter. Against the sources it checks that every
 * key they name has a row and every row is named somewhere. The helpers read the file from the
 * source tree, regroup a loaded table by English text, and join all program sources into one
 * string for pattern searches.
 */
#include "wordtable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace varko;

namespace {

QByteArray tableBytes() {
    QFile file(QStringLiteral(VARKO_SOURCE_DIR "/i18n/words.tsv"));
    // An unreadable file gives an empty array, so rawRows returns no rows and the size assertion
    // in the first test fails instead of passing with nothing checked.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rows as written in the file, key first; comment lines left out.
QList<QStringList> rawRows() {
    QList<QStringList> rows;
    // Lines are split on LF only, then each row on tabs, so a key followed by kLanguageCount texts
    // gives 1 + kLanguageCount fields.
    for (const QString& line : QString::fromUtf8(tableBytes()).split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(u'#'))
            rows.append(line.split(u'\t'));
    }
    return rows;
}

// The rows keyed by their English text, which is what identifies a row.
QHash<QString, QStringList> rowsByEnglish(const WordTable& table) {
    QHash<QString, QStringList> rows;
    for (const QString& key : table.keys()) {
        QStringList texts;
        for (int i = 0; i < kLanguageCount; ++i)
            texts.append(table.word(key.toStdString(), Language(i)));
        // QHash::insert replaces an existing entry, so two keys with the same English text
        // collapse into one row and the later key wins; these tests find rows by wording, not by
        // key.
        rows.insert(texts[0], texts);
    }
    return rows;
}

// Every C++ source of the program (tests excluded, since naming a key there does not use it).
QString programSources() {
    QString all;
    const QDir root(QStringLiteral(VARKO_SOURCE_DIR));
    // Only these top-level folders are searched; a source file anywhere else is not scanned for
    // keys.
    for (const char* folder :
         {"base", "engine", "ai", "widgets", "table", "menu", "shell", "net", "settings", "records",
          "audio", "app", "i18n", "calendar", "online", "wire"}) {
        QDirIterator it(root.filePath(QLatin1String(folder)), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // Files that fail to open are skipped without notice. Each file is followed by a
            // newline so that a match cannot join the end of one file to the start of the next.
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(file.readAll()) + u'\n';
        }
    }
    return all;
}

} // namespace

TEST(WordTableFile, EveryRowHasAKeyAndTenTexts) {
    const QList<QStringList> rows = rawRows();
    // The lower bound catches an empty or unreadable file, where the loop below would check
    // nothing.
    ASSERT_GT(rows.size(), 100);
    QSet<QString> keys;
    // A key starts with a letter and then has only ASCII letters and digits: "Game2" matches,
    // while "2Game" and "Game_2" do not.
    const QRegularExpression keyShape(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    for (const QStringList& row : rows) {
        // value(0) names the row in failure output before its size is known to be right.
        SCOPED_TRACE(row.value(0).toStdString());
        // An ASSERT here stops the test at the first short row, because the loop below indexes
        // columns 1 to kLanguageCount.
        ASSERT_EQ(row.size(), 1 + kLanguageCount);
        EXPECT_TRUE(keyShape.match(row[0]).hasMatch());
        EXPECT_FALSE(keys.contains(row[0])) << "key twice";
        keys.insert(row[0]);
        // No row is left untranslated: an empty text would show nothing in that language.
        for (int i = 1; i <= kLanguageCount; ++i)
            EXPECT_FALSE(row[i].trimmed().isEmpty()) << "column " << i;
    }
}

TEST(WordTableFile, TrailingBlanksAndLineBreaksSurvive) {
    const WordTable table = WordTable::builtIn();
    const QHash<QString, QStringList> rows = rowsByEnglish(table);
    // A value is appended to these, so the blank that separates it must be there in every
    // language.
    for (const char* english : {"Result: ", "Can`t find ", "I think... "}) {
        SCOPED_TRACE(english);
        ASSERT_TRUE(rows.contains(QString::fromUtf8(english)));
        for (const QString& text : rows[QString::fromUtf8(english)])
            EXPECT_TRUE(text.endsWith(u' ')) << text.toStdString();
    }
    // These headers are matched whole, with their inner runs of blanks, so loading must neither
    // trim nor collapse blanks.
    EXPECT_TRUE(rows.contains(QStringLiteral(" The members of club    Games    Score ")));
    EXPECT_TRUE(rows.contains(QStringLiteral(" The members of club    Games   Rating ")));
    // A two-line text keeps its LF CR break in every language.
    int twoLine = 0;
    for (const QStringList& texts : rows) {
        // Only rows whose English text contains an LF are treated as two-line, and then every
        // language must contain LF followed by CR.
        if (!texts[0].contains(u'\n'))
            continue;
        ++twoLine;
        SCOPED_TRACE(texts[0].toStdString());
        for (const QString& text : texts)
            EXPECT_TRUE(text.contains(QStringLiteral("\n\r")));
    }
    // At least one two-line row must exist, or the loop above would have checked nothing.
    EXPECT_GT(twoLine, 0);
}

TEST(WordTableFile, GameMessagesAreTheGivenTexts) {
    // The game's own messages in all ten languages, letter for letter.
    const char* const expected[][kLanguageCount] = {
        {"Game", "Кон", "Spiel", "Jeu", "Juego", "遊戲", "Gioco", "Hra", "ゲーム", "게임"},
        {"To Begin", "Начало Кона", "Spiel starten", "Au début", "Empezar", "開始", "Iniziare",
         "Začátek hry", "始める", "시작하려면"},
        {"Next Round", "Следующий Раунд", "Nächste Runde", "Prochain tour", "Proxima ronda",
         "下一輪", "Prossimo round", "Další kolo", "次のラウンド", "다음 라운드"},
        {"To sum up of game", "Подвести итог кона", "Endstand des Spiels", "Résumez le jeu",
         "Para resumir el juego", "遊戲總結", "Per riassumere il gioco", "Shrňte hru",
         "ゲームをまとめると", "게임을 요약하자면"},
        {"I think... ", "Думаю... ", "Ich denke... ", "Je pense... ", "Creo... ", "思考... ",
         "Pensare... ", "Myslet si... ", "おもう... ", "제 생각에는... "},
        {"Exhibit combinations", "Выставить комбинации", "Richten Kombination",
         "Afficher les combinaisons", "Combinaciones de exhibiciones", "顯示組合",
         "Combinazioni display", "Kombinace zobrazení", "セットの組み合わせ", "조합 설정"},
        {"Replace the seven", "Заменить семёрку", "Sieben ersetzen", "Remplacez sept",
         "Reemplazar los siete", "替換七", "Sostituisci sette", "Vyměňte sedm", "セブンを交換",
         "7개 바꾸기"},
        {"Forecast", "Прогноз", "Prognose", "Prévoir", "Pronóstico", "預報", "Previsione",
         "Předpověď", "天気", "예측"},
        {"Declare", "Объявить", "Erklären", "Déclarer", "Declarar", "聲明", "Per dichiarare",
         "Prohlásit", "発表", "발표하다"},
        {"Marriage", "Марьяж", "Ehe", "Mariage", "Matrimonio", "婚姻", "Matrimonio", "Manželství",
         "Marriage", "Marriage"},
        {"Varko", "Varko", "Varko", "Varko", "Varko", "Varko", "Varko", "Varko", "Varko", "Varko"},
        {"Fifty", "Пятьдесят", "Fünfzig", "Cinquante", "Cincuenta", "五十", "Cinquanta",
         "Padesátka", "50", "오십"},
        {"One hundred and five", "Сто пять", "Hundertfünf", "Cent cinq", "Ciento cinco", "一百零五",
         "Centocinque", "Stopět", "105", "백다섯"},
        {"One hundred and six", "Сто шесть", "Einhundertsechs", "Cent six", "Ciento seis",
         "一百零六", "Centosei", "Sto šest", "百六", "백 육"},
        {"One hundred and seven", "Сто семь", "Einhundertsieben", "Cent sept", "Cientosiete",
         "一百零七", "Centosette", "O sto sedm", "百七", "백일곱"},
        {"One hundred and eight", "Сто восемь", "Einhundert und acht", "Cent huit", "Ciento ocho",
         "一百零八", "Centootto", "O sto osm", "百八", "백팔"},
        {"One hundred of Queens", "Сто дам", "Einhundert Damen", "Cent Dames", "Cien Damas",
         "一百個皇后", "Cento regine", "Sto královen", "百の女王", "백명의 여왕"},
        {"One hundred of Kings", "Сто королей", "Einhundert Könige", "Cent Rois", "Cien Reyes",
         "百王", "Cento re", "Sto králů", "百人の王", "백명의 왕"},
        {"One hundred of Aces", "Сто тузов", "Einhundert Asse", "Cent As", "Cien Ases",
         "一百個王牌", "Cento Assi", "Sto es", "百のエース", "백 에이스"},
        {"Two hundred Jacks", "Двести Валетов", "Zweihundert Buben", "Deux cents Valets",
         "Doscientos Jotas", "兩百個插孔", "Duecento Jack", "Dvě stě Jacků", "二百ジャック",
         "이백 잭"},
    };
    const QHash<QString, QStringList> rows = rowsByEnglish(WordTable::builtIn());
    for (const auto& texts : expected) {
        SCOPED_TRACE(texts[0]);
        const auto row = rows.constFind(QString::fromUtf8(texts[0]));
        // A row whose English wording changed is not found, and the test stops here before
        // comparing the other languages.
        ASSERT_NE(row, rows.constEnd());
        for (int i = 0; i < kLanguageCount; ++i)
            EXPECT_EQ(row->at(i), QString::fromUtf8(texts[i])) << "language " << i;
    }
}

TEST(WordTableFile, TableMessagesKeepTheirEnglishWording) {
    // Messages of network games and of leaving a game, as the players of every version know
    // them (odd English included).
    const QHash<QString, QStringList> rows = rowsByEnglish(WordTable::builtIn());
    // Only the presence of each English text is checked, not its translations.
    for (const char* english :
         {"Client", "Server", "has interrupted game!", "Press OK for exit to the main menu...",
          "Expectation of the server...", "Player", "Log in to your account!", "Online-Tournament",
          "Exit to menu", "You want to leave in the main menu?", "You want to leave from game?",
          "All datas for want of it will be lost!"})
        EXPECT_TRUE(rows.contains(QString::fromUtf8(english))) << english;
}

TEST(WordTableFile, EveryKeyTheProgramNamesExistsAndEveryRowIsNamed) {
    const QString sources = programSources();
    ASSERT_FALSE(sources.isEmpty());
    const WordTable table = WordTable::builtIn();

    // Keys looked up directly, and the engine's key constants.
    const QRegularExpression lookup(
        QStringLiteral(R"((?:\bWord|\bword)\(\s*"([^"]*)\"|\bwords::([A-Za-z0-9]+))"));
    QSet<QString> looked;
    for (auto it = lookup.globalMatch(sources); it.hasNext();) {
        const auto m = it.next();
        // For a given match only one alternative has matched, so an empty group 1 means the
        // words:: form was found.
        looked.insert(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
    }
    // A floor of 50 catches a broken pattern or missing sources, either of which would leave
    // nothing to check.
    ASSERT_GT(looked.size(), 50);
    for (const QString& key : looked)
        EXPECT_TRUE(table.contains(key.toStdString())) << "missing row " << key.toStdString();

    // Keys also travel through tables of names, so a row counts as used when its key is
    // written as a string anywhere in the program.
    const QRegularExpression literal(QStringLiteral(R"("([A-Za-z][A-Za-z0-9]*)\")"));
    // Starting from the looked-up keys keeps the words:: constants counted, because those are not
    // quoted.
    QSet<QString> literals = looked;
    for (auto it = literal.globalMatch(sources); it.hasNext();)
        literals.insert(it.next().captured(1));
    for (const QString& key : table.keys())
        EXPECT_TRUE(literals.contains(key)) << "row never used: " << key.toStdString();
}

TEST(WordTable, LooksUpTheCurrentLanguageAndFallsBackToEnglishAboveNine) {
    WordTable table = WordTable::builtIn();
    // Index 7 is Czech, matching the column order of the expected texts above.
    table.SetLanguage(7);
    EXPECT_EQ(table.Word("Game"), QStringLiteral("Hra"));
    // 12 is past the last language index, so the lookup gives the English text.
    table.SetLanguage(12);
    EXPECT_EQ(table.Word("Game"), QStringLiteral("Game"));
}
