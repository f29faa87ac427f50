#pragma once
// Writes a game as JSON Lines, one object per event in the order the engine reports them, so
// that a game can be replayed and checked without the program. Cards are their two-letter code
// in UTF-8, seats 1 and 2, positions the 1-based places in the sorted hand at that moment.

#include "gameevents.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace varko::selfplay {

// The card's code with its Cyrillic letters in UTF-8 ("1ч", "Вп").
std::string CardUtf8(CardCode card);

class JsonLinesLog : public GameEvents {
  public:
    explicit JsonLinesLog(std::ostream& out) : m_out(out) {}

    void gameStarted(int game, std::uint64_t seed, int target, bool change7, bool overtrump);

    void dealStarted(const GameSession& s) override;
    void exchanged(Seat seat, CardCode took, CardCode gave) override;
    void exhibited(Seat seat, int position, CardCode card) override;
    void declared(Seat seat, int combinationId, int points) override;
    void cancelled(Seat seat) override;
    void played(Seat seat, int position, CardCode card) override;
    void trickResolved(int trickNo, CardCode led, CardCode answer, Seat leader, Seat winner,
                       int points) override;
    void drew(Seat seat, CardCode card) override;
    void dealEnded(const GameSession& s) override;
    void gameEnded(const GameSession& s) override;

  private:
    void line(const std::string& text);

    std::ostream& m_out;
    int m_game = 0;
};

} // namespace varko::selfplay
