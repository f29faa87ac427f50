// Screenshots of the looks: the menu's picture design, the secondary windows in their four
// designs, and the program in other languages (options, top ten, menu and table).

#include "shots.h"

#include "appcontext.h"
#include "clubfile.h"
#include "dresswindow.h"
#include "elidedcombobox.h"
#include "fontfacelist.h"
#include "fontsettings.h"
#include "gamecontroller.h"
#include "languages.h"
#include "profileline.h"
#include "radio.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformendgame.h"
#include "tformoptions.h"
#include "tformradio.h"
#include "tformspeed.h"
#include "tformtopten.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace varko {

namespace {

// Takes screenshots of the menu and the secondary windows from a throwaway club. Each shot set
// starts from a fresh AppContext set up by prepare, and useSampleClub writes a four-profile club
// into a temporary folder and points the context at it. Dialogs are dressed, shown, given
// event-loop time by saveDialog and saved. designScreens walks kShotDesigns, languageScreens walks
// three language indices, and radioScreens first copies the radio library and station list into a
// temporary program folder. Every saved image folds into one ok flag, so a single failure does not
// stop the rest.
void prepare(AppContext& context) {
    context.words = WordTable::builtIn();
    context.options.flightSpeed = 6;
    context.graphics = WindowGraphics(LibraryFolder());
    context.pictures.setProgramFolder(LibraryFolder());
}

// Shows the dialog, then runs the event loop twenty times for at most 10 ms each so layout and
// painting finish before capture. The dialog is closed even when saving failed, so the next dialog
// opens alone.
bool saveDialog(QDialog& dialog, const QString& path) {
    dialog.show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    const bool ok = saveWidget(dialog, path);
    dialog.close();
    return ok;
}

} // namespace

// Resolves "../app" against the executable's own folder, so the result depends on where the tool
// runs from and not on the working directory.
QString LibraryFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../app"));
}

// Starts from a new club holding the starting top ten and inserts four profiles, all with the
// encoded password "pw". Two profiles have positive ratings and totals and two have negative ones,
// so both signs appear in the shots.
void useSampleClub(AppContext& context, const QString& folder) {
    QByteArray club = NewClubFile(StartingTopTen());
    const struct {
        const char* name;
        std::int64_t rating;
        int games, total;
    } players[] = {{"Anna", 12500000, 37, 640},
                   {"Boris", 4750000, 12, 215},
                   {"Clara", -1250000, 25, -80},
                   {"Dmitri", -8000000, 6, -310}};
    // Each InsertProfile returns a result whose club replaces the working copy, so the profiles
    // accumulate one after another.
    for (const auto& p : players)
        club = InsertProfile(club,
                             MakeProfileLine(QString::fromLatin1(p.name), p.rating, p.games,
                                             p.total, EncodePassword(QStringLiteral("pw"))),
                             false)
                   .club;
    // The same bytes are written under both file names.
    for (const char* name : {"Varko.clb", "Varko.net"})
        WriteClubFile(QDir(folder).filePath(QLatin1String(name)), club);
    context.programFolder = folder;
}

// Writes the sample club into the object's own temporary folder. setUp runs after the defaults and
// before TForm1 is built, so it can change anything the window reads at construction. Unlike
// prepare, it sets no graphics or pictures folder.
SampleWindow::SampleWindow(int windowSize, const std::function<void(AppContext&)>& setUp) {
    context.words = WordTable::builtIn();
    useSampleClub(context, data.path());
    context.options.windowSize = windowSize;
    context.options.flightSpeed = 6;
    if (setUp)
        setUp(context);
    window = std::make_unique<TForm1>(context);
    window->move(0, 0);
    window->show();
}

