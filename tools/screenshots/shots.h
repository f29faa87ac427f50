#pragma once
// Shared steps of the screenshot tool: letting a window settle, saving it, a club with players.

#include "appcontext.h"
#include "tform1.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;

namespace varko {

struct GameSession;

// The four designs of the secondary windows, as the options store them.
struct ShotDesign {
    bool purple;
    int gray;
    const char* name;
};
inline constexpr ShotDesign kShotDesigns[] = {
    {true, 2, "purple"}, {false, 1, "concise"}, {false, 2, "aristocratic"}, {false, 3, "ribbons"}};

// The program's folder in the build, where the libraries are laid out beside the tool's folder.
QString LibraryFolder();

void settle(TForm1& window, int ms = 150);
// A click that takes the window from the intro to the menu.
void leaveIntro(QWidget& window);
bool save(TForm1& window, const QString& path);
bool saveWidget(QWidget& widget, const QString& path);
bool saveImage(const QImage& image, const QString& path);
// From the menu to a new player's first game, answering the Welcome window as "Ann".
void startNewPlayerGame(TForm1& window);
// One move as a person would make it.
void step(TForm1& window, const GameSession& s);
// Plays from the menu until the fourth trick lies on the table.
void playToFourthTrick(TForm1& window, AppContext& context);
// A data folder whose clubs hold a few players, so the menu shows a living club.
void useSampleClub(AppContext& context, const QString& folder);

// The main window over the sample club at a window size, shown in the screen's corner, its cards
// flying at the fastest speed; `setUp` may change the context before the window is made.
struct SampleWindow {
    explicit SampleWindow(int windowSize = 1, const std::function<void(AppContext&)>& setUp = {});
    AppContext context;
    QTemporaryDir data;
    std::unique_ptr<TForm1> window;
};

// The menu in the picture design, four windows in each of the four designs, and the options
// window, the top ten, the menu and the table in Russian, German and Japanese.
bool designScreens(const QString& folder);
bool languageScreens(const QString& folder);
// The table's buttons in both table designs, the popup menu with "New game", the menu's focus
// frame and the table on the whole screen.
bool newcomerScreens(const QString& folder);
// The radio window in the four designs.
bool radioScreens(const QString& folder);
// The menu's calendar pictures on a day with holidays, and all the pictures of that day.
bool calendarScreens(const QString& folder);
// A deal recorded as a GIF: the plate while it is written, its first and last pictures.
bool gifScreens(const QString& folder);
// The online windows against a server of their own with a sample club, in two designs and in
// Russian and Japanese.
bool onlineScreens(const QString& folder);
// The main window with the club directory's message at start-up, in English, Russian and
// Japanese.
bool onlineMenuScreen(const QString& folder);
// The statistics window over a sample history in two designs and in Japanese.
bool statsScreens(const QString& folder);
// The English help page at its keys in the program's own help window.
bool helpScreens(const QString& folder);
// A hint on the table: the card the master would play lifted, with its note.
bool hintScreens(const QString& folder);
// A photo as a member would upload: a portrait-shaped picture with the member's initial.
QByteArray SamplePhoto(QColor colour, QChar initial);
// The tournament lobby with the photos of a table's players, and the tournament top ten, in two
// designs and in Russian and Japanese, against a server whose tables have seen a few games.
bool tourTopScreens(const QString& folder);
// The tournament window with occupied tables, and a tournament game as each player sees it.
bool tournamentScreens(const QString& folder);

// Runs the event loop until done() holds or limitMs have passed; says whether it holds.
template <typename Pred> bool WaitUntil(Pred done, int limitMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace varko
