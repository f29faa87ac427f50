#pragma once
// The engine's view of the program: the session it changes and the ports it reports through.

#include "gameevents.h"
#include "gamesession.h"
#include "recordsport.h"
#include "tableport.h"

#include <cstdint>
#include <random>

namespace varko {

// The options the engine's actions read.
struct EngineSettings {
    bool cardFlight = true;
    bool soundOn = true;
    bool saveGifs = false;
    bool onlineAccountLoggedIn = false;
};

// Uniform numbers handed to the shuffle; tests seed it, the program seeds it from the clock.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A uniform number in 1..upper.
    virtual int uniform(int upper) = 0;
};

class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : m_generator(seed) {}
    int uniform(int upper) override {
        return std::uniform_int_distribution<int>(1, upper)(m_generator);
    }

  private:
    std::mt19937_64 m_generator;
};

struct Engine {
    GameSession& session;
    TablePort& table;
    RecordsPort& records;
    const EngineSettings& settings;
    RandomSource& random;
    // Told of every move as it is made; the program keeps what the user has seen of seat 1.
    GameEvents* events = nullptr;
};

} // namespace varko
