#pragma once
// Checks of what must hold between any two actions of a deal.

#include "gamesession.h"

#include <string>

namespace varko::test {

// Empty when the session is consistent, else what is wrong.
std::string invariantViolation(const GameSession& s);

} // namespace varko::test
