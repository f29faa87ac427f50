/*
 * Each test feeds argument lists to ParseCommandLine and checks the parsed CommandLine fields, the
 * exit status from CommandLineStatus and the text that CommandLineAnswer builds from a WordTable.
 * AnswerBeforeWindowSystem is checked for when an answer can be given before the window system
 * starts, and CommandLineLanguage for which language a locale picks.
 */
#include "commandline.h"

#include "version.h"
#include "wordtable.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace varko;

namespace {

using Action = CommandLine::Action;

// The table sets the precedence rules: --help beats --version in either order, and a known action
// beats an unknown option. A value that starts with a dash is still taken as the value. An empty
// value counts as missing in both spellings, and the mistake then names the bare option without
// "=". With several bad arguments only the first is reported, so "-x" and not "-y".
TEST(CommandLine, ArgumentsAsTheProgramTakesThem) {
    struct Case {
        QStringList arguments;
        Action action;
        QString dataDir;
        QString mistake;
        bool missingValue;
    };
    const Case cases[] = {
        {{}, Action::Play, {}, {}, false},
        {{"--data-dir", "/d"}, Action::Play, "/d", {}, false},
        {{"--data-dir=/d"}, Action::Play, "/d", {}, false},
        {{"--data-dir", "-d"}, Action::Play, "-d", {}, false}, // a folder may start with a dash
        {{"--help"}, Action::Help, {}, {}, false},
        {{"-h"}, Action::Help, {}, {}, false},
        {{"--version"}, Action::Version, {}, {}, false},
        {{"--version", "--help"}, Action::Help, {}, {}, false},
        {{"--bogus", "--version"}, Action::Version, {}, {}, false},
        {{"--bogus"}, Action::Mistake, {}, "--bogus", false},
        {{"-help"}, Action::Mistake, {}, "-help", false},
        {{"game.txt"}, Action::Mistake, {}, "game.txt", false},
        {{"--data-dir"}, Action::Mistake, {}, "--data-dir", true},
        {{"--data-dir", ""}, Action::Mistake, {}, "--data-dir", true},
        {{"--data-dir="}, Action::Mistake, {}, "--data-dir", true},
        {{"--data-dir", "/d", "-x", "-y"}, Action::Mistake, {}, "-x", false}, // the first one
    };
    for (const Case& c : cases) {
        // Labels any failure with the joined arguments, so a failing row of the table can be told
        // apart.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.dataDir, c.dataDir);
        EXPECT_EQ(line.mistake, c.mistake);
        EXPECT_EQ(line.missingValue, c.missingValue);
        // Status 2 goes with a mistake and 0 with every other action, Play included.
        EXPECT_EQ(CommandLineStatus(line), c.action == Action::Mistake ? 2 : 0);
    }
}

TEST(CommandLine, AnswersNameTheVersionTheOptionsAndTheMistake) {
    WordTable words = WordTable::builtIn();
    // Plain play has nothing to print, so the answer is an empty string.
    EXPECT_EQ(CommandLineAnswer(ParseCommandLine({}), words), QString());
    EXPECT_EQ(CommandLineAnswer(ParseCommandLine({"--version"}), words),
              QStringLiteral("Varko ") + QLatin1String(kVersion) + u'\n');
    const QString help = CommandLineAnswer(ParseCommandLine({"--help"}), words);
    for (const char* option : {"--help", "--version", "--data-dir DIR"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;

    struct Case {
        QStringList arguments;
        const char* reason;
    };
    const Case mistakes[] = {{{"--bogus"}, "CmdUnknownOption"},
                             {{"game.txt"}, "CmdUnexpectedArgument"},
                             {{"--data-dir"}, "CmdMissingValue"}};
    // Switching to German first shows that the reason is looked up in the current language and not
    // fixed in English.
    words.SetLanguage(int(Language::German));
    for (const Case& c : mistakes) {
        const QString answer = CommandLineAnswer(ParseCommandLine(c.arguments), words);
        // The answer opens with the program name and then the offending argument in double quotes,
        // e.g. varko: "--bogus".
        EXPECT_TRUE(answer.startsWith(QStringLiteral("varko: \"") + c.arguments[0] + u'"'))
            << answer.toStdString();
        EXPECT_TRUE(answer.contains(words.Word(c.reason))) << answer.toStdString();
    }
    // The last line says what to try, in every language, with the command itself left as typed.
    const QString expectedEnglish = QStringLiteral("Try 'varko --help'.\n");
    for (int language = 0; language < kLanguageCount; ++language) {
        words.SetLanguage(language);
        const QString answer = CommandLineAnswer(ParseCommandLine({"--bogus"}), words);
        // The answer ends in a newline, so the section from the second field counted from the end
        // is the last line with its newline. For "a\nTry 'varko --help'.\n" it is "Try 'varko
        // --help'.\n".
        const QString last = answer.section(u'\n', -2);
        EXPECT_TRUE(last.contains(QLatin1String("varko --help"))) << language;
        // A "%1" that is left over would mean the command was never filled into that language's
        // sentence.
        EXPECT_FALSE(last.contains(QLatin1String("%1"))) << language;
        // Language index 0 must give the English line exactly, and every other index must give
        // something different from it.
        if (language == 0)
            EXPECT_EQ(last, expectedEnglish);
        else
            EXPECT_NE(last, expectedEnglish) << language; // said in the language, not in English
    }
}

TEST(CommandLine, OnlyTheWindowSystemsOwnOptionsWaitForTheApplication) {
    struct Case {
        QStringList arguments;
        bool early;
    };
    // A mistake whose first bad argument is a window-system option waits for the application, and
    // the second parse then judges what remains. Near-miss spellings such as "platform" or
    // "--platforms" are plain mistakes and are answered at once.
    const Case cases[] = {
        {{}, false},
        {{"--data-dir", "/d"}, false},
        {{"--help"}, true},
        {{"-platform", "offscreen", "--version"}, true},
        {{"--bogus", "-platform", "offscreen"}, true},
        {{"-platform", "offscreen", "--bogus"}, false}, // the second look finds --bogus
        {{"--style=fusion"}, false},
        {{"-reverse"}, false},
        {{"platform"}, true},
        {{"--platforms"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(AnswerBeforeWindowSystem(ParseCommandLine(c.arguments)), c.early);
    }
}

TEST(CommandLine, AnswersInTheLanguageOfTheLocale) {
    // The country part does not change the pick, as de_AT gives German. pt_BR is expected to give
    // English.
    EXPECT_EQ(CommandLineLanguage(QLocale(QStringLiteral("de_AT"))), int(Language::German));
    EXPECT_EQ(CommandLineLanguage(QLocale(QStringLiteral("zh_TW"))), int(Language::Chinese));
    EXPECT_EQ(CommandLineLanguage(QLocale(QStringLiteral("ko_KR"))), int(Language::Korean));
    EXPECT_EQ(CommandLineLanguage(QLocale(QStringLiteral("pt_BR"))), int(Language::English));
}

} // namespace
