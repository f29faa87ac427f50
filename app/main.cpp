// Varko: creates the application, the process-wide records and the main window.

#include "appcontext.h"
#include "clubfile.h"
#include "datafolder.h"
#include "fontsettings.h"
#include "gamecontroller.h"
#include "optionsfile.h"
#include "resourcefolder.h"
#include "startupfiles.h"
#include "tform1.h"
#include "wordmessagebox.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>

namespace {

QString quoted(const QString& path) {
    return QStringLiteral(" \"%1\"!").arg(QDir::toNativeSeparators(path));
}

// Both club files must be there and consistent; a protected one is used but never written.
bool CheckClubFiles(varko::AppContext& context, varko::GameController& controller) {
    const varko::WordTable& w = context.words;
    for (bool lan : {false, true}) {
        const QString path = controller.records().clubPath(lan);
        switch (varko::VerifyClubFile(path)) {
        case varko::ClubVerdict::Valid:
            break;
        case varko::ClubVerdict::Missing:
            varko::ShowMessage(nullptr, QMessageBox::Critical, w,
                               w.Word("CantFindTheFile") + quoted(path));
            return false;
        case varko::ClubVerdict::Incorrect:
            varko::ShowMessage(nullptr, QMessageBox::Critical, w,
                               w.Word("TheIncorrectFile") + quoted(path));
            return false;
        case varko::ClubVerdict::Protected:
            varko::ShowMessage(nullptr, QMessageBox::Warning, w,
                               w.Word("TheFile") + QDir::toNativeSeparators(path) +
                                   w.Word("HasIncorrectAttributes"));
            controller.records().setReadOnly(true);
            break;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The FFmpeg media backend of this Qt version crashes without a sound server.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varko"));
    // Ties the windows to the installed desktop entry and its icon (a portable copy has none).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varko.Varko"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.varko.Varko")));

    varko::AppContext context;
    const QString resourceFolder = varko::ResourceFolder();
    context.programFolder =
        varko::ChooseDataFolder(QCoreApplication::applicationDirPath(), resourceFolder,
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    varko::CleanUpInterruptedWrites(context.programFolder, resourceFolder);
    const QString optionsPath = QDir(context.programFolder).filePath(QStringLiteral("Varko.ini"));
    context.words = varko::WordTable::builtIn();
    const bool optionsWritable = varko::ReadStartupOptions(context, optionsPath, nullptr);
    varko::ReportDamagedLibraries(context, nullptr);
    // The optional libraries lie with the program's own files (or one folder up), wherever its
    // data is kept and whatever folder it was started from.
    context.pictures.setProgramFolder(resourceFolder);
    varko::CopyFontSettings(context.options, context.pictures.Fonts());
    context.streams.init();

    varko::TForm1 window(context);
    if (!CheckClubFiles(context, window.controller()))
        return 1;
    window.StartMusic();
    window.show();
    const int result = QApplication::exec();
    if (optionsWritable && !varko::WriteOptionsFile(optionsPath, context.options))
        varko::ShowMessage(nullptr, QMessageBox::Critical, context.words,
                           context.words.Word("CantSaveOptions"));
    return result;
}
