#pragma once
// Moves of the opponent received over the network, replayed as seat 1's actions.

#include "engine.h"

#include <string_view>

namespace varko {

// Applies one four-character game message ("hh30", "xslt", ...). A message this side's copy of
// the game does not allow at this moment is ignored; returns whether it was applied.
bool ApplyPeerGameMessage(Engine& e, std::string_view message);

} // namespace varko
