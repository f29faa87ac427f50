#pragma once
// What must hold between any two actions of a deal: checked by the tests and by the self-play
// tool after every move.

#include "gamesession.h"

#include <string>

namespace varko {

// Empty when the session is consistent, else what is wrong.
std::string invariantViolation(const GameSession& s);

} // namespace varko
