/*
 * Keeps a server-side copy of a two-seat tournament game as one engine mirror per seat, each set
 * up as that seat's program with card flight and sound off. deal shuffles once and loads the same
 * deal message into both mirrors. apply checks each frame by feeding it to the other seat's mirror
 * as a peer message, then replaying it on the sender's mirror through the button and hand
 * handlers; the frame is accepted only if that replay sends the same text. A rejected frame
 * restores both sessions, so the mirrors stay in step, and the state queries read seat 1's mirror.
 */
#include "tournamentgame.h"

#include "dealflow.h"
#include "dealmessage.h"
#include "peermoves.h"
#include "startdeal.h"
#include "wordkeys.h"

#include <vector>

namespace varko {

namespace {

// Keeps what the mirrored program would have sent for a move, to compare with what was received.
class OutboxTable final : public SilentTable {
  public:
    // Every message the engine sends during one replay, in order; applyAsOwn clears it first and
    // compares only the first entry.
    std::vector<std::string> sent;
    void send(std::string_view message) override { sent.emplace_back(message); }
};

// The third character as a hand position from 1 to 9. A shorter message or any other character
// gives 0; for example, a third character '5' gives 5.
int positionDigit(std::string_view m) {
    return m.size() >= 3 && m[2] >= '1' && m[2] <= '9' ? m[2] - '0' : 0;
}

// True when the turn is Seat2ToPlay and the first button offers exhibiting combinations. The hs,
// hm and hc replays press that button first so that the session can reach LayingOut.
bool layoutOffered(const GameSession& s) {
    return s.Turn == TurnState::Seat2ToPlay && s.Buttons[0].enabled &&
           s.Buttons[0].caption == words::ExhibitCombinations;
}

} // namespace

// Members are declared before engine, so they are built before the engine takes references to
// them.
struct TournamentGame::Mirror {
    GameSession session;
    OutboxTable table;
    RecordingRecords records;
    EngineSettings settings;
    Engine engine;

