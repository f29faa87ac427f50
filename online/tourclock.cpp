#include "tourclock.h"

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

MoveClock::Tick MoveClock::tick() {
    Tick t;
    if (!m_running)
        return t;
    if (m_seconds > 0)
        --m_seconds;
    // The opponent's program judges the opponent's time.
    if (m_side != ClockSide::Local)
        return t;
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
