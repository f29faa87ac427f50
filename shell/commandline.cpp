/*
 * Reads the program's arguments into a CommandLine and decides whether the answer can be printed
 * before the window system starts. It then builds the printed answer, its exit status, and the
 * language it is written in. ParseCommandLine runs first; the other functions only read its
 * result. CommandLineLanguage picks the word table's column for the answer from the locale.
 */
#include "commandline.h"

#include "version.h"
#include "wordtable.h"

#include <QLocale>

namespace varko {

namespace {
const QLatin1String kDataDir("--data-dir");
} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool help = false;
    bool version = false;
    // The mistake is kept apart from line so that help or version still wins, even when found
    // later in the arguments than the mistake.
    CommandLine mistake;
    auto note = [&mistake](const QString& argument, bool missingValue) {
        // Only the first mistake is kept; later ones leave it untouched.
        if (mistake.action == CommandLine::Action::Mistake)
            return;
        mistake.action = CommandLine::Action::Mistake;
        mistake.mistake = argument;
        mistake.missingValue = missingValue;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            help = true;
        } else if (argument == QLatin1String("--version")) {
            version = true;
        } else if (argument == kDataDir) {
            // The next argument is the folder even when it starts with a dash; it must be there.
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                note(argument, true);
                // This also skips an empty value, so --data-dir followed by "" is reported once
                // and the empty string is not then taken as an unexpected argument. At the end of
                // the list the extra step just ends the loop.
                ++i;
            } else {
                line.dataDir = arguments[++i];
            }
        } else if (argument.startsWith(kDataDir + u'=')) {
            // --data-dir=/x gives /x, while --data-dir= gives an empty folder and the
            // missing-value mistake. A later --data-dir replaces an earlier one.
            line.dataDir = argument.mid(kDataDir.size() + 1);
            if (line.dataDir.isEmpty())
                note(kDataDir, true);
        } else {
            note(argument, false);
        }
    }
    if (help)
        line.action = CommandLine::Action::Help;
    else if (version)
        line.action = CommandLine::Action::Version;
    else if (mistake.action == CommandLine::Action::Mistake)
        return mistake;
    return line;
}

bool AnswerBeforeWindowSystem(const CommandLine& line) {
    // Help and version are answered at once; Play has no answer to give.
    if (line.action != CommandLine::Action::Mistake)
        return line.action != CommandLine::Action::Play;
    static const QStringList windowSystemOptions =
        QStringLiteral("platform platformpluginpath platformtheme plugin qwindowgeometry "
                       "qwindowicon qwindowtitle reverse session display geometry name title "
                       "visual style stylesheet widgetcount qmljsdebugger nograb dograb sync "
                       "fontengine dialogs")
            .split(u' ');
    QString name = line.mistake;
    // Each is taken with one dash or two, and a value after '='.
    name.remove(0, name.startsWith(QLatin1String("--")) ? 2 : name.startsWith(u'-') ? 1 : 0);
    // With -style=fusion, name becomes style, which is in the list. That mistake then waits for
    // the window system, because the application takes that option out of the arguments.
    name = name.section(u'=', 0, 0);
    // An argument without a dash is never treated as a window-system option, so a bare style is
    // answered at once.
    return !(line.mistake.startsWith(u'-') && windowSystemOptions.contains(name));
}

QString CommandLineAnswer(const CommandLine& line, const WordTable& w) {
    const QString program = QStringLiteral("varko");
    switch (line.action) {
    case CommandLine::Action::Play:
        break;
    case CommandLine::Action::Help: {
        auto option = [](const char* names, const QString& text) {
            // The -22 width left-aligns the option names in a 22-character column, so the texts
            // after them line up.
            return QStringLiteral("  %1%2\n").arg(QLatin1String(names), -22).arg(text);
        };
        return w.Word("CmdUsage") + u' ' + program + QStringLiteral(" [OPTION]...\n\n") +
               w.Word("CmdOptions") + u'\n' + option("-h, --help", w.Word("CmdHelp")) +
               option("--version", w.Word("CmdVersion")) +
               option("--data-dir DIR", w.Word("CmdDataDir"));
    }
    case CommandLine::Action::Version:
        return QStringLiteral("Varko ") + QLatin1String(kVersion) + u'\n';
    case CommandLine::Action::Mistake: {
        // A missing value outranks the other two texts. Otherwise a leading dash tells an unknown
        // option from a stray argument, so -x and x get different messages.
        const QString what = line.missingValue
                                 ? w.Word("CmdMissingValue")
                                 : w.Word(line.mistake.startsWith(u'-') ? "CmdUnknownOption"
                                                                        : "CmdUnexpectedArgument");
        return program + QStringLiteral(": \"") + line.mistake + QStringLiteral("\": ") + what +
               u'\n' + w.Word("CmdTryHelp").arg(program + QStringLiteral(" --help")) + u'\n';
    }
    }
    return {};
}

int CommandLineStatus(const CommandLine& line) {
    return line.action == CommandLine::Action::Mistake ? 2 : 0;
}

int CommandLineLanguage(const QLocale& locale) {
    // In the order of the word table's columns.
    const QLocale::Language languages[] = {
        QLocale::English, QLocale::Russian, QLocale::German, QLocale::French,   QLocale::Spanish,
        QLocale::Chinese, QLocale::Italian, QLocale::Czech,  QLocale::Japanese, QLocale::Korean};
    // The index found is the word table's column for that language, and 0 (English) is the
    // fallback for any other locale.
    for (int i = 0; i < kLanguageCount; ++i) {
        if (languages[i] == locale.language())
            return i;
    }
    return 0;
}

} // namespace varko
