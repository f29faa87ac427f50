#pragma once
// The online tournament on the main window: opens the lobby, holds the table's connection (CS)
// while a seat is taken, starts the game when the server deals, runs the move clock (TimerTimer)
// and ends the game when the opponent leaves or runs out of time, the local time runs out or the
// server goes away.

#include "tftour.h"
#include "tourclock.h"
#include "tourconnection.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QTimer;
class QWidget;

namespace varko {

struct AppContext;
struct GameSession;
class GameController;
class GameStarter;
class OnlineSession;
class TableWidget;

class TourPlay : public QObject {
    Q_OBJECT
  public:
    // 0 none; 1 seat taken, connecting; 2 "connect" sent; 3 a game on the table; 10 game over.
    enum class State { None = 0, Connecting = 1, Connected = 2, Playing = 3, Over = 10 };

    TourPlay(AppContext& context, GameController& controller, GameStarter& starter,
             OnlineSession& online, TableWidget& table, QWidget& window);
    ~TourPlay() override;

    // Opens the tournament window (the lobby); it stays open until a game starts or it closes.
    void OpenTournament();
    TFTour* lobby() const { return m_lobby; }
    TourConnection& connection() { return m_cs; }
    State state() const { return m_state; }
    const MoveClock& clock() const { return m_clock; }
    QTimer* timerTimer() const { return m_timerTimer; }

    // Shows the notice window with its lines; replaceable by tests.
    std::function<void(const QStringList& lines)> showNotice;
    // Shows a message of the lobby; replaceable by tests.
    std::function<void(const QString& text)> showLobbyMessage;
    // Opens the world top ten at the given table. While set, and while the window pictures
    // are there, the lobby's "Top 10" opens that window's tournament table.
    std::function<void(int table)> openWorldTopTen;

  signals:
    // A tournament window was opened (tests and screenshots reach it here).
    void lobbyOpened(varko::TFTour* lobby);
    // A finished tournament game was written to the history with its change of score.
    void historyWritten(int result);

  private:
    void seatTaken(int table, int seat, const QByteArray& host, quint16 port);
    void seatLeft();
    void gameStarting();
    void clockStarted(int seat);
    void clocksStopped();
    void second();
    void localTimeUp();
    void opponentGone(bool timedOut);
    void connectionLost();
    // Ends the game on the table without its sum-up: the clock stops, the notice shows. scored:
    // the server counted the game's end, so that the history keeps it.
    void endEarly(const char* sound, const QStringList& lines, bool scored);
    void finishedGameLeft(const GameSession& session);
    // Writes the game's history line once the server has scored it.
    void writeHistory(const GameSession& session);
    bool gameOnTable() const;
    QString opponentName() const;

    AppContext& m_context;
    GameController& m_controller;
    GameStarter& m_starter;
    OnlineSession& m_online;
    TableWidget& m_table;
    QWidget& m_window;
    TourConnection m_cs;
    QPointer<TFTour> m_lobby;
    QTimer* m_timerTimer;
    MoveClock m_clock;
    State m_state = State::None;
    bool m_failed = false;
    bool m_endedEarly = false;
    int m_ownTable = 0, m_ownSeat = 0;
    qint64 m_scoreBefore = 0;
};

} // namespace varko
