#pragma once
// The main window's online side: the one OnlineSession of the run, its start-up, the directory's
// message, the account's lamp and the information counter on the menu screen, and the game
// report after every finished game. The windows it needs open through the window opener.

#include "servicerequests.h"

#include <QObject>

#include <functional>

class QWidget;

namespace varko {

struct AppContext;
struct GameSession;
struct InfoCounterReading;
class MenuScreen;
class OnlineSession;
struct Options;

class OnlineWiring : public QObject {
    Q_OBJECT
  public:
    OnlineWiring(AppContext& context, MenuScreen& menu, QWidget& window);
    ~OnlineWiring() override;

    OnlineSession& session() { return *m_session; }
    // The options file has been read (complete or not): the stored addresses are taken, the
    // directory is read and the remembered account signs in. A club of the reporting
    // distribution then reports the start to the statistics service; `saveOptions` keeps what
    // the report changed.
    void start(bool optionsComplete, bool reportStart = false,
               std::function<void()> saveOptions = {});
    // Before the options file is written.
    void storeEndpoints(Options& options) const;
    // A finished game was left: its report goes to the statistics service.
    void reportGame(const GameSession& session);
    // What kind of game a finished game was, as the report and the cycle count see it (read
    // after the table was left, when the tournament flag is off again).
    static ReportedGame GameOf(const GameSession& session);
    // The counter shows another kind: its value is read and drawn when it comes.
    void readCounter(int kind);

  private:
    AppContext& m_context;
    MenuScreen& m_menu;
    QWidget& m_window;
    OnlineSession* m_session;
};

} // namespace varko
