#include "tournamenttable.h"

#include "tournamentlog.h"
#include "tournamentmessages.h"

#include <QElapsedTimer>

#include <algorithm>
#include <random>

Q_LOGGING_CATEGORY(lcTournament, "varko.tournament")

namespace varko {

namespace {

// Connections that have not bound a seat yet, in all and from one address. A newcomer past
// either limit closes the oldest of them instead of being refused: the seated player's program
// sends "connect" as soon as it is connected, so it binds before anyone can push it out, and
// idle connections can never keep it out.
constexpr std::size_t kMaxPendingConnections = 8;
constexpr std::size_t kMaxPendingPerAddress = 2;
// Chat lines a seat may send at once, and how often it earns another: a person types a few
// lines a minute. Lines beyond that are dropped, so that a flood never delays the moves.
constexpr double kChatBurst = 6;
constexpr double kChatLineEverySeconds = 5;
// Dropped frames logged per game; past that only their number is kept.
constexpr int kMaxDropsLogged = 20;
// What an abandoned game counts: a win by the target for the seat that stayed.
constexpr int kForfeitResult = 501;

// Every deal is drawn from the system's entropy source, so that the deals seen so far never
// tell a player what the next ones hold.
class DeviceRandom final : public RandomSource {
  public:
    int uniform(int upper) override {
        return std::uniform_int_distribution<int>(1, upper)(m_device);
    }

  private:
    std::random_device m_device;
};

QByteArray printable(const QByteArray& bytes) {
    QByteArray out;
    for (char c : bytes)
        out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out;
}

} // namespace

struct TournamentTable::Connection {
    QPointer<QTcpSocket> socket;
    QHostAddress peer;
    TournamentFrameReader reader;
    QTimer incomplete;
    QTimer expiry;
    int seat = 0;
    bool live = true;
    bool everBound = false;
    double chatAllowance = kChatBurst;
    QElapsedTimer sinceChat;

    // Takes one chat line from the allowance, which refills with time up to the burst.
    bool mayChat() {
        if (sinceChat.isValid())
            chatAllowance =
                std::min(kChatBurst, chatAllowance + double(sinceChat.restart()) /
                                                         (kChatLineEverySeconds * 1000));
        else
            sinceChat.start();
        if (chatAllowance < 1)
            return false;
        chatAllowance -= 1;
        return true;
    }
};

TournamentTable::TournamentTable(int number, TournamentStore& store, const QString& tableSet,
                                 const TournamentTimings& timings, QObject* parent)
    : QObject(parent), m_number(number), m_store(store), m_tableSet(tableSet), m_timings(timings),
      m_random(std::make_unique<DeviceRandom>()) {
    connect(&m_server, &QTcpServer::newConnection, this, &TournamentTable::accept);
    // Out of open files, the listener stops accepting: it tries again a little later.
    connect(&m_server, &QTcpServer::acceptError, this,
            [this] { QTimer::singleShot(200, this, [this] { m_server.resumeAccepting(); }); });
    for (int seat : {1, 2}) {
        QTimer& timer = m_bindTimers[seat - 1];
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [this, seat] {
            if (!m_seats[seat - 1]) {
                qCInfo(lcTournament)
                    << "table" << m_number << "seat" << seat << "freed: no connection bound it";
                m_store.freeSeat(m_tableSet, m_number, seat);
            }
        });
    }
    m_moveClock.setSingleShot(true);
    connect(&m_moveClock, &QTimer::timeout, this, &TournamentTable::moveClockRanOut);
    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &TournamentTable::closeTable);
}

TournamentTable::~TournamentTable() = default;

bool TournamentTable::listen(const QHostAddress& address, quint16 port, QString* error) {
    if (m_server.listen(address, port))
        return true;
    if (error)
        *error = QStringLiteral("tournament table %1 cannot listen on port %2: %3")
                     .arg(m_number)
                     .arg(port)
                     .arg(m_server.errorString());
    return false;
}

bool TournamentTable::playing() const {
    return m_game && m_game->started() && !m_recorded;
}

bool TournamentTable::full() const {
    return m_seats[0] && m_seats[1];
}

void TournamentTable::seatTaken(int seat) {
    if (!m_seats[seat - 1])
        m_bindTimers[seat - 1].start(m_timings.bindWait);
}

void TournamentTable::seatReleased(int seat) {
    m_bindTimers[seat - 1].stop();
    if (m_seats[seat - 1])
        abandon(seat, "left");
}

void TournamentTable::accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        bool v4 = false;
        const quint32 ipv4 = socket->peerAddress().toIPv4Address(&v4);
        const QHostAddress peer = v4 ? QHostAddress(ipv4) : socket->peerAddress();
        makeRoomFor(peer);
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto c = std::make_unique<Connection>();
        Connection* raw = c.get();
        c->socket = socket;
        c->peer = peer;
        c->incomplete.setSingleShot(true);
        c->expiry.setSingleShot(true);
        connect(&c->incomplete, &QTimer::timeout, this, [this, raw] { dropIncomplete(raw); });
        connect(&c->expiry, &QTimer::timeout, this, [this, raw] { closed(raw); });
        connect(socket, &QTcpSocket::readyRead, this, [this, raw] { readFrom(raw); });
        connect(socket, &QTcpSocket::disconnected, this, [this, raw] { closed(raw); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, raw] { closed(raw); });
        c->expiry.start(m_timings.connectWait);
        m_pending.push_back(std::move(c));
    }
}

