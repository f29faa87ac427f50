#pragma once
// Moves of the opponent received over the network, replayed as seat 1's actions.

#include "dealmessage.h"
#include "engine.h"

#include <optional>
#include <string_view>

namespace varko {

// Applies one four-character game message ("hh30", "xslt", ...). A message this side's copy of
// the game does not allow at this moment is ignored; returns whether it was applied.
bool ApplyPeerGameMessage(Engine& e, std::string_view message);

// A LAN guest takes the host's deal message only while it waits for a deal: before the game's
// first deal and once a deal has ended. A deal that is not the pack, or one that arrives while a
// deal is being played or after the last one, is ignored. Returns the deal it started.
std::optional<DealMessage> ApplyPeerDeal(Engine& e, std::string_view message);

} // namespace varko
