#pragma once
// Plays both seats with legal moves chosen by a seeded policy: seat 2 through the user's
// handlers (clicks and the two buttons), seat 1 through the actions the computer player uses.
// Whole deals and games run headless, for tests and the demonstration.

#include "engine.h"

#include <functional>
#include <random>

namespace varko {

class ScriptedDriver {
  public:
    ScriptedDriver(Engine& engine, std::uint64_t seed);

    // Called after every handler or action the driver performs.
    std::function<void()> afterEachAction;
    // When set, moves seat 1 instead of the seeded policy (for example the computer player).
    std::function<void()> seat1Player;
    // When set, takes seat 2's turn instead of the seeded policy.
    std::function<void()> seat2Player;

    // Makes the next move of whoever is to act. False once the finished game has been left.
    bool step();
    // Steps until the game has been left (or maxSteps is exceeded); returns the steps taken.
    int playGame(int maxSteps = 100000);

  private:
    void seat1Moves();
    void seat2Moves();
    void seat2LaysOut();
    bool chance(double p);
    int pick(int count);
    void acted();

    Engine& m_engine;
    std::mt19937_64 m_random;
};

} // namespace varko
