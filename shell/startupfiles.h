#pragma once
// The program's own files as it starts: leftovers of interrupted rewrites, the options file, and
// the report of damaged libraries.

#include "optionsfile.h"

#include <QString>

class QWidget;

namespace varko {

struct AppContext;

// Removes the temporary copies that a rewrite killed before its rename left beside the data
// files (the options and club files, the history volumes) and beside the downloaded libraries.
void CleanUpInterruptedWrites(const QString& dataFolder, const QString& libraryFolder);

// Reads the options file into the context and sets the language. A file that exists but cannot
// be read is renamed aside and the user is told once; the defaults are then in force. False
// when such a file could not be moved: the program must then not write over it at exit.
// `state`, when given, receives how complete the file was.
bool ReadStartupOptions(AppContext& context, const QString& path, QWidget* parent,
                        OptionsFileState* state = nullptr);

// Each library found damaged (and put aside) is reported in one message box over the window,
// shown once the work that opened the library has finished; nothing once the window is gone.
// With no window (before the main window exists) the box has no parent.
void ReportDamagedLibraries(AppContext& context, QWidget* window);

} // namespace varko
