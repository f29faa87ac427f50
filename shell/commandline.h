#pragma once
// What the program is asked on its command line, read before any window opens.

#include <QString>
#include <QStringList>

class QLocale;

namespace varko {

class WordTable;

struct CommandLine {
    enum class Action { Play, Help, Version, Mistake };
    Action action = Action::Play;
    // Another folder for the options, clubs and records; empty for the usual one.
    QString dataDir;
    // The argument not understood, and whether it was an option without its value.
    QString mistake;
    bool missingValue = false;
};

// The arguments without the program's name. A request for help or the version is answered
// whatever else is given; otherwise the first argument not understood is the mistake.
CommandLine ParseCommandLine(const QStringList& arguments);

// Whether the answer can be given before the window system starts: help, the version and
// mistakes that are none of the window system's own options (-platform, -style ...), which only
// the application takes out of the arguments.
bool AnswerBeforeWindowSystem(const CommandLine& line);

// What the program prints for an answer (empty for Play), and the exit status that goes with it:
// 0 for help and version, 2 for a mistake.
QString CommandLineAnswer(const CommandLine& line, const WordTable& words);
int CommandLineStatus(const CommandLine& line);

// The language of the command line's answers: the user's locale, English when it is none of ours.
int CommandLineLanguage(const QLocale& locale);

} // namespace varko
