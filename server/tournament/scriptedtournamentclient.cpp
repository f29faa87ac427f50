/*
 * Plays one seat's game engine against a server connection. Bytes from the socket go through
 * TournamentReceiver, and deals and the opponent's moves are applied to the local session. A
 * zero-interval timer then lets the scripted driver make this seat's moves, one step per tick,
 * while ourMove holds. Each message the engine sends goes out through WireTable, which counts it
 * and wraps it in the tournament framing. finished is emitted when the opponent leaves or times
 * out, when the socket disconnects, or when this side has left the table after a deal.
 */
#include "scriptedtournamentclient.h"

#include "dealmessage.h"
#include "peermoves.h"
#include "startdeal.h"

namespace varko {

// Forwards each message the engine sends to the connection. The count it keeps is what
// goSilentAfter is compared against.
class ScriptedTournamentClient::WireTable final : public SilentTable {
  public:
    explicit WireTable(ScriptedTournamentClient& client) : m_client(client) {}
    void send(std::string_view message) override {
        ++m_client.m_movesSent;
        m_client.sendFramed(QByteArray(message.data(), qsizetype(message.size())));
    }

  private:
    ScriptedTournamentClient& m_client;
};

// Members are built in declaration order, so m_table exists before m_engine takes a reference to
// it, and m_engine before m_driver.
ScriptedTournamentClient::ScriptedTournamentClient(int seat, std::uint64_t seed, QObject* parent)
    : QObject(parent), m_seat(seat), m_table(std::make_unique<WireTable>(*this)),
      m_random(seed), m_engine{m_session, *m_table, m_records, m_settings, m_random},
      m_driver(m_engine, seed) {
    m_settings.cardFlight = false;
    m_settings.soundOn = false;
    m_session.Tournament = true;
    m_session.TournamentSeat = seat;
    m_session.Slot = GameSlot::TournamentGame;
    // Seat 1 of the engine is the other player: its moves only arrive over the connection.
    m_driver.seat1Player = [] {};
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The first frame names the seat, "connect2" for seat 2.
        sendFramed("connect" + QByteArray::number(m_seat));
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &ScriptedTournamentClient::received);
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
        // A summed-up game is still left by the user after the table closed.
        m_disconnected = true;
        emit finished();
    });
    // An interval of 0 runs act once per event-loop pass, so moves go out one step at a time
    // between reads of the socket.
    m_actTimer.setInterval(0);
    connect(&m_actTimer, &QTimer::timeout, this, &ScriptedTournamentClient::act);
}

ScriptedTournamentClient::~ScriptedTournamentClient() = default;

void ScriptedTournamentClient::connectTo(const QString& host, quint16 port) {
    m_socket.connectToHost(host, port);
}

void ScriptedTournamentClient::writeRaw(const QByteArray& bytes) {
    m_socket.write(bytes);
}

void ScriptedTournamentClient::sendFramed(const QByteArray& message) {
    const QByteArray frame = TournamentFrame(message, m_seat);
    m_socket.write(frame);
    emit frameSent(frame);
}

void ScriptedTournamentClient::leave() {
    sendFramed("disA");
    m_socket.disconnectFromHost();
}

void ScriptedTournamentClient::received() {
    for (const TournamentMessage& m : m_receiver.feed(m_socket.readAll())) {
        emit messageReceived(m);
        switch (m.kind) {
        case TournamentMessage::Kind::Deal: {
            const auto deal = DecodeDealMessage(m.bytes.toStdString());
            // A deal that fails to decode only counts as refused; the rest of the batch is still
            // handled.
            if (!deal) {
                ++m_refused;
                break;
            }
            ApplyDealMessage(m_session, *deal, m_seat == 1);
            // The first deal starts a new game, and every later one the next deal.
            StartDeal(m_engine, m_dealtOnce ? DealKind::NextDeal : DealKind::NewGame);
            m_dealtOnce = true;
            ++m_deals;
            break;
        }
        case TournamentMessage::Kind::Game:
            if (!ApplyPeerGameMessage(m_engine, m.bytes.toStdString()))
                ++m_refused;
            break;
        case TournamentMessage::Kind::OpponentLeft:
        case TournamentMessage::Kind::OpponentTimedOut:
            m_ending = m.kind == TournamentMessage::Kind::OpponentLeft ? 'a' : 'T';
            m_actTimer.stop();
            emit finished();
            // return rather than break: the rest of the batch is skipped and the timer is not
            // started again.
            return;
        case TournamentMessage::Kind::Chat:
            break;
        }
    }
    // The timer resumes only after a deal and before any ending has arrived. act stops it again
    // when nothing is for this side to do.
    if (m_dealtOnce && m_ending == 0)
        m_actTimer.start();
}

// True at a finished game waiting for its exit, or when button 0 is enabled at the start of a deal
// or after a trick, deal or game. Otherwise true only in the Seat2ToPlay or LayingOut turn states.
bool ScriptedTournamentClient::ourMove() const {
    const GameSession& s = m_session;
    if (!s.TableActive)
        return false;
    if (s.AwaitExit && s.GameFinished)
        return true;
    if (s.DealStarted == 1 || s.Turn == TurnState::TrickComplete || s.Turn == TurnState::DealOver ||
        s.Turn == TurnState::GameOver)
        return s.Buttons[0].enabled;
    return s.Turn == TurnState::Seat2ToPlay || s.Turn == TurnState::LayingOut;
}

void ScriptedTournamentClient::act() {
    // With m_silentAfter at -1 the silence test never applies. Otherwise the timer stops for good
    // once m_movesSent reaches it.
    if ((m_silentAfter >= 0 && m_movesSent >= m_silentAfter) || !ourMove()) {
        m_actTimer.stop();
        return;
    }
    m_driver.step();
    // A step that closed the table after at least one deal means the game was summed up and left.
    if (m_dealtOnce && !m_session.TableActive) {
        m_actTimer.stop();
        emit finished();
    }
}

} // namespace varko
