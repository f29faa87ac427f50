#pragma once
// The end of a deal and of a game, and handing the result to the records.

#include "engine.h"

#include <string>

namespace varko {

void EndOfDeal(Engine& e);
void FinishGame(Engine& e);
void LeaveFinishedGame(Engine& e);
// A tournament game that ended without its sum-up (the opponent left or ran out of time, this
// side's time ran out, the server went away): the clocks stop and only "Exit to menu" is offered.
void EndTournamentGameEarly(Engine& e);
// "Exit to menu" after such an end: nothing is recorded, and the tournament window opens again.
void LeaveEndedTournamentGame(Engine& e);

// The tournament result message: "o", own result and opponent's, each right-aligned in five.
std::string ResultMessage(int ownResult, int opponentResult);

} // namespace varko
