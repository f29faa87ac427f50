#pragma once
// Moves of the opponent received over the network, replayed as seat 1's actions.

#include "dealmessage.h"
#include "engine.h"

#include <optional>
#include <string>
#include <string_view>

namespace varko {

// Applies one four-character game message ("hh30", "xslt", ...). A message this side's copy of
// the game does not allow at this moment is ignored; returns whether it was applied.
bool ApplyPeerGameMessage(Engine& e, std::string_view message);

// A LAN guest takes the host's deal message only while it waits for a deal: before the game's
// first deal and once a deal has ended. A deal that is not the pack, or one that arrives while a
// deal is being played or after the last one, is ignored. Returns the deal it started.
std::optional<DealMessage> ApplyPeerDeal(Engine& e, std::string_view message);

// A deal from the tournament server: the first deal of a tournament game when none is on the
// table (it seats the game: slot 8, both rules on, 501, hands by the tournament seat), or the next
// deal once a deal has ended. Anything else is ignored; returns whether the deal was started.
bool ApplyTournamentDeal(Engine& e, std::string_view message, int tournamentSeat,
                         const std::string& ownName, const std::string& opponentName);

} // namespace varko
