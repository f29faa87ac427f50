#pragma once
// The controller of a deal: the user's clicks and the table's two buttons become actions.

#include "engine.h"

namespace varko {

enum class MouseButton { Left, Right };

// Which rule a card would break when answering: 0 none, 1 follow suit, 2 trump when unable to
// follow, 3 beat a led trump when possible. Applies only once the talon is empty and the other
// seat has led.
int FollowRuleBroken(const GameSession& s, Seat seat, int position);
int CheckFollowRule(const GameSession& s, int position);

void OnFirstButton(Engine& e);
void OnSecondButton(Engine& e);
// `position` is the hand position under the mouse (0 for none).
void OnHandClick(Engine& e, MouseButton button, int position);
// True when a left click at this position would be accepted (the hand cursor shows).
bool OnHandHover(const Engine& e, int position);

} // namespace varko