// Shoots the menu in the picture design at window sizes 1 and 4, then each design's options, top
// ten, end game and speed windows. All of them share one temporary folder, and useSampleClub
// rewrites its files each time.
bool designScreens(const QString& folder) {
    bool ok = true;
    QTemporaryDir data;
    for (const int size : {1, 4}) {
        AppContext context;
        prepare(context);
        useSampleClub(context, data.path());
        context.options.windowSize = size;
        context.options.menuPictureDesign = true;
        context.options.pictureDesign = true;
        TForm1 window(context);
        window.move(0, 0);
        window.show();
        leaveIntro(window);
        ok &= save(window, QStringLiteral("%1/menu-picture-size%2.png").arg(folder).arg(size));
        window.close();
    }

    for (const ShotDesign& design : kShotDesigns) {
        AppContext context;
        prepare(context);
        useSampleClub(context, data.path());
        context.options.purpleWindows = design.purple;
        context.options.windowDesign = design.gray;
        const QString prefix = QStringLiteral("%1/window-%2-").arg(folder, design.name);

        TFormOptions options(context.options, context.words, context.pictures, QSize(1920, 1080),
                             LibraryFolder());
        DressWindow(context, options, {QStringLiteral("Opt"), QStringLiteral("Opt")});
        ok &= saveDialog(options, prefix + QStringLiteral("options.png"));
        // Only the first design also shows the fonts page, reached by selecting whichever tab
        // contains the font face list.
        if (&design == &kShotDesigns[0]) {
            // The fonts page lists the machine's families, long names shortened.
            TFormOptions fonts(context.options, context.words, context.pictures, QSize(1920, 1080),
                               LibraryFolder());
            DressWindow(context, fonts, {QStringLiteral("Opt"), QStringLiteral("Opt")});
            if (auto* pages = fonts.findChild<QTabWidget*>())
                for (int page = 0; page < pages->count(); ++page)
                    if (pages->widget(page)->isAncestorOf(fonts.fontFaceList()))
                        pages->setCurrentIndex(page);
            ok &= saveDialog(fonts, prefix + QStringLiteral("options-fonts.png"));
        }

        // Reads back the club file just written, so the top ten shows the four sample profiles.
        TFormTopTen topTen(*ReadClubFile(data.filePath(QStringLiteral("Varko.clb"))), false,
                           context.words, context.pictures);
        DressWindow(context, topTen, {QStringLiteral("TopTen"), QStringLiteral("WT")});
        ok &= saveDialog(topTen, prefix + QStringLiteral("topten.png"));

        // A different outcome in each design: first place, a place, and none.
        const int place = design.purple ? 1 : design.gray == 1 ? 4 : design.gray == 2 ? 1 : 0;
        TFormEndGame endGame(place, place == 0 ? 120 : 1850, TFormEndGame::Title::Master,
                             context.words, context.pictures);
        DressWindow(context, endGame, {QStringLiteral("EndG"), QStringLiteral("EndG")});
        ok &= saveDialog(endGame, prefix + QStringLiteral("endgame.png"));

        int speed = 4;
        TFormSpeed speedWindow(speed, context.words, context.pictures);
        DressWindow(context, speedWindow, {QStringLiteral("Speed"), QStringLiteral("Speed")});
        ok &= saveDialog(speedWindow, prefix + QStringLiteral("speed.png"));
    }
    return ok;
}

// For languages 1, 2 and 8, saves the top ten, the options, the menu and the table after play
// reaches the fourth trick. File names carry the language code in lower case.
bool languageScreens(const QString& folder) {
    bool ok = true;
    QTemporaryDir data;
    for (const int language : {1, 2, 8}) {
        AppContext context;
        prepare(context);
        useSampleClub(context, data.path());
        context.options.languageIndex = language;
        context.words.SetLanguage(language);
        CopyFontSettings(context.options, context.pictures.Fonts());
        const QString code = LanguageCode(language).toLower();

        TFormTopTen topTen(*ReadClubFile(data.filePath(QStringLiteral("Varko.clb"))), false,
                           context.words, context.pictures);
        DressWindow(context, topTen, {QStringLiteral("TopTen"), QStringLiteral("WT")});
        ok &= saveDialog(topTen, QStringLiteral("%1/topten-%2.png").arg(folder, code));

        TFormOptions options(context.options, context.words, context.pictures, QSize(1920, 1080),
                             LibraryFolder());
        DressWindow(context, options, {QStringLiteral("Opt"), QStringLiteral("Opt")});
        ok &= saveDialog(options, QStringLiteral("%1/options-%2.png").arg(folder, code));

        TForm1 window(context);
        window.move(0, 0);
        window.show();
        leaveIntro(window);
        ok &= save(window, QStringLiteral("%1/menu-%2.png").arg(folder, code));
        playToFourthTrick(window, context);
        ok &= save(window, QStringLiteral("%1/table-%2.png").arg(folder, code));
        // Every confirmation question is answered yes, so closing in the middle of a game does not
        // wait for a person.
        window.confirm = [](const QString&) { return true; };
        window.close();
    }
    return ok;
}

