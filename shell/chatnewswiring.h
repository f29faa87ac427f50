#pragma once
// The chat and news in the running program: the checks when the menu screen is shown anew and on
// the ticks of the menu calendar's 10 s timer, the indicators they light, and the windows their
// clicks open.

#include <QObject>

namespace varko {

struct AppContext;
class ChatNewsChecks;
class MenuScreen;
class OnlineSession;
class WindowOpener;

class ChatNewsWiring : public QObject {
    Q_OBJECT
  public:
    ChatNewsWiring(AppContext& context, OnlineSession& online, MenuScreen& menu,
                   WindowOpener& opener, QObject* parent);

    ChatNewsChecks& checks() { return *m_checks; }
    // The menu screen was shown anew, from the intro or from a game. Before the online start-up
    // is through, the checks wait for it: they need the addresses the directory gives.
    void menuShown();
    // One tick of the calendar's timer.
    void tick();

  private:
    AppContext& m_context;
    MenuScreen& m_menu;
    WindowOpener& m_opener;
    ChatNewsChecks* m_checks;
    bool m_startedUp = false;
    bool m_checkWhenStarted = false;
};

} // namespace varko
