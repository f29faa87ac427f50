#pragma once
// What seat 2 has seen of seat 1's cards in this deal, kept from the game's events by the rule the
// engine keeps for seat 1's sight of seat 2: the trump card seat 1 took in the seven's exchange and
// the cards of its declared combinations, each forgotten once it is played.

#include "gameevents.h"
#include "gamesession.h"

#include <vector>

namespace varko {

class Seat2Memory : public GameEvents {
  public:
    // In KnownCards and KnownNext, as the session keeps seat 1's memory.
    const GameSession& memory() const { return m_memory; }
    // Seat 1's cards seat 2 has seen and that seat 1 may still hold.
    std::vector<CardCode> shownCards() const;

    void dealStarted(const GameSession& s) override;
    void exchanged(Seat seat, CardCode took, CardCode gave) override;
    void exhibited(Seat seat, int position, CardCode card) override;
    void declared(Seat seat, int combinationId, int points) override;
    void cancelled(Seat seat) override;
    void trickResolved(int trickNo, CardCode led, CardCode answer, Seat leader, Seat winner,
                       int points) override;

  private:
    // Only its KnownCards are used.
    GameSession m_memory;
    std::vector<CardCode> m_laidOut;
};

} // namespace varko
