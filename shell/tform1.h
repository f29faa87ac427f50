#pragma once
// The main window: the intro, the menu screen and the table, one after the other, and the 20 ms
// main tick.

#include "menuscreen.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QTimer;

namespace varko {

struct AppContext;
class GameCommands;
class GameController;
class GifRecorder;
class LanSession;
class TableWidget;
class TFormPassword;
class TQelCardsButton;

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
    QPushButton* newPlayerButton() const { return m_newPlayer; }
    QPushButton* optionsButton() const { return m_options; }
    QPushButton* modeButton() const { return m_mode; }
    QPushButton* historyButton() const { return m_history; }
    QTimer* mainTick() const { return m_timer1; }
    // The popup menu's commands about the running game.
    GameCommands& gameCommands() { return *m_commands; }
    QAction* generalScoreAction() const { return m_generalScore; }
    QAction* changeNameAction() const { return m_changeName; }
    // `Timer2`: restarts the background melody when it stopped by itself.
    QTimer* musicWatchdog() const { return m_timer2; }
    // `TimerCal` (10 s): the calendar pictures of the menu screen.
    QTimer* calendarTimer() const { return m_timerCal; }
    // Records the deals as GIF pictures while the options say so.
    GifRecorder& gifRecorder() { return *m_recorder; }
    // Opens the Welcome window for a new player and starts the game when it is accepted.
    void StartNewPlayerGame();
    // Opens the Welcome window for profile 1..5 of the club; an empty profile starts nothing.
    void StartProfileGame(int slot);
    // Asks before leaving a game for the menu screen.
    void QuitClick();
    // The background melody, once the club files have been found sound.
    void StartMusic();
    // When set, questions are answered by this instead of a message box (for tests).
    std::function<bool(const QString&)> confirm;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void applyWindowSize();
    QRect availableScreenArea() const;
    // The area the window sizes are measured against (see WindowSizeFits).
    QSize roomForSizes() const;
    void leaveIntro();
    void showMenuScreen();
    void showTableScreen();
    void setMenuControlsVisible(bool visible);
    // The popup commands that need a game follow the screen and what the game allows.
    void updateGameCommands();
    // The classic or the picture look of the menu's buttons and background.
    void applyMenuDesign();
    // The store keeps one background: the menu's or the table's design, whichever shows. Nothing
    // to do while both designs are the same.
    void loadBackground(bool forMenu);
    void layoutMenu();
    void onTick();
    // Shows the Welcome window and keeps what it remembers in the options.
    int runWelcome(TFormPassword& welcome);
    // A question of its own window title: the main window's may carry the forecast.
    bool ask(const QString& title, const QString& question);
    // Every window and command the user opens sounds the same.
    void playOpening();
    void TimerCalTimer();
    void updateCaption();
    void FillProfileButtons();
    // The texts of the window in the current language.
    void applyTexts();
    void OpenOptions();
    // Loads the pictures and fonts again after the options changed them.
    void reloadPictures();
    // An icon of the menu screen: its window, the web page, or why it cannot open.
    void openMenuIcon(MenuScreen::Icon icon);
    // The program's help page in the system's browser, at a section when one is named.
    void OpenHelp(const QString& section = {});
    void OpenTopTen();
    void OpenHistory();
    // After a finished game: its result sounds again, or every twentieth game the end-of-cycle
    // window shows.
    void showCycleEnd();

    AppContext& m_context;
    Screen m_screen = Screen::Intro;
    TableWidget* m_table;
    GameController* m_controller;
    LanSession* m_lan;
    QTimer* m_timer1;
    QTimer* m_timer2 = nullptr;
    QTimer* m_timerCal = nullptr;
    QList<QPushButton*> m_profileButtons;
    QPushButton* m_newPlayer;
    TQelCardsButton* m_panel4; // the profile list's header, a plate that takes no clicks
    QPushButton* m_exit;
    QPushButton* m_options;
    QPushButton* m_topTen;
    QPushButton* m_history;
    QPushButton* m_mode;
    QMenu* m_popup;
    QAction* m_quit;
    QAction* m_generalScore;
    QAction* m_changeName;
    QAction* m_speedAction;
    QAction* m_helpAction;
    QAction* m_aboutAction;
    QAction* m_radioAction;
    QAction* m_chatAction;
    QMenu* m_popup2; // over the deal counter
    QAction* m_comment;
    QAction* m_convention;
    GameCommands* m_commands;
    int m_introFrame = 0;
    QImage m_introPicture; // the intro at the window's size
    MenuScreen* m_menu = nullptr;
    GifRecorder* m_recorder;
};

} // namespace varko
