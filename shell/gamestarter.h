#pragma once
// Starting a game, whichever way it starts: the Welcome window takes the name (and in network
// play the connection), then the table shows and the first deal is dealt. New players and the
// club's profiles start here, locally or on a LAN; rated and tournament games start here too.

#include <QObject>
#include <QUrl>

#include <functional>

class QWidget;

namespace varko {

struct AppContext;
class GameController;
class LanSession;
class RatedWiring;
class TFormPassword;
class TourConnection;

class GameStarter : public QObject {
    Q_OBJECT
  public:
    GameStarter(AppContext& context, GameController& controller, LanSession& lan, QWidget& window);

    // A new player: the name offered is the last one typed, or the player of the running game.
    void StartNewPlayerGame();
    // Profile 1..5 of the club of the current mode; an empty profile starts nothing. The fifth
    // starts a rated game instead while an account is signed in.
    void StartProfileGame(int slot);
    // A seat at a tournament table was taken: the account's game there starts when the server
    // deals on that connection.
    void StartTournamentGame(TourConnection& cs, const QString& nick);
    // The player at the table plays again against the computer without the Welcome window:
    // the running game is left (a finished one counts, an unfinished one costs what leaving
    // early costs) and the next one starts from the player's profile, or as a new player's
    // game once the club no longer holds one.
    bool nextGameAvailable() const;
    void StartNextGame();
    // What leaving the running game for the next costs, said plainly; empty once it has ended.
    QString nextGameConsequence() const;
    void setRatedGames(RatedWiring& rated) { m_rated = &rated; }
    // The club server's address, asked for the public address the network Welcome window shows;
    // empty when there is none.
    std::function<QUrl()> serviceBase;

  signals:
    // The Welcome window was accepted: the table is to show before the first deal.
    void gameStarting();

  private:
    // The signed-in account's game (slot 7), once the server holds its provisional record.
    void StartRatedGame();
    // The Welcome window of network play makes the connection before it closes.
    void offerConnection(TFormPassword& welcome, bool network);
    // Shows the Welcome window and keeps what it remembers in the options.
    int runWelcome(TFormPassword& welcome);

    AppContext& m_context;
    GameController& m_controller;
    LanSession& m_lan;
    QWidget& m_window;
    RatedWiring* m_rated = nullptr;
};

} // namespace varko
