#pragma once
// Drives a game on the desktop: starts it, feeds the user's clicks and the main tick to the
// engine through the presentation queue, and lets the computer move seat 1 or hands it to a
// remote seat.

#include "clubrecords.h"
#include "computerplayer.h"
#include "engine.h"
#include "expertthinker.h"
#include "lanmessages.h"
#include "opponentchoice.h"
#include "presentationqueue.h"
#include "programsounds.h"
#include "qttableport.h"
#include "seat2memory.h"
#include "startdeal.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <random>

namespace varko {

struct AppContext;
class LanSession;
class RemoteSeat;
class TourConnection;
class TableWidget;

class GameController : public QObject {
    Q_OBJECT
  public:
    // Takes the table's clicks, buttons and chat lines as the user's inputs.
    GameController(AppContext& context, TableWidget& table, QObject* parent = nullptr);

    PresentationQueue& queue() { return m_queue; }
    QtTablePort& port() { return m_port; }
    Engine& engine() { return m_engine; }

    // A new player's game against the computer, after the Welcome window accepted the name.
    void StartNewPlayerGame(const QString& name);
    // A game against the computer for profile 1..5 of the club (its record comes from the club).
    void StartProfileGame(int slot, const QString& name);
    ClubRecords& records() { return m_records; }
    // A game of network play on a connection whose peer has joined; the connection is seat 1
    // until the game is left. slot: the profile of the network club that plays, or a new player.
    void StartLanGame(LanSession& lan, const QString& ownName, GameSlot slot = GameSlot::NewPlayer);
    // A tournament table's connection is seat 1 from now on; the game starts with the server's
    // first deal, seated by the connection's seat and played under the account's nick.
    void JoinTournament(TourConnection& cs, const QString& ownName);
    // The opponent's nick once the lobby names it.
    void setOpponentName(const QString& name);
    // A tournament game ends without its sum-up; only "Exit to menu" is left.
    void endTournamentGameEarly();
    // The main tick: seat 1's move in a local game, once everything before it has been shown.
    // The expert or the master decides off the window's thread and moves when its decision comes
    // back.
    void tick();
    // In a local game at the user's turn: lifts the card the master would play there for a
    // moment. The game itself is not touched.
    void requestHint();
    bool hintAvailable() const;
    // The computer player of the running game (read from the options' file as the game starts).
    Opponent opponent() const { return m_opponent; }
    // A decision of the expert or the master (a move or a hint) is under way off the window's
    // thread.
    bool expertThinking() const { return m_thinker.thinking(); }
    // The user's inputs; each takes effect after what is being shown has been shown.
    void firstButton();
    void secondButton();
    // The card under the mouse when it was pressed: the click applies to that card.
    void handClicked(bool rightButton, CardCode card);
    bool handAccepts(CardCode card) const;
    void toggleForecast();
    // Sends a chat line to the peer and shows it.
    void sendChat(const QString& text);
    bool forecast() const { return m_computer.forecast; }
    // Leaves the game for the menu (the user confirmed).
    void quitToMenu();
    // The user of the running game takes a new name and password (a game against the computer
    // only); nameChanged tells whether it was done.
    void changePlayerName(const QString& name, const QString& password);

  signals:
    void leftTable();
    // A finished game was left for the menu; the session still holds its result.
    void finishedGameLeft(const varko::GameSession& session);
    // The peer left a game that was not finished (host: true when this side hosted).
    void peerInterrupted(bool wasHost);
    // A chat line to show: sent or received, on a LAN in the colour of this side's role.
    void chatLine(int colourIndex, const QString& text);
    // The server's first deal of a tournament game arrived: the table is to show.
    void tournamentGameStarting();
    // After changePlayerName: false when the club could not be written and nothing changed.
    void nameChanged(bool changed, const QString& name);

  private:
    // A new game of the user named ownName, by the rules of the options.
    GameSetup setUpGame(const QString& ownName, GameSlot slot);
    void applyReceived(const LanMessage& message);
    void applyTournamentMessage(const LanMessage& message);
    void onPeerDisconnected();
    // The sound of a received chat line.
    void chatSound();
    // Seat 1 is played over this connection from now on; none: by the computer.
    void takeSeat(RemoteSeat* seat);
    // Ends the connection of the remote seat, if there is one.
    void releaseSeat();
    // A local game against the computer is about to start.
    void prepareLocalGame();
    void startExpertMove();
    // Whether a decision taken on `view` in game `serial` still fits the game as it stands.
    bool stillAt(std::uint64_t serial, const InformationSet& view, Seat seat) const;

    AppContext& m_context;
    RemoteSeat* m_seat = nullptr;
    PresentationQueue m_queue;
    ProgramSounds m_sounds;
    QtTablePort m_port;
    ClubRecords m_records;
    std::unique_ptr<RandomSource> m_random;
    Seat2Memory m_seat2Memory;
    Engine m_engine;
    ComputerPlayerOptions m_computer;
    bool m_tickPending = false;
    TourConnection* m_tour = nullptr;
    QString m_tourName;
    TableWidget& m_table;
    Opponent m_opponent = Opponent::Classic;
    std::uint64_t m_expertSeed = 1;
    // Counts the games started and left: a decision of an earlier game is never applied.
    std::uint64_t m_gameSerial = 0;
    static constexpr int kChatSoundGapMs = 150;
    QElapsedTimer m_chatSound;
    // Last, so that it is gone (and its worker done) before anything a decision reads.
    ExpertThinker m_thinker;
};

} // namespace varko
