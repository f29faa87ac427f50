#pragma once
// The move clock of a tournament game: which side's clock runs after each moment of the game, and
// the one-second tick of the running clock.

#include <optional>

namespace varko {

enum class ClockSide { Local, Opponent };

enum class ClockEvent {
    Deal,         // a deal message arrived
    Begin,        // "To Begin" pressed, or the opponent's "h0"/"h-" received
    Collect,      // a trick collected here, or the opponent's "xslt" received
    LocalCard,    // the local player played a card
    ReceivedCard, // the opponent's card ("hh") arrived
};

struct ClockMoment {
    ClockEvent event = ClockEvent::Deal;
    int localSeat = 1;                   // the local tournament seat, 1 or 2
    ClockSide toMove = ClockSide::Local; // who moves next (Begin, Collect)
    bool completedTrick = false;         // the card completed a trick rather than led one
};

// The side whose clock restarts at full time; nothing when the running clock goes on.
std::optional<ClockSide> RestartedClock(const ClockMoment& moment);

struct Engine;
// In a tournament game, asks the table to restart the clock the moment calls for; the side to
// move is read from the session as the moment left it. completedTrick: the card (LocalCard, read
// before it is played; ReceivedCard, after) completes a trick.
void SwitchMoveClock(Engine& e, ClockEvent event, bool completedTrick = false);

enum class ClockSound { None, TickA, TickB };

class MoveClock {
  public:
    static constexpr int kFullTime = 26;

    void start(ClockSide side) {
        m_side = side;
        m_seconds = kFullTime;
        m_running = true;
    }
    void stop() { m_running = false; }
    bool running() const { return m_running; }
    ClockSide side() const { return m_side; }
    int seconds() const { return m_seconds; }

    struct Tick {
        ClockSound sound = ClockSound::None;
        bool localTimeUp = false; // true once, when the local clock reaches 0; the clock stops
    };
    // One second passes.
    Tick tick();

  private:
    ClockSide m_side = ClockSide::Local;
    int m_seconds = kFullTime;
    bool m_running = false;
};

} // namespace varko
