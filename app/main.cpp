// Varko: creates the application, the process-wide records and the main window.

#include "appcontext.h"
#include "clubfile.h"
#include "commandline.h"
#include "datafolder.h"
#include "fontsettings.h"
#include "gamecontroller.h"
#include "introscreen.h"
#include "mediaaddresses.h"
#include "onlinewiring.h"
#include "optionsfile.h"
#include "resourcefolder.h"
#include "serviceaddress.h"
#include "serviceendpoints.h"
#include "startupfiles.h"
#include "tform1.h"
#include "wordmessagebox.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <future>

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

// The command line speaks the user's language before any options are read.
varko::WordTable CommandLineWords() {
    varko::WordTable words = varko::WordTable::builtIn();
    words.SetLanguage(varko::CommandLineLanguage(QLocale::system()));
    return words;
}

// Prints what the command line asked for, help and version to the output and mistakes to the
// error output, and gives the exit status.
int AnswerCommandLine(const varko::CommandLine& line) {
    const QByteArray text = varko::CommandLineAnswer(line, CommandLineWords()).toLocal8Bit();
    std::fputs(text.constData(),
               line.action == varko::CommandLine::Action::Mistake ? stderr : stdout);
    return varko::CommandLineStatus(line);
}

} // namespace

int main(int argc, char** argv) {
    // The FFmpeg media backend of this Qt version crashes without a sound server.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // The command line is answered without a window system where it can be; Qt's own options
    // (-platform, -style ...) are taken out by the application.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const varko::CommandLine early = varko::ParseCommandLine(arguments);
        varko::AnswerBeforeWindowSystem(early))
        return AnswerCommandLine(early);
    // The word table is read while the application connects to the window system. Qt takes the
    // first thread that asks for its own for the main thread: this one must ask before the reader.
    QThread::currentThread();
    std::future<varko::WordTable> builtInWords =
        std::async(std::launch::async, &varko::WordTable::builtIn);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varko"));
    // Ties the windows to the installed desktop entry and its icon (a portable copy has none).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varko.Varko"));
    const varko::CommandLine line = varko::ParseCommandLine(QCoreApplication::arguments().mid(1));
    if (line.action != varko::CommandLine::Action::Play)
        return AnswerCommandLine(line);

    varko::AppContext context;
    const QString resourceFolder = varko::ResourceFolder();
    if (line.dataDir.isEmpty()) {
        context.programFolder =
            varko::ChooseDataFolder(QCoreApplication::applicationDirPath(), resourceFolder,
                                    QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    } else {
        context.programFolder = QFileInfo(line.dataDir).absoluteFilePath();
        if (!varko::PrepareDataFolder(context.programFolder, resourceFolder)) {
            std::fputs(QStringLiteral("varko: \"%1\": %2\n")
                           .arg(QDir::toNativeSeparators(line.dataDir),
                                CommandLineWords().Word("CmdCantUseDataDir"))
                           .toLocal8Bit()
                           .constData(),
                       stderr);
            return 1;
        }
    }
    varko::CleanUpInterruptedWrites(context.programFolder, resourceFolder);
    const QString optionsPath = QDir(context.programFolder).filePath(QStringLiteral("Varko.ini"));
    context.words = builtInWords.get();
    varko::OptionsFileState optionsState = varko::OptionsFileState::Missing;
    const bool optionsWritable =
        varko::ReadStartupOptions(context, optionsPath, nullptr, &optionsState);
    const bool optionsComplete = optionsState == varko::OptionsFileState::Read;
    varko::ReportDamagedLibraries(context, nullptr);
    // Decoding the intro's picture takes longer than building the window, so it starts first.
    varko::IntroScreen::StartReading(context.options.windowSize != varko::kWindowSmall ||
                                     qApp->devicePixelRatio() > 1);
    // The optional libraries lie with the program's own files (or one folder up), wherever its
    // data is kept and whatever folder it was started from.
    context.pictures.setProgramFolder(resourceFolder);
    varko::CopyFontSettings(context.options, context.pictures.Fonts());
    context.streams.init();
    // The radio's station list and the music player's playlist come from the club server whose
    // directory the program uses; the radio library lies with the program's own files.
    const varko::MediaAddresses media = varko::MediaAddressesFor(varko::ReadServerAddressFile(
        context.programFolder, QUrl(QString::fromLatin1(varko::kBuiltInDirectoryAddress))));
    context.radio.setProgramFolder(resourceFolder);
    context.radio.setStationListUrl(media.stationList);
    context.radio.CheckRadio(context.options.radioListFromDisk);
    context.musicPlayer.readPlaylist(media.playlist, media.musicFolder);

    varko::TForm1 window(context);
    if (!CheckClubFiles(context, window.controller()))
        return 1;
    const auto saveOptions = [&] {
        window.online().storeEndpoints(context.options);
        return !optionsWritable || varko::WriteOptionsFile(optionsPath, context.options);
    };
    window.saveOptions = [&saveOptions] { saveOptions(); };
    const auto club = varko::ReadClubFile(window.controller().records().clubPath(false));
    const bool reportStart =
        club && varko::ClubDistributionLabel(*club) == varko::kReportingDistribution;
    window.online().start(optionsComplete, reportStart, window.saveOptions);
    window.StartMusic();
    // Looking the icon up reads the icon theme's index, which the main window (it has its own
    // icon) does not wait for: the windows that open later take it.
    QObject::connect(&window, &varko::TForm1::introShown, [] {
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.varko.Varko")));
    });
    window.show();
    const int result = QApplication::exec();
    context.radio.stop();
    context.radio.SaveRadioSettings();
    if (!saveOptions())
        varko::ShowMessage(nullptr, QMessageBox::Critical, context.words,
                           context.words.Word("CantSaveOptions"));
    return result;
}
