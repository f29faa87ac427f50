#pragma once
// Opens the secondary windows of the main window (options, top ten, history, speed, about, the
// menu screen's icons, help, the end of a cycle), each dressed alike and opened with the same
// sound. What the user changes in them comes back by signals; the windows of later parts open
// here too.

#include "helpwindow.h"
#include "menuscreen.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class QUrl;
class QWidget;

namespace varko {

struct AppContext;
class ClubRecords;
class LibraryDownload;
class OnlineSession;

class WindowOpener : public QObject {
    Q_OBJECT
  public:
    WindowOpener(AppContext& context, ClubRecords& records, QWidget& window);
    ~WindowOpener() override;
    // The online windows talk to this session; `saveOptions` writes the options file.
    void setOnline(OnlineSession& online, std::function<void()> saveOptions);

    // room: the area the window sizes are measured against.
    void OpenOptions(QSize room);
    void OpenTopTen();
    void OpenHistory();
    // The flight speed, from the popup menu or from the options window over it.
    void OpenSpeed(QWidget* over = nullptr);
    void OpenAbout();
    // The program's help page in the system's browser, at a section when one is named; in the
    // program's own help window when no browser can be started.
    void OpenHelp(const QString& section = {});
    // Starts the system's browser on an address; false when none could be started.
    std::function<bool(const QUrl&)> openBrowser;
    // The own help window while it is open.
    HelpWindow* helpWindow() const { return m_help; }
    // An icon of the menu screen: its window, the web page, or why it cannot open.
    void OpenMenuIcon(MenuScreen::Icon icon);
    // The radio window, or why the radio cannot be used.
    void OpenRadio();
    // Switches the radio on or off, or says why it cannot be used.
    void ToggleRadio();
    // A service of its own that this program cannot reach: the chat.
    void ShowUnavailable(const QString& message);
    // After a finished game: its result sounds again, or every twentieth game the end-of-cycle
    // window shows.
    void ShowCycleEnd();
    // Every window and command the user opens sounds the same.
    void playOpening();

  signals:
    // Changes made in the options window, as they are made.
    void languageChanged();
    void windowSizeChanged();
    void cursorsChanged(bool own);
    void animationsChanged();
    void networkPlayChanged();
    void picturesChanged();
    void fontsChanged();
    // The tournament icon was clicked while an account is signed in.
    void tournamentWanted();

  private:
    void OpenAccount();
    void OpenStatistics();
    // The club's download: saved where the player says, checked, then announced.
    void OpenDownload();
    void downloadFinished(bool ok);

    AppContext& m_context;
    OnlineSession* m_online = nullptr;
    std::function<void()> m_saveOptions;
    ClubRecords& m_records;
    QWidget& m_window;
    LibraryDownload* m_download;
    QString m_downloadTarget;
    QPointer<HelpWindow> m_help;
};

} // namespace varko
