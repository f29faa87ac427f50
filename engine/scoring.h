#pragma once
// The end of a deal and of a game, and handing the result to the records.

#include "engine.h"

#include <string>

namespace varko {

void EndOfDeal(Engine& e);
void FinishGame(Engine& e);
void LeaveFinishedGame(Engine& e);

// The tournament result message: "o", own result and opponent's, each right-aligned in five.
std::string ResultMessage(int ownResult, int opponentResult);

} // namespace varko
