#pragma once
// A player's program at a tournament table without a window: the game engine with the scripted
// driver for the user's moves, the tournament connection's framing and the program's own receive
// loop. Tests and the tables' benchmark play whole games with it over TCP.

#include "engine.h"
#include "recordingtable.h"
#include "scripteddriver.h"
#include "tournamentmessages.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace varko {

class ScriptedTournamentClient : public QObject {
    Q_OBJECT
  public:
    ScriptedTournamentClient(int seat, std::uint64_t seed, QObject* parent = nullptr);
    ~ScriptedTournamentClient() override;

    void connectTo(const QString& host, quint16 port);
    // The user stops moving after this many moves sent (the clock test's silent player).
    void goSilentAfter(int moves) { m_silentAfter = moves; }
    // Bytes written as they stand, outside the framing.
    void writeRaw(const QByteArray& bytes);
    // Sends a message through the framing without touching the local game.
    void sendFramed(const QByteArray& message);
    void leave();
    void dropConnection() { m_socket.abort(); }

    const GameSession& session() const { return m_session; }
    int seat() const { return m_seat; }
    int movesSent() const { return m_movesSent; }
    int dealsReceived() const { return m_deals; }
    // Received moves that this program's copy did not allow.
    int movesRefused() const { return m_refused; }
    // The first letter of a received "a" or "T" frame, 0 while none came.
    char ending() const { return m_ending; }
    bool disconnected() const { return m_disconnected; }
    // The game was summed up and left, as the player's "Exit to menu".
    bool gameLeft() const { return m_dealtOnce && !m_session.TableActive; }

  signals:
    void frameSent(const QByteArray& frame);
    void messageReceived(const TournamentMessage& message);
    void finished();

  private:
    class WireTable;
    void received();
    void act();
    bool ourMove() const;

    const int m_seat;
    GameSession m_session;
    std::unique_ptr<WireTable> m_table;
    RecordingRecords m_records;
    EngineSettings m_settings;
    SeededRandom m_random;
    Engine m_engine;
    ScriptedDriver m_driver;
    QTcpSocket m_socket;
    TournamentReceiver m_receiver;
    QTimer m_actTimer;
    int m_movesSent = 0;
    int m_silentAfter = -1;
    int m_deals = 0;
    int m_refused = 0;
    bool m_dealtOnce = false;
    bool m_disconnected = false;
    char m_ending = 0;
};

} // namespace varko