void TournamentTable::makeRoomFor(const QHostAddress& peer) {
    Connection* oldest = nullptr;
    Connection* oldestOfPeer = nullptr;
    std::size_t unbound = 0;
    std::size_t ofPeer = 0;
    for (const auto& c : m_pending) {
        if (!c->live || c->seat != 0)
            continue;
        ++unbound;
        if (!oldest)
            oldest = c.get();
        if (c->peer == peer && ++ofPeer == 1)
            oldestOfPeer = c.get();
    }
    if (ofPeer >= kMaxPendingPerAddress)
        closed(oldestOfPeer);
    else if (unbound >= kMaxPendingConnections)
        closed(oldest);
}

void TournamentTable::readFrom(Connection* c) {
    if (!c->live || !c->socket)
        return;
    for (const QByteArray& frame : c->reader.feed(c->socket->readAll())) {
        if (!c->live)
            return;
        if (c->seat == 0)
            bind(c, frame);
        else
            handleFrame(c->seat, frame);
    }
    if (!c->live)
        return;
    if (c->reader.hasIncomplete())
        c->incomplete.start(m_timings.incompleteFrame);
    else
        c->incomplete.stop();
}

void TournamentTable::dropIncomplete(Connection* c) {
    if (!c->live)
        return;
    logDrop(c->seat, "", "incomplete frame timed out");
    c->reader.dropIncomplete();
}

void TournamentTable::bind(Connection* c, const QByteArray& frame) {
    const QByteArray message = TournamentFrameMessage(frame);
    const char digit = frame.back();
    const int seat = digit == '1' || digit == '2' ? digit - '0' : 0;
    const char* refused = nullptr;
    std::optional<TourSeat> taken;
    if (seat == 0 || message != "connect" + QByteArray(1, digit))
        refused = "not a connect frame";
    else if (m_seats[seat - 1] || m_game)
        refused = "seat already bound";
    else if (!(taken = m_store.seat(m_tableSet, m_number, seat)))
        refused = "seat not taken in the lobby";
    else {
        // Behind a proxy on this machine the lobby sees the proxy's address: then only the
        // lobby's seat is checked.
        const QHostAddress lobby(QString::fromLatin1(taken->address));
        if (!lobby.isLoopback() &&
            !lobby.isEqual(c->socket->peerAddress(), QHostAddress::ConvertV4MappedToIPv4))
            refused = "connection from another address than the lobby's";
    }
    if (refused) {
        qCInfo(lcTournament) << "table" << m_number << "refused a connection from"
                             << c->socket->peerAddress().toString() << ":" << refused;
        closed(c);
        return;
    }
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (it->get() == c) {
            m_seats[seat - 1] = std::move(*it);
            m_pending.erase(it);
            break;
        }
    }
    c->seat = seat;
    c->everBound = true;
    c->expiry.stop();
    m_bindTimers[seat - 1].stop();
    m_nicks[seat - 1] = taken->nick;
    qCInfo(lcTournament) << "table" << m_number << "seat" << seat << "bound to" << taken->nick;
    if (full())
        startGame();
}

void TournamentTable::startGame() {
    m_game = std::make_unique<TournamentGame>(*m_random);
    m_recorded = false;
    m_resultRelayed = false;
    m_dropsLogged = 0;
    const QByteArray deal = QByteArray::fromStdString(m_game->deal());
    sendToSeat(1, deal);
    sendToSeat(2, deal);
    qCInfo(lcTournament) << "table" << m_number << "game starts:" << m_nicks[0] << "against"
                         << m_nicks[1];
    restartMoveClock();
}

void TournamentTable::handleFrame(int seat, const QByteArray& frame) {
    const int other = 3 - seat;
    if (frame.back() != char('0' + seat)) {
        logDrop(seat, frame, "frame of another seat");
        return;
    }
    if (frame.startsWith('s')) {
        if (m_seats[seat - 1]->mayChat())
            sendToSeat(other, frame);
        else
            logDrop(seat, frame, "more chat than a person types");
        return;
    }
    const QByteArray message = TournamentFrameMessage(frame);
    // Anything but chat is exactly what the framing makes of its message: damaged padding is
    // a damaged frame.
    if (TournamentFrame(message, seat) != frame) {
        logDrop(seat, frame, "damaged frame");
        return;
    }
    if (message == "disA") {
        abandon(seat, "left");
        return;
    }
    if (message == "TOut") {
        if (playing())
            sendToSeat(other, frame);
        abandon(seat, "timeout");
        return;
    }
    if (!m_game || m_recorded) {
        // After "xend" seat 1 still sends its own figures; they are relayed, not believed.
        if (m_recorded && !m_resultRelayed && seat == 1 && message.startsWith('o')) {
            m_resultRelayed = true;
            sendToSeat(other, frame);
            closeTable();
            return;
        }
        logDrop(seat, frame, "no game in play");
        return;
    }
    switch (m_game->apply(seat, message.toStdString())) {
    case TournamentGame::Verdict::Drop:
        logDrop(seat, frame, "not allowed by the game");
        return;
    case TournamentGame::Verdict::Relay:
        sendToSeat(other, frame);
        if (m_game->finished()) {
            recordResult("played", 0);
            m_closeTimer.start(m_timings.afterGame);
            return;
        }
        break;
    case TournamentGame::Verdict::NextDeal: {
        const QByteArray deal = QByteArray::fromStdString(m_game->deal());
        sendToSeat(1, deal);
        sendToSeat(2, deal);
        break;
    }
    }
    restartMoveClock();
}

