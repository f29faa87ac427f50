#pragma once
// The general count of the game being played, from its session: the kind of game it is and the
// numbers of its count window.

#include "countlooks.h"
#include "gamesession.h"
#include "generalcount.h"

#include <cstdint>

namespace varko {

// accountState: 1 no online account signed in, 2 signed in, 3 a rated online game.
CountGame CountGameOf(const GameSession& session, int accountState);
// The count of the running game. ratingMicro is the profile's rating read at the start of the
// game; a LAN game counts from no stored games and a rating of 0.
TCount GeneralCountOf(const GameSession& session, std::int64_t ratingMicro, int accountState);

} // namespace varko