// Returns false before any shot if either the radio library or the station list cannot be copied
// into the temporary program folder.
bool radioScreens(const QString& folder) {
    // A program folder with the built radio library and the club server's station list.
    QTemporaryDir program;
    const QDir build(LibraryFolder());
    if (!QFile::copy(build.filePath(kRadioLibrary), QDir(program.path()).filePath(kRadioLibrary)) ||
        !QFile::copy(
            build.filePath(QStringLiteral("../server/data-defaults/downloads/") + kRadioListFile),
            QDir(program.path()).filePath(kRadioListFile))) {
        std::fprintf(stderr, "radio library or station list not built\n");
        return false;
    }
    bool ok = true;
    // A country and a volume of its own in each design; the radio on in two of them.
    const struct {
        int country;
        int volumeSteps;
        bool on;
    } states[] = {{0, 2, true}, {12, 0, false}, {16, 4, true}, {14, -2, false}};
    // states is indexed by the design's position, one entry for each design.
    for (std::size_t i = 0; i < std::size(kShotDesigns); ++i) {
        const ShotDesign& design = kShotDesigns[i];
        AppContext context;
        prepare(context);
        context.options.purpleWindows = design.purple;
        context.options.windowDesign = design.gray;
        // Shown, not heard: the stations' addresses are the server's placeholders.
        Radio radio(context.streams, program.path());
        radio.CheckRadio(true);
        radio.FillStationList(states[i].country);
        // The sign of volumeSteps picks the direction and its size the count: -2 steps down twice
        // and 0 leaves the volume alone.
        for (int step = 0; step < std::abs(states[i].volumeSteps); ++step)
            radio.stepVolume(states[i].volumeSteps > 0);
        if (states[i].on)
            radio.ToggleRadio();
        TFormRadio window(radio, context.words, context.pictures.Fonts());
        DressWindow(context, window,
                    {QStringLiteral("Radio"), QString(), context.words.Word("Radio")});
        ok &= saveDialog(window, QStringLiteral("%1/radio-%2.png").arg(folder, design.name));
        // The first design also shows the open country list. The screen is grabbed over the union
        // of the window's frame and the popup's frame so that the whole list is in the picture.
        if (i == 0) {
            // The open country list shows its long names whole beside the narrow closed box.
            window.show();
            window.countryList()->showPopup();
            for (int n = 0; n < 20; ++n)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            const QRect area = window.frameGeometry().united(
                window.countryList()->view()->window()->frameGeometry());
            ok &= saveImage(window.screen()
                                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                .toImage(),
                            folder + QStringLiteral("/radio-countries.png"));
            window.countryList()->hidePopup();
            window.close();
        }
        // The radio is stopped before it goes out of scope at the end of each pass.
        radio.stop();
    }
    // The menu screen with the radio set switched on and the music player offered.
    SampleWindow shot(4, [&program](AppContext& context) {
        context.radio.setProgramFolder(program.path());
        context.radio.CheckRadio(true);
        context.radio.ToggleRadio();
        context.musicPlayer.takePlaylist("Duo_Varko~Salon_waltz.mp3\nA~a.mp3\nB~b.mp3\n"
                                         "C~c.mp3\nD~d.mp3\n",
                                         QStringLiteral("http://127.0.0.1:1/music/"));
    });
    // The window settles and leaves its intro before the shot, and its radio is stopped
    // afterwards.
    settle(*shot.window);
    leaveIntro(*shot.window);
    ok &= save(*shot.window, QStringLiteral("%1/menu-radio.png").arg(folder));
    shot.context.radio.stop();
    return ok;
}

} // namespace varko
