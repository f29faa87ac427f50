/*
 * Handles the program's files at start-up. It deletes leftover temporary copies matching the data,
 * history and library name patterns, loads the options and language into the context, and
 * registers a handler for damaged libraries. Messages about unreadable or damaged files share one
 * text builder, which names the file and, when it was moved, its new name.
 */
#include "startupfiles.h"

#include "appcontext.h"
#include "libraryfiles.h"
#include "optionsfile.h"
#include "resourcelibrary.h"
#include "savefile.h"
#include "wordmessagebox.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace varko {

namespace {

// 'The file "<path>" <what>', and where the file now lies when it was moved.
QString damagedFileText(const WordTable& words, const QString& path, const char* what,
                        const QString& aside) {
    // The path is shown with native separators; the moved file's name follows on its own line,
    // without its folder.
    QString text = words.Word("TheFile") + QDir::toNativeSeparators(path) + words.Word(what);
    if (!aside.isEmpty())
        text += QStringLiteral("\n\r") + words.Word("KeptAsideAs") + QFileInfo(aside).fileName();
    return text;
}

} // namespace

void CleanUpInterruptedWrites(const QString& dataFolder, const QString& libraryFolder) {
    // The patterns are regular expressions, so dots are escaped; library names are escaped too, so
    // that their dots match literally.
    RemoveInterruptedWrites(dataFolder,
                            QStringLiteral("Varko\\.(ini|clb|net)|VarkoOpponent\\.txt"));
    RemoveInterruptedWrites(QDir(dataFolder).filePath(QStringLiteral("History")),
                            QStringLiteral("Varko_I[0-9]{4}\\.hst"));
    QStringList libraries;
    for (const QString& name : OptionalLibraries())
        libraries << QRegularExpression::escape(name);
    RemoveInterruptedWrites(QDir(libraryFolder).filePath(QStringLiteral("..")),
                            libraries.join(u'|'));
}

bool ReadStartupOptions(AppContext& context, const QString& path, QWidget* parent,
                        OptionsFileState* state) {
    const OptionsRead read = ReadOptionsFile(path);
    if (state)
        *state = read.state;
    context.options = read.options;
    context.words.SetLanguage(context.options.languageIndex);
    if (read.state != OptionsFileState::Unreadable)
        return true;
    const QString aside = KeepAside(path);
    ShowMessage(parent, QMessageBox::Warning, context.words,
                damagedFileText(context.words, path, "OptionsUnreadable", aside));
    return !aside.isEmpty();
}

void ReportDamagedLibraries(AppContext& context, QWidget* window) {
    const QPointer<QWidget> guard(window);
    const bool owned = window != nullptr;
    // The handler holds the context by reference, so the context must outlive the registration.
    SetDamagedLibraryHandler([guard, owned, &context](const QString& file, const QString& aside) {
        if (owned && !guard)
            return;
        QObject* receiver = owned ? static_cast<QObject*>(guard.data()) : qApp;
        // The zero-delay timer shows the box from the event loop, after the code that opened the
        // library returns; when bound to the window, the timer is dropped if the window is
        // destroyed first.
        QTimer::singleShot(0, receiver, [guard, &context, file, aside] {
            ShowMessage(guard.data(), QMessageBox::Warning, context.words,
                        damagedFileText(context.words, file, "LibraryDamaged", aside));
        });
    });
}

} // namespace varko
