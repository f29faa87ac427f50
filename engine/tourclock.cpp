/*
 * Decides which tournament move clock runs and counts a running clock down. SwitchMoveClock turns
 * the session into a ClockMoment, taking the side to move from Turn. RestartedClock maps that
 * moment to the side whose clock starts, or to none; outside a tournament nothing happens.
 * MoveClock::tick lowers the seconds once per call and, for the local side only, reports the tick
 * sound and the moment time runs out.
 */
#include "tourclock.h"

#include "engine.h"

namespace varko {

std::optional<ClockSide> RestartedClock(const ClockMoment& m) {
    switch (m.event) {
    case ClockEvent::Deal:
        // Seat 1 leads the first trick.
        return m.localSeat == 1 ? ClockSide::Local : ClockSide::Opponent;
    case ClockEvent::Begin:
    case ClockEvent::Collect:
        return m.toMove;
    case ClockEvent::LocalCard:
        // After a completed trick seat 1 collects: its clock runs, whoever played last.
        if (!m.completedTrick || m.localSeat == 2)
            return ClockSide::Opponent;
        return std::nullopt;
    case ClockEvent::ReceivedCard:
        if (!m.completedTrick || m.localSeat == 1)
            return ClockSide::Local;
        return std::nullopt;
    }
    return std::nullopt;
}

void SwitchMoveClock(Engine& e, ClockEvent event, bool completedTrick) {
    const GameSession& s = e.session;
    if (!s.Tournament)
        return;
    // Turn overrides the ControlsTable default; other states, such as a completed trick, keep it.
    ClockSide toMove = ControlsTable(s) ? ClockSide::Local : ClockSide::Opponent;
    if (s.Turn == TurnState::Seat1ToPlay)
        toMove = ClockSide::Opponent;
    else if (s.Turn == TurnState::Seat2ToPlay || s.Turn == TurnState::LayingOut)
        toMove = ClockSide::Local;
    const auto side = RestartedClock({event, s.TournamentSeat, toMove, completedTrick});
    if (side)
        e.table.startMoveClock(*side == ClockSide::Local ? kSeatUser : kSeatOpponent);
}

MoveClock::Tick MoveClock::tick() {
    Tick t;
    if (!m_running)
        return t;
    if (m_seconds > 0)
        --m_seconds;
    // The opponent's program judges the opponent's time.
    if (m_side != ClockSide::Local)
        return t;
    // From 10 seconds: two TickA calls (9, 8), seven TickB (7 down to 1), then the call reaching 0
    // reports time up and stops the clock.
    if (m_seconds > 7)
        t.sound = ClockSound::TickA;
    else if (m_seconds > 0)
        t.sound = ClockSound::TickB;
    else {
        t.localTimeUp = true;
        m_running = false;
    }
    return t;
}

} // namespace varko
