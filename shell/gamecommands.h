#pragma once
// The main window's commands about the running game: the general count window, the deal
// counter's balloon and changing the player's name.

#include "generalcount.h"
#include "tformcount.h"

#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

namespace varko {

struct AppContext;
struct GameSession;
class BalloonHint;
class GameController;
class TableWidget;

// 1 no online account signed in, 2 signed in, 3 a rated online game.
int AccountStateOf(const GameSession& session, bool accountSignedIn);
CountGame CountGameOf(const GameSession& session, int accountState);
// The count of the running game. ratingMicro is the profile's rating read at the start of the
// game; a LAN game counts from no stored games and a rating of 0.
TCount GeneralCountOf(const GameSession& session, std::int64_t ratingMicro, int accountState);

class GameCommands : public QObject {
    Q_OBJECT
  public:
    GameCommands(AppContext& context, GameController& controller, TableWidget& table,
                 QWidget* window);

    // "General score": the count of the running game in its window.
    void ShowGeneralCount();
    // "To change a name": the Welcome window for a new name and password.
    void ChangeName();
    // The mouse entered (or left) the table's deal counter.
    void dealCounterHover(bool inside);
    // The commands that need a game: whether they can be chosen now.
    bool generalCountAvailable() const;
    bool changeNameAvailable() const;

    BalloonHint* balloon() const { return m_balloon; }
    // When set, messages are handed to this instead of a message box (for tests).
    std::function<void(const QString&)> onMessage;

  private:
    void ShowGameCounterBalloon();
    void nameChanged(bool changed, const QString& name);
    void message(bool error, const QString& text);

    AppContext& m_context;
    GameController& m_controller;
    TableWidget& m_table;
    QWidget* m_window;
    BalloonHint* m_balloon = nullptr;
};

} // namespace varko