    // The seat number decides which half of each deal this mirror holds.
    Mirror(int seat, RandomSource& random) : engine{session, table, records, settings, random} {
        settings.cardFlight = false;
        settings.soundOn = false;
        session.Tournament = true;
        session.TournamentSeat = seat;
        session.Slot = GameSlot::TournamentGame;
    }
};

// Both mirrors use the caller's random source through references, so it must outlive the game.
TournamentGame::TournamentGame(RandomSource& random) : m_random(random) {
    for (int seat : {1, 2})
        m_mirrors[seat - 1] = std::make_unique<Mirror>(seat, random);
}

TournamentGame::~TournamentGame() = default;

std::string TournamentGame::deal() {
    GameSession shuffled;
    ShuffleDeck(shuffled, m_random);
    // A tournament deal carries no rules: both are on and the target is 501.
    std::string message = EncodeDealMessage(shuffled);
    // Cut to the fixed tournament size. The decoded cut text is the deal both mirrors get, and the
    // same text is what both clients receive.
    message.resize(kTournamentDealMessageSize);
    const DealMessage deal = *DecodeDealMessage(message);
    // Read once before the loop, so both mirrors are started with the same deal kind.
    const bool first = !started();
    for (auto& mirror : m_mirrors) {
        // Tournament seat 1 holds deck entries 1..9, seat 2 entries 10..18.
        ApplyDealMessage(mirror->session, deal, mirror->session.TournamentSeat == 1);
        StartDeal(mirror->engine, first ? DealKind::NewGame : DealKind::NextDeal);
    }
    return message;
}

// The other seat's program takes the move as if it came from its peer; the result says whether it
// accepted it.
bool TournamentGame::applyAsPeer(Mirror& mirror, std::string_view m) {
    return ApplyPeerGameMessage(mirror.engine, m);
}

// Replays the move through the same handlers the sender's program used, and accepts it only
// when that program would have sent exactly this message.
bool TournamentGame::applyAsOwn(Mirror& mirror, std::string_view m) {
    GameSession& s = mirror.session;
    Engine& e = mirror.engine;
    // Cleared so that the comparison at the end sees only what this replay sends.
    mirror.table.sent.clear();
    const std::string_view kind = m.substr(0, 2);
    // Each kind checks the state in which the program could send it, then presses the control that
    // sends it. A wrong state rejects the move.
    if (kind == "h0" || kind == "h-") {
        if (s.DealStarted != 1)
            return false;
        OnFirstButton(e);
    } else if (kind == "hh") {
        if (s.Turn != TurnState::Seat2ToPlay)
            return false;
        OnHandClick(e, MouseButton::Left, positionDigit(m));
    } else if (kind == "hs") {
        if (layoutOffered(s))
            OnFirstButton(e);
        if (s.Turn != TurnState::LayingOut)
            return false;
        OnHandClick(e, MouseButton::Left, positionDigit(m));
    } else if (kind == "hm" || kind == "hc") {
        if (layoutOffered(s))
            OnFirstButton(e);
        if (s.Turn != TurnState::LayingOut)
            return false;
        OnFirstButton(e);
    } else if (kind == "h7") {
        // h7 has no state check here; only the comparison of sent messages decides it.
        OnSecondButton(e);
    } else if (m == "xslt") {
        if (s.Turn != TurnState::TrickComplete)
            return false;
        OnFirstButton(e);
    } else if (m == "xend") {
        if (s.Turn != TurnState::GameOver)
            return false;
        OnFirstButton(e);
    } else if (m == "bnext") {
        if (s.Turn != TurnState::DealOver)
            return false;
        OnFirstButton(e);
    } else {
        return false;
    }
    // Only the first message sent counts. An empty outbox means the press sent nothing, and the
    // move is refused.
    return !mirror.table.sent.empty() && mirror.table.sent.front() == m;
}

TournamentGame::Verdict TournamentGame::apply(int seat, std::string_view m) {
    // Drops frames from a seat other than 1 or 2, frames before the first deal, and frames after
    // the game is summed up.
    if ((seat != 1 && seat != 2) || !started() || finished())
        return Verdict::Drop;
    Mirror& own = *m_mirrors[seat - 1];
    Mirror& other = *m_mirrors[2 - seat];
    // Copies of both sessions, since a failed check may already have changed either mirror.
    const GameSession ownBefore = own.session, otherBefore = other.session;
    const bool next = m == "bnext";
    // A move is exactly four characters starting with 'h' or 'x'; "bnext" is handled on its own.
    const bool move = m.size() == 4 && (m[0] == 'h' || m[0] == 'x');
    // "bnext" has no effect on the receiving program: the server's deal follows it.
    const bool allowed =
        (next && other.session.Turn == TurnState::DealOver && applyAsOwn(own, m)) ||
        (move && applyAsPeer(other, m) && applyAsOwn(own, m));
    // Also undoes a peer mirror that applyAsPeer advanced before applyAsOwn failed. Only the
    // sessions are restored.
    if (!allowed) {
        own.session = ownBefore;
        other.session = otherBefore;
        return Verdict::Drop;
    }
    return next ? Verdict::NextDeal : Verdict::Relay;
}

bool TournamentGame::started() const {
    return m_mirrors[0]->session.DealNo > 0;
}

bool TournamentGame::decided() const {
    const GameSession& s = m_mirrors[0]->session;
    return started() && (s.Turn == TurnState::GameOver || s.GameFinished);
}

bool TournamentGame::finished() const {
    return m_mirrors[0]->session.GameFinished;
}

int TournamentGame::awaitedSeat() const {
    const GameSession& s = m_mirrors[0]->session;
    if (!started() || s.GameFinished)
        return 0;
    // While DealStarted is 1, the game waits on seat 1.
    if (s.DealStarted == 1)
        return 1;
    // Seat 1's program sees itself as seat 2 and the other program as seat 1.
    return s.Turn == TurnState::Seat1ToPlay ? 2 : 1;
}

int TournamentGame::result(int seat) const {
    // seat must be 1 or 2, since it indexes the mirrors unchecked. Before "xend", totals of 320
    // and 510 give this seat -190.
    const GameSession& s = m_mirrors[seat - 1]->session;
    // After "xend" the totals already hold the differences.
    return s.GameFinished ? s.Total[kSeatUser] : s.Total[kSeatUser] - s.Total[kSeatOpponent];
}

int TournamentGame::dealNo() const {
    return m_mirrors[0]->session.DealNo;
}

} // namespace varko