void TournamentTable::sendToSeat(int seat, const QByteArray& bytes) {
    const auto& c = m_seats[seat - 1];
    if (c && c->live && c->socket)
        c->socket->write(bytes);
}

void TournamentTable::restartMoveClock() {
    if (playing() && m_game->awaitedSeat() != 0)
        m_moveClock.start(m_timings.moveClock + m_timings.grace);
    else
        m_moveClock.stop();
}

void TournamentTable::moveClockRanOut() {
    if (!playing())
        return;
    const int silent = m_game->awaitedSeat();
    if (silent == 0)
        return;
    qCInfo(lcTournament) << "table" << m_number << "seat" << silent << "ran out of time";
    sendToSeat(3 - silent, TournamentFrame("TOut", silent));
    abandon(silent, "timeout");
}

void TournamentTable::abandon(int loser, const QByteArray& ending) {
    if (playing()) {
        if (ending == "left")
            sendToSeat(3 - loser, TournamentFrame("a", loser));
        recordResult(ending, loser);
    }
    if (m_game) {
        // A game was dealt at this table: both players leave it.
        closeTable();
        return;
    }
    qCInfo(lcTournament) << "table" << m_number << "seat" << loser << "left before a game";
    m_store.freeSeat(m_tableSet, m_number, loser);
    if (auto c = std::move(m_seats[loser - 1])) {
        Connection* raw = c.get();
        m_pending.push_back(std::move(c));
        raw->seat = 0;
        closed(raw);
    }
}

void TournamentTable::recordResult(const QByteArray& ending, int loser) {
    if (m_recorded)
        return;
    m_recorded = true;
    m_moveClock.stop();
    TourGameRecord record{m_nicks[0], m_nicks[1], 0, 0, ending};
    if (m_game->decided()) {
        // The totals decided the game before it ended: that result stands however it ends.
        record.result1 = m_game->result(1);
        record.result2 = m_game->result(2);
        record.ending = "played";
    } else {
        record.result1 = loser == 1 ? -kForfeitResult : kForfeitResult;
        record.result2 = -record.result1;
    }
    const bool stored = m_store.recordGame(record);
    qCInfo(lcTournament) << "table" << m_number << "game over (" << record.ending
                         << "):" << record.nick1 << record.result1 << record.nick2 << record.result2
                         << (stored ? "recorded" : "NOT recorded: storage error");
    emit gameRecorded(record, stored);
}

void TournamentTable::closeTable() {
    m_closeTimer.stop();
    m_moveClock.stop();
    for (int seat : {1, 2}) {
        m_bindTimers[seat - 1].stop();
        m_store.freeSeat(m_tableSet, m_number, seat);
        if (auto c = std::move(m_seats[seat - 1])) {
            Connection* raw = c.get();
            raw->seat = 0;
            m_pending.push_back(std::move(c));
            closed(raw);
        }
    }
    m_game.reset();
    m_nicks[0].clear();
    m_nicks[1].clear();
}

void TournamentTable::closed(Connection* c) {
    if (!c->live)
        return;
    if (c->seat != 0) {
        // A bound seat's connection closed: the player has left the table.
        abandon(c->seat, "left");
        return;
    }
    c->live = false;
    c->incomplete.stop();
    c->expiry.stop();
    if (QTcpSocket* socket = c->socket; socket && !c->everBound) {
        // Nothing was written to it: it goes at once rather than holding an open file while
        // its peer takes its time.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    } else if (socket) {
        socket->disconnect(this);
        // Whatever was written (the "a" or "T" frame) still goes out before the close.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
        QTimer::singleShot(5000, socket, &QObject::deleteLater);
    }
    // The connection may be in the middle of its own read: it is freed on the next turn.
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (it->get() == c) {
            std::shared_ptr<Connection> retired(std::move(*it));
            m_pending.erase(it);
            QTimer::singleShot(0, this, [retired] {});
            break;
        }
    }
}

void TournamentTable::logDrop(int seat, const QByteArray& frame, const char* why) {
    if (++m_dropsLogged > kMaxDropsLogged)
        return;
    qCInfo(lcTournament).noquote()
        << "table" << m_number << "seat" << seat << "dropped \"" << printable(frame) << "\":" << why
        << (m_dropsLogged == kMaxDropsLogged ? "(further drops not logged)" : "");
}

} // namespace varko
