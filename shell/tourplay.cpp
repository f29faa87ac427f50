/*
 * Runs one online tournament seat from the lobby to the end of its game. OpenTournament opens a
 * self-deleting TFTour lobby, and taking a seat there prepares the table through the game starter
 * and opens the TourConnection for that seat. m_state then moves from None to Connecting, then
 * Connected when the seat is bound, then Playing when the controller deals, and then Over. The
 * table port's clock signals start and stop a MoveClock that a one-second QTimer advances. Early
 * ends (local time up, opponent gone, connection lost) all pass through endEarly; history lines
 * are written only for games the server scored, from the server's score minus the score saved at
 * the deal.
 */
#include "tourplay.h"

#include "appcontext.h"
#include "cp1251.h"
#include "dresswindow.h"
#include "gamecontroller.h"
#include "gamestarter.h"
#include "history.h"
#include "historyfolder.h"
#include "onlinesession.h"
#include "ownaddresses.h"
#include "tablewidget.h"
#include "tftour.h"
#include "wordmessagebox.h"

#include <QDateTime>
#include <QDir>
#include <QTimer>

namespace varko {

namespace {
// The world top ten's table of the tournament.
constexpr int kWorldTournamentTable = 5;
} // namespace

// TourPlay is parented to the window, and the timer is parented to TourPlay, so both are deleted
// with the window; all signal wiring happens here once.
TourPlay::TourPlay(AppContext& context, GameController& controller, GameStarter& starter,
                   OnlineSession& online, TableWidget& table, QWidget& window)
    : QObject(&window), m_context(context), m_controller(controller), m_starter(starter),
      m_online(online), m_table(table), m_window(window), m_timerTimer(new QTimer(this)) {
    m_timerTimer->setObjectName(QStringLiteral("TimerTimer"));
    // Each timeout is one second of the move clock, handled by second().
    m_timerTimer->setInterval(1000);
    connect(m_timerTimer, &QTimer::timeout, this, &TourPlay::second);
    // The default notice is an information box with the lines joined by newlines; tests may
    // replace it.
    showNotice = [this](const QStringList& lines) {
        ShowMessage(&m_window, QMessageBox::Information, m_context.words, lines.join(u'\n'));
    };

    // The bind only advances from Connecting, so a bind arriving after the seat was left (state
    // None) changes nothing.
    connect(&m_cs, &TourConnection::seatBound, this, [this] {
        if (m_state == State::Connecting)
            m_state = State::Connected;
    });
    // What the server sent before the end is applied first: the last moves and "xend" may have
    // finished the game already.
    const auto afterMoves = [this](std::function<void()> end) {
        // Each wrapper keeps its own copy of the end handler and runs it only once the
        // controller's queue is idle.
        return [this, end] { m_controller.queue().whenIdle(end); };
    };
    // A failure and a peer disconnect are both treated as a lost connection; connectionLost
    // decides from gameOnTable whether this ends a game or only flags the lobby.
    connect(&m_cs, &TourConnection::failed, this, afterMoves([this] { connectionLost(); }));
    connect(&m_cs, &TourConnection::peerDisconnected, this,
            afterMoves([this] { connectionLost(); }));
    // The flag passed to opponentGone chooses the sound and the notice wording: false for leaving,
    // true for running out of time.
    connect(&m_cs, &TourConnection::opponentLeft, this,
            afterMoves([this] { opponentGone(false); }));
    connect(&m_cs, &TourConnection::opponentTimedOut, this,
            afterMoves([this] { opponentGone(true); }));

    connect(&controller, &GameController::tournamentGameStarting, this, &TourPlay::gameStarting);
    // The port reports the seat whose move clock starts, and that seat drives the local MoveClock.
    connect(&controller.port(), &QtTablePort::moveClockStarted, this, &TourPlay::clockStarted);
    connect(&controller.port(), &QtTablePort::moveClocksStopped, this, &TourPlay::clocksStopped);
    // "Exit to menu" after a tournament game: the lobby opens over the menu screen.
    connect(&controller.port(), &QtTablePort::tournamentWindowWanted, this,
            [this] { QTimer::singleShot(0, this, &TourPlay::OpenTournament); });
    // Games that reached their sum-up are written to the history from here.
    connect(&controller, &GameController::finishedGameLeft, this, &TourPlay::finishedGameLeft);
    connect(&controller, &GameController::leftTable, this, [this] {
        // The State values are ordered, so None, Connecting and Connected all fall below Playing;
        // leaving the table before a deal does not touch the seat's connection.
        if (m_state < State::Playing)
            return;
        // A game that ended before its sum-up (the opponent left, a clock ran out) was scored
        // by the server all the same, and the history keeps it like a finished one.
        if (m_endedEarly && m_context.session.Slot == GameSlot::TournamentGame)
            writeHistory(m_context.session);
        // This is cleared so that a later leave cannot write the same early end twice.
        m_endedEarly = false;
        m_clock.stop();
        m_timerTimer->stop();
        // After a game the seat's connection is dropped, and the next seat starts again from
        // State::None.
        m_cs.close();
        m_state = State::None;
    });
}

TourPlay::~TourPlay() = default;

void TourPlay::OpenTournament() {
    // m_lobby is a QPointer and the lobby deletes itself on close, so a closed lobby reads as null
    // here and a new one is built.
    if (m_lobby) {
        m_lobby->raise();
        return;
    }
    // A fresh lobby starts with no seat state and no pending connection failure.
    m_state = State::None;
    m_failed = false;
    auto* lobby = new TFTour(m_online, m_context.words, m_context.pictures,
                             m_context.graphics, &m_window);
    lobby->setAttribute(Qt::WA_DeleteOnClose);
    m_lobby = lobby;
    DressWindow(m_context, *lobby, {QStringLiteral("Tour"), QStringLiteral("Tour")});
    // The lobby's own message display is replaced only when a handler has been set.
    if (showLobbyMessage)
        lobby->showMessage = showLobbyMessage;
    // The lobby polls this: it returns true once for each failure recorded by connectionLost,
    // clears the flag, closes the connection and resets the state; otherwise it returns false.
    lobby->takeConnectionFailure = [this] {
        if (!m_failed)
            return false;
        m_failed = false;
        m_cs.close();
        m_state = State::None;
        return true;
    };
    // The lobby's Top 10 is wired only when a handler exists and the window pictures are
    // available.
    if (openWorldTopTen && m_context.graphics.available())
        lobby->openWorldTopTen = [this] {
            // Opened from the program's own stack: the lobby may close while it shows.
            QTimer::singleShot(0, this, [this] {
                // The handler is checked again because it may have been cleared between the click
                // and this deferred call.
                if (openWorldTopTen)
                    openWorldTopTen(kWorldTournamentTable);
            });
        };
    connect(lobby, &TFTour::seatTaken, this, &TourPlay::seatTaken);
    connect(lobby, &TFTour::seatLeft, this, &TourPlay::seatLeft);
    connect(lobby, &TFTour::soundRequested, this, [this](const QString& name) {
        m_context.sounds.PlaySoundEffect(name.toStdString(), false, m_context.options.soundOn);
    });
    // Seat 2 is refused next to a player of the same address, so the lobby learns the address
    // the club's server sees this program from.
    auto* query = new PublicAddressQuery(lobby);
    // The query is a child of the lobby, so it dies with a lobby closed before the answer; the
    // answer is stored as Latin-1 bytes.
    connect(query, &PublicAddressQuery::answered, lobby, [lobby, query](const QString& address) {
        lobby->setPublicAddress(address.toLatin1());
        query->deleteLater();
    });
    query->start(m_online.directoryAddress());
    lobby->open();
    emit lobbyOpened(lobby);
}

// The table and seat are kept for gameStarting, which derives the opponent's seat from them; the
// starter receives the connection before the connection is opened.
void TourPlay::seatTaken(int table, int seat, const QByteArray& host, quint16 port) {
    m_ownTable = table;
    m_ownSeat = seat;
    m_state = State::Connecting;
    m_starter.StartTournamentGame(m_cs, FromCp1251(m_online.account().CurrentUser.Nick));
    m_cs.open(QString::fromLatin1(host), port, seat);
}

void TourPlay::seatLeft() {
    // The server drops the table's connection as it frees the seat; that loss is no failure.
    m_failed = false;
    // Only a seat still connecting or bound is released; during a game or after it, this clears
    // the failure flag and nothing else.
    if (m_state != State::Connecting && m_state != State::Connected)
        return;
    // "disA" is sent before the close so that it goes out on the seat's own connection.
    m_cs.send("disA");
    m_cs.close();
    m_state = State::None;
}

void TourPlay::gameStarting() {
    m_state = State::Playing;
    m_endedEarly = false;
    // Without a lobby the player's figures and the tables cannot be read, so only the state
    // changes.
    if (!m_lobby)
        return;
    const TQelClient& own = m_lobby->client();
    // This is the score before this game; writeHistory subtracts it from the score the server
    // reports afterwards, for example 135 minus 120 gives a result of 15.
    m_scoreBefore = own.Score;
    PlayerRecord record;
    record.hasGameCounter = true;
    record.gameCounter = std::int32_t(own.Kon);
    record.score = std::int32_t(own.Score);
    record.rating = std::int32_t(own.Rating);
    m_controller.records().setTournamentRecord(record);
    // The opponent sat down after the lobby was last read: the server names it.
    const int other = 3 - m_ownSeat;
    // The server read answers later and can overwrite the name taken from the lobby below; a nick
    // of "X" is skipped, as in the lobby table.
    m_online.calls().readSeatClient(m_ownTable, other, this,
                                    [this](const ServiceRead<TQelClient>& r) {
                                        if (r.ok && !r.value.Nick.isEmpty() && r.value.Nick != "X")
                                            m_controller.setOpponentName(FromCp1251(r.value.Nick));
                                    });
    // The lobby's tables and seats are 1-based, hence the minus one; this gives a name at once,
    // before the server's answer arrives.
    const TQelClient& known =
        m_lobby->tables()[std::size_t(m_ownTable - 1)].Seat[std::size_t(other - 1)];
    if (known.Nick != "X")
        m_controller.setOpponentName(FromCp1251(known.Nick));
    m_lobby->gameStarted();
}

bool TourPlay::gameOnTable() const {
    const GameSession& s = m_context.session;
    return s.TableActive && s.Tournament;
}

QString TourPlay::opponentName() const {
    return QString::fromStdString(m_context.session.Name[kSeatOpponent]).trimmed();
}

// The other seat's timer gets -1, the same value clocksStopped and endEarly give both seats, and
// the moving seat shows the clock's starting seconds.
void TourPlay::clockStarted(int seat) {
    if (!gameOnTable())
        return;
    m_table.showMoveTimer(3 - seat, -1);
    m_clock.start(seat == kSeatUser ? ClockSide::Local : ClockSide::Opponent);
    m_table.showMoveTimer(seat, m_clock.seconds());
    // QTimer::start restarts a timer that is already running, so every turn begins with a full
    // second.
    m_timerTimer->start();
}

void TourPlay::clocksStopped() {
    m_clock.stop();
    m_timerTimer->stop();
    m_table.showMoveTimer(kSeatOpponent, -1);
    m_table.showMoveTimer(kSeatUser, -1);
    // Only Playing becomes Over; a stop before the deal or after an early end leaves the state as
    // it is.
    if (m_state == State::Playing)
        m_state = State::Over;
}

void TourPlay::second() {
    // A timeout that arrives after the clock stopped does nothing.
    if (!m_clock.running())
        return;
    const MoveClock::Tick t = m_clock.tick();
    m_table.showMoveTimer(m_clock.side() == ClockSide::Local ? kSeatUser : kSeatOpponent,
                          m_clock.seconds());
    // TickA plays "STimerA", and every other tick sound plays "STimerB".
    if (t.sound != ClockSound::None)
        m_context.sounds.PlaySoundEffect(t.sound == ClockSound::TickA ? "STimerA" : "STimerB",
                                         false, m_context.options.soundOn);
    if (t.localTimeUp)
        localTimeUp();
}

void TourPlay::localTimeUp() {
    // Guarded so that the server is told and the notice is shown only once per game.
    if (m_state == State::Over)
        return;
    m_state = State::Over;
    // The server is told of the timeout, so the early end counts as scored.
    m_cs.send("TOut");
    const WordTable& w = m_context.words;
    endEarly("WWrongs", {w.Word("YourTimeIsUp"), w.Word("YouLose")}, true);
}

void TourPlay::opponentGone(bool timedOut) {
    // This is ignored without a tournament game on the table, after an early end, or once the game
    // finished normally, so a leave after the sum-up is not announced.
    if (!gameOnTable() || m_state == State::Over || m_context.session.GameFinished)
        return;
    m_state = State::Over;
    const WordTable& w = m_context.words;
    const QString line = w.Word("Player") + u' ' + opponentName() + u' ' +
                         w.Word(timedOut ? "TimeIsUp" : "InterruptedTheGame");
    // A timeout plays "WKoGutX", while a leave plays "WWrongs".
    endEarly(timedOut ? "WKoGutX" : "WWrongs", {line, w.Word("YouWon")}, true);
}

void TourPlay::connectionLost() {
    if (gameOnTable()) {
        if (m_state == State::Over || m_context.session.GameFinished)
            return;
        m_state = State::Over;
        // The server may never have seen the end: the history waits for a game it scored.
        endEarly(nullptr, {m_context.words.Word("LostConnectionWithServer")}, false);
        return;
    }
    // In the lobby the window's watch reports it.
    if (m_state == State::Connecting || m_state == State::Connected)
        m_failed = true;
}

void TourPlay::endEarly(const char* sound, const QStringList& lines, bool scored) {
    // The leftTable handler reads this to decide whether to write the history.
    m_endedEarly = scored;
    m_clock.stop();
    m_timerTimer->stop();
    m_table.showMoveTimer(kSeatOpponent, -1);
    m_table.showMoveTimer(kSeatUser, -1);
    if (sound)
        m_context.sounds.PlaySoundEffect(sound, false, m_context.options.soundOn);
    m_cs.close();
    m_controller.endTournamentGameEarly();
    // The notice waits for the user outside the game's presentation.
    QTimer::singleShot(0, this, [this, lines] {
        if (showNotice)
            showNotice(lines);
    });
}

void TourPlay::finishedGameLeft(const GameSession& session) {
    if (session.Slot == GameSlot::TournamentGame)
        writeHistory(session);
}

void TourPlay::writeHistory(const GameSession& session) {
    // The game's result for the history is what it did to the tournament score on the server.
    HistoryEntry entry;
    entry.player = HistoryPlayer(QString::fromStdString(session.Name[kSeatUser]),
                                 QString::fromStdString(session.Name[kSeatOpponent]), true);
    entry.games = 1;
    entry.kind = HistoryKind::Tourney;
    const QString folder = QDir(m_context.programFolder).filePath(QStringLiteral("History"));
    // The score is copied now, because the answer is asynchronous and a new deal may change
    // m_scoreBefore before it arrives.
    const qint64 before = m_scoreBefore;
    m_online.calls().readTourRating(
        m_online.account().CurrentUser.Nick, this,
        [this, entry, folder, before](const ServiceRead<TourFigures>& r) mutable {
            // Nothing is written if the read fails or the program folder is empty, since the
            // folder would then be a relative "History".
            if (!r.ok || m_context.programFolder.isEmpty())
                return;
            entry.result = int(r.value.score - before);
            entry.rating = double(r.value.rating);
            // The signal fires only when the line was actually saved.
            if (AppendHistory(folder, entry, HistoryStamp::at(QDateTime::currentDateTime())).saved)
                emit historyWritten(entry.result);
        });
}

} // namespace varko
