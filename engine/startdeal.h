#pragma once
// Putting a new deal on the table.

#include "engine.h"

#include <string>

namespace varko {

enum class DealKind { NewGame, NextDeal };

// Fills the deck with a fresh uniform order of the 32 cards and their values.
void ShuffleDeck(GameSession& s, RandomSource& random);
void StartDeal(Engine& e, DealKind kind);

} // namespace varko
