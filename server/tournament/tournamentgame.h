#pragma once
// The server's own copy of one tournament game. It mirrors the program of each seat with the
// game engine, so every move a seat sends is checked against the game before it is relayed, and
// the game's result comes from this copy, never from what a client claims.

#include "engine.h"
#include "recordingtable.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace varko {

class TournamentGame {
  public:
    enum class Verdict {
        Relay,    // allowed: relay the frame unchanged to the other seat
        NextDeal, // "bnext" allowed: send both seats the next deal
        Drop,     // not allowed at this moment, or not a move at all
    };

    explicit TournamentGame(RandomSource& random);
    ~TournamentGame();
    TournamentGame(const TournamentGame&) = delete;
    TournamentGame& operator=(const TournamentGame&) = delete;

    // Shuffles and puts the next deal (the first one on the first call) on both copies; returns
    // the 193-byte deal message that both seats receive.
    std::string deal();
    // A move of `seat` (1 or 2): a four-character game message, "bnext", or anything else.
    Verdict apply(int seat, std::string_view message);

    bool started() const;
    // The totals have reached the target: the result is known even before "xend".
    bool decided() const;
    // Seat 1 has summed up the game ("xend").
    bool finished() const;
    // The seat whose action the game waits for (0 when nobody's).
    int awaitedSeat() const;
    // The seat's game result: own total minus the opponent's.
    int result(int seat) const;
    int dealNo() const;

  private:
    struct Mirror;
    bool applyAsPeer(Mirror& mirror, std::string_view message);
    bool applyAsOwn(Mirror& mirror, std::string_view message);

    RandomSource& m_random;
    // m_mirrors[k - 1] is the program of tournament seat k.
    std::array<std::unique_ptr<Mirror>, 2> m_mirrors;
};

} // namespace varko
