#pragma once
// Seat 2 played by the computer player. Each decision is taken on a copy of the session seen from
// seat 2's side (the seats exchanged), and the moves the computer player makes there are then made
// at the real table through the user's handlers, as a person would make them. What seat 2 has
// seen of seat 1's cards (its declarations and the exchanged trump) is remembered from the game's
// events by the same rule the engine keeps for seat 1.

#include "computerplayer.h"
#include "gameevents.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace varko::selfplay {

// A move the rules or the tool's checks refused: the game cannot go on.
struct SelfPlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The session as seat 1 would see it if it sat where seat 2 sits.
GameSession SeatsExchanged(const GameSession& s);

class Seat2Computer : public GameEvents {
  public:
    explicit Seat2Computer(Engine& table) : m_table(table) {}

    // Takes seat 2's whole turn. `choose` is the computer player's decision on the exchanged
    // copy, where seat 2 sits at seat 1. Throws SelfPlayError when the table refuses a move.
    void move(const std::function<int(Engine& view)>& choose);

    void dealStarted(const GameSession& s) override;
    void exchanged(Seat seat, CardCode took, CardCode gave) override;
    void exhibited(Seat seat, int position, CardCode card) override;
    void declared(Seat seat, int combinationId, int points) override;
    void cancelled(Seat seat) override;
    void trickResolved(int trickNo, CardCode led, CardCode answer, Seat leader, Seat winner,
                       int points) override;

  private:
    Engine& m_table;
    // Only its KnownCards are used: seat 1's cards that seat 2 has seen in this deal.
    GameSession m_memory;
    std::vector<CardCode> m_laidOut;
};

} // namespace varko::selfplay
