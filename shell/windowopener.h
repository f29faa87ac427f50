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
class ChatNewsChecks;
struct GameBookkeeping;
class ClubRecords;
class LibraryDownload;
class OnlineSession;
class RatedGames;

class WindowOpener : public QObject {
    Q_OBJECT
  public:
    WindowOpener(AppContext& context, ClubRecords& records, QWidget& window);
    ~WindowOpener() override;
    // The online windows talk to this session; `saveOptions` writes the options file.
    void setOnline(OnlineSession& online, std::function<void()> saveOptions);
    // A rated game locks the account form while it runs.
    void setRatedGames(const RatedGames& rated) { m_rated = &rated; }
    // What the chat and the news have seen.
    // The news page opens in the browser, or in a window of the program's own without one.
    void setChatNews(ChatNewsChecks& chatNews);

    // room: the area the window sizes are measured against.
    void OpenOptions(QSize room);
    void OpenTopTen();
    void OpenHistory();
    // A player's statistics over the history, over `over` when given; an empty player shows
    // the one who played last.
    void OpenPlayerStatistics(const QString& player = {}, QWidget* over = nullptr);
    // The flight speed, from the popup menu or from the options window over it.
    void OpenSpeed(QWidget* over = nullptr);
    void OpenAbout();
    // The program's help page in the system's browser, at a section when one is named; in the
    // program's own help window when no browser can be started.
    // Over a window that is open (F1 in it), the program's own help window belongs to that one.
    void OpenHelp(const QString& section = {}, QWidget* over = nullptr);
    // Starts the system's browser on an address; false when none could be started.
    std::function<bool(const QUrl&)> openBrowser;
    // The own help window while it is open.
    HelpWindow* helpWindow() const { return m_help; }
    // The news page in the program's own window, while it is open.
    HelpWindow* newsWindow() const { return m_news; }
    // An icon of the menu screen: its window, the web page, or why it cannot open.
    void OpenMenuIcon(MenuScreen::Icon icon);
    // The radio window, or why the radio cannot be used.
    void OpenRadio();
    // Switches the radio on or off, or says why it cannot be used.
    void ToggleRadio();
    // After a finished game: its result sounds again, or every twentieth game the end-of-cycle
    // window shows.
    void ShowCycleEnd();
    // Every window and command the user opens sounds the same.
    void playOpening();

    // The account window; before a rated game "Play global rating" may be chosen in it.
    void OpenAccount(bool forRatedGame = false);
    // The world tables at a table (1..7); 0: the one the menu's entry opens with.
    void OpenWorldTopTen(int table = 0);
    // The chat, unless the server pauses it; the news page in the system's browser.
    void OpenChat();
    void OpenNews();
    // The end of an account's cycle: its place in the account table and the Qels it earned.
    void ShowAccountCycleEnd(int place, qint64 score, qint64 bonus);
    // A completed local cycle: the send window follows the end-of-cycle window.
    void OfferToWorldTable(qint64 score);
    void OpenSendWindow(qint64 score);
    bool chatOpen() const { return m_chatOpen; }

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

  protected:
    // F1 in any window of this program's opens the help at that window's section.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowClubCycleEnd(const GameBookkeeping& game);
    void OpenStatistics();
    // The club's download: saved where the player says, checked, then announced.
    void OpenDownload();
    void downloadFinished(bool ok);
    void showNewsWindow(const QUrl& page);
    // F1 in that window opens the help at its section.
    void helpOnF1(QWidget& window, const QString& section);

    AppContext& m_context;
    OnlineSession* m_online = nullptr;
    std::function<void()> m_saveOptions;
    ClubRecords& m_records;
    QWidget& m_window;
    LibraryDownload* m_download;
    QString m_downloadTarget;
    QPointer<HelpWindow> m_help;
    QPointer<HelpWindow> m_news;
    const RatedGames* m_rated = nullptr;
    ChatNewsChecks* m_chatNews = nullptr;
    int m_lastWorldTable = 3;
    qint64 m_offeredScore = -1;
    bool m_chatOpen = false;
};

} // namespace varko
