/*
 * Lets seat 2 be played by the same computer player that plays seat 1. SeatsExchanged copies the
 * session with every per-seat value swapped and every seat-valued field flipped. move runs the
 * decision on that copy in a throwaway Engine, where a MovesMade observer catches the exchange and
 * the layout it made. It then repeats those moves at the real table through the button and hand
 * handlers, checking each offered button first and the resulting hand afterwards. Any refusal
 * throws SelfPlayError.
 */
#include "seat2computer.h"

#include "dealflow.h"
#include "recordingtable.h"
#include "wordkeys.h"

#include <utility>

namespace varko::selfplay {

namespace {

// Swaps Seat1ToPlay and Seat2ToPlay, maps LayingOut to Seat1ToPlay and leaves every other state as
// it is.
TurnState exchangedTurn(TurnState t) {
    if (t == TurnState::Seat1ToPlay)
        return TurnState::Seat2ToPlay;
    if (t == TurnState::Seat2ToPlay || t == TurnState::LayingOut)
        return TurnState::Seat1ToPlay;
    return t;
}

// The moves the computer player makes on the exchanged copy, in order.
struct MovesMade : GameEvents {
    // The positions are kept in the order the cards were exhibited, because the real table must
    // receive its clicks in that order.
    bool exchange = false;
    std::vector<int> laidOut;
    void exchanged(Seat, CardCode, CardCode) override { exchange = true; }
    void exhibited(Seat, int position, CardCode) override { laidOut.push_back(position); }
};

void require(bool accepted, const char* what) {
    if (!accepted)
        throw SelfPlayError(std::string("seat 2's computer player: ") + what);
}

} // namespace

GameSession SeatsExchanged(const GameSession& s) {
    // The copy swaps only the listed per-seat values and flips the four seat fields; everything
    // else stays as in the real session.
    GameSession v = s;
    std::swap(v.Name[1], v.Name[2]);
    std::swap(v.Total[1], v.Total[2]);
    std::swap(v.Hands[1], v.Hands[2]);
    std::swap(v.HandCount[1], v.HandCount[2]);
    std::swap(v.DealPoints[1], v.DealPoints[2]);
    std::swap(v.Declared[1], v.Declared[2]);
    std::swap(v.DeclaredThisLead[1], v.DeclaredThisLead[2]);
    std::swap(v.DeclaredAtLead[1], v.DeclaredAtLead[2]);
    std::swap(v.ExchangedAt[1], v.ExchangedAt[2]);
    v.Turn = exchangedTurn(s.Turn);
    v.Leader = otherSeat(s.Leader);
    v.TrickLeader = otherSeat(s.TrickLeader);
    v.FirstLeader = otherSeat(s.FirstLeader);
    v.NextFirstLeader = otherSeat(s.NextFirstLeader);
    return v;
}

void Seat2Computer::move(const std::function<int(Engine& view)>& choose) {
    GameSession& real = m_table.session;
    GameSession view = SeatsExchanged(real);
    // Known cards come from seat 2's own memory and not from the session, so the decision rests
    // only on what seat 2 has seen.
    view.KnownCards = memory().KnownCards;
    view.KnownNext = memory().KnownNext;

    SilentTable table;
    RecordingRecords records;
    const EngineSettings settings;
    SeededRandom unused(0);
    MovesMade made;
    Engine engine{view, table, records, settings, unused, &made};
    // choose returns a position in the hand, while the exchange and the layout reach made only as
    // events.
    const int position = choose(engine);

    // The exchange is repeated only if the second button is enabled and reads ReplaceTheSeven.
    if (made.exchange) {
        require(real.Buttons[1].enabled && real.Buttons[1].caption == words::ReplaceTheSeven,
                "the exchange of the seven is not offered");
        OnSecondButton(m_table);
    }
    // Laying out takes three steps: the first button opens it, each recorded position is clicked
    // in turn, and the same button, which must then read Declare, finishes it.
    if (!made.laidOut.empty()) {
        require(real.Buttons[0].enabled && real.Buttons[0].caption == words::ExhibitCombinations,
                "laying out is not offered");
        OnFirstButton(m_table);
        for (int p : made.laidOut)
            OnHandClick(m_table, MouseButton::Left, p);
        require(real.Buttons[0].enabled && real.Buttons[0].caption == words::Declare,
                "the layout is not complete");
        OnFirstButton(m_table);
    }
    // The real seat 2 must now hold the same hand and declarations as the copy's seat 1; otherwise
    // the chosen position could name a different card.
    require(real.Hands[2] == view.Hands[1] && real.Declared[2] == view.Declared[1],
            "the table did not follow its exchange or declaration");
    // The position must pass the hover check before it is clicked.
    require(OnHandHover(m_table, position), "the card it chose may not be played");
    OnHandClick(m_table, MouseButton::Left, position);
}

} // namespace varko::selfplay
