#pragma once
// Putting a new deal on the table.

#include "engine.h"

#include <string>

namespace varko {

enum class DealKind { NewGame, NextDeal };

// Who plays a new game and by which rules. On a LAN the host's rules travel with every deal; the
// guest takes them over from there.
struct GameSetup {
    GameSlot slot = GameSlot::NewPlayer;
    std::string ownName;
    // A LAN game: this side's role (1 host, 2 guest) and the peer's name.
    bool lanGame = false;
    int lanRole = 1;
    std::string peerName;
    bool changeTrumpSeven = true;
    bool overtrumpRequired = true;
    int targetPoints = 501;
};

// Fills the deck with a fresh uniform order of the 32 cards and their values.
void ShuffleDeck(GameSession& s, RandomSource& random);
void StartDeal(Engine& e, DealKind kind);
// Seats a new game as the setup says and puts its first deal on the table.
void StartGame(Engine& e, GameSetup setup);

} // namespace varko
