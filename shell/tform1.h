#pragma once
// The main window: the intro, the menu screen and the table, one after the other; it owns the
// main tick and the other timers, the LAN connection and the popup menus.

#include "tablescale.h"

#include <QWidget>

#include <functional>

class QMenu;
class QAction;
class QPushButton;
class QTimer;

namespace varko {

struct AppContext;
class ChatNewsWiring;
class GameCommands;
class GameController;
class GameStarter;
class GifRecorder;
class IntroScreen;
class LanSession;
class MenuScreen;
class OnlineWiring;
class RatedWiring;
class TableWidget;
class TourPlay;
class WindowOpener;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    enum class Screen { Intro, Menu, Table };

    explicit TForm1(AppContext& context, QWidget* parent = nullptr);
    ~TForm1() override;

    Screen screen() const { return m_screen; }
    GameController& controller() { return *m_controller; }
    // The connection of network play: the LAN peer is seat 1 of a network game.
    LanSession& lanSession() { return *m_lan; }
    TableWidget& table() { return *m_table; }
    QPushButton* newPlayerButton() const;
    QPushButton* optionsButton() const;
    QPushButton* modeButton() const;
    QPushButton* historyButton() const;
    QTimer* mainTick() const { return m_timer1; }
    // The popup menu's commands about the running game.
    GameCommands& gameCommands() { return *m_commands; }
    QAction* generalScoreAction() const { return m_generalScore; }
    QAction* changeNameAction() const { return m_changeName; }
    QAction* hintAction() const { return m_hint; }
    QAction* newGameAction() const { return m_newGame; }
    QMenu* popupMenu() const { return m_popup; }
    // `Timer2`: restarts the background melody when it stopped by itself.
    QTimer* musicWatchdog() const { return m_timer2; }
    // `TimerCal` (10 s): the calendar pictures of the menu screen.
    QTimer* calendarTimer() const { return m_timerCal; }
    // Records the deals as GIF pictures while the options say so.
    GifRecorder& gifRecorder() { return *m_recorder; }
    // Asks before leaving a game for the menu screen.
    void QuitClick();
    // Ctrl+N and "New game": the player at the table plays again, asked first while the game
    // still runs.
    void NewGameClick();
    // The background melody, once the club files have been found sound.
    void StartMusic();
    // The online services: the session, its start-up and the game reports.
    OnlineWiring& online() { return *m_online; }
    TourPlay& tourPlay() { return *m_tour; }
    // The signed-in account's rated games; the chat and the news.
    RatedWiring& ratedGames() { return *m_rated; }
    ChatNewsWiring& chatNews() { return *m_chatNews; }
    // The pictures of the menu and the table, loaded once the intro's first frame is on the
    // screen, or earlier when something needs them first. Does nothing the second time.
    void loadPictures();
    // Writes the options file (the statistics window saves once a like is counted).
    std::function<void()> saveOptions;
    // When set, questions are answered by this instead of a message box (for tests).
    std::function<bool(const QString&)> confirm;

  signals:
    // The intro's first frame has reached the screen: what the start-up put off may follow
    // (the window's own pictures are loaded right after).
    void introShown();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void buildPopupMenus();
    void connectWindows();
    void applyWindowSize();
    // The table and the menu at the window's size, with their pictures.
    void applyScale();
    // F11: the whole screen, or back to the window size chosen before.
    void toggleFullScreen();
    QRect availableScreenArea() const;
    // The area the window sizes are measured against (see WindowSizeFits).
    QSize roomForSizes() const;
    void leaveIntro();
    void showMenuScreen();
    void showTableScreen();
    // The popup commands that need a game follow the screen and what the game allows.
    void updateGameCommands();
    // The window's menu at pos (window coordinates), as a right click there shows it.
    void showPopup(const QPoint& pos);
    // The store keeps one background: the menu's or the table's design, whichever shows. Nothing
    // to do while both designs are the same.
    void loadBackground(bool forMenu);
    void onTick();
    // A question of its own window title: the main window's may carry the forecast.
    bool ask(const QString& title, const QString& question);
    void TimerCalTimer();
    void updateCaption();
    void FillProfileButtons();
    // The texts of the window in the current language.
    void applyTexts();
    // Loads the pictures and fonts again after the options changed them.
    void reloadPictures();

    AppContext& m_context;
    Screen m_screen = Screen::Intro;
    // The window size F11 returns to (0: none chosen yet this run).
    int m_windowedSize = 0;
    TableScale m_scale;
    bool m_picturesLoaded = false;
    TableWidget* m_table;
    GameController* m_controller;
    LanSession* m_lan;
    IntroScreen* m_intro;
    MenuScreen* m_menu;
    GameStarter* m_starter;
    WindowOpener* m_opener;
    OnlineWiring* m_online;
    TourPlay* m_tour = nullptr;
    RatedWiring* m_rated = nullptr;
    ChatNewsWiring* m_chatNews = nullptr;
    QTimer* m_timer1;
    QTimer* m_timer2;
    QTimer* m_timerCal;
    QMenu* m_popup;
    QAction* m_quit = nullptr;
    QAction* m_generalScore = nullptr;
    QAction* m_changeName = nullptr;
    QAction* m_hint = nullptr;
    QAction* m_newGame = nullptr;
    QAction* m_speedAction = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_statsAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_radioAction = nullptr;
    QAction* m_chatAction = nullptr;
    QMenu* m_popup2; // over the deal counter
    QAction* m_comment = nullptr;
    QAction* m_convention = nullptr;
    GameCommands* m_commands;
    GifRecorder* m_recorder;
};

} // namespace varko
