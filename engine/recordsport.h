#pragma once
// What the engine needs of the player records: the player's record at the start of a game,
// and the finished game's result.

#include "gamesession.h"

#include <string>

namespace varko {

struct PlayerRecord {
    std::string name; // empty: keep the name the game was started with
    bool hasGameCounter = false;
    std::int32_t gameCounter = 0;
    std::int32_t score = 0;
    std::int32_t rating = 0;
};

class RecordsPort {
  public:
    virtual ~RecordsPort() = default;
    // The record behind the session's Slot; lanClub while a LAN game is set up.
    virtual PlayerRecord loadPlayer(GameSlot slot, bool lanClub) = 0;
    // The finished game: the user's result is Total[2], NewStoredScore is set.
    virtual void storeResult(const GameSession& finished) = 0;
};

} // namespace varko
