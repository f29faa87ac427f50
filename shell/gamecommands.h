#pragma once
// The main window's commands about the running game: the general count window, the deal
// counter's balloon and changing the player's name.

#include <QObject>

#include <functional>

class QWidget;

namespace varko {

struct AppContext;
class BalloonHint;
class GameController;
class TableWidget;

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
