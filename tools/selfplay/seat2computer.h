#pragma once
// Seat 2 played by the computer player. Each decision is taken on a copy of the session seen from
// seat 2's side (the seats exchanged), and the moves the computer player makes there are then made
// at the real table through the user's handlers, as a person would make them. What seat 2 has
// seen of seat 1's cards is remembered from the game's events (Seat2Memory).

#include "computerplayer.h"
#include "seat2memory.h"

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

class Seat2Computer : public Seat2Memory {
  public:
    explicit Seat2Computer(Engine& table) : m_table(table) {}

    // Takes seat 2's whole turn. `choose` is the computer player's decision on the exchanged
    // copy, where seat 2 sits at seat 1. Throws SelfPlayError when the table refuses a move.
    void move(const std::function<int(Engine& view)>& choose);

  private:
    Engine& m_table;
};

} // namespace varko::selfplay
