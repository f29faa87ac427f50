#pragma once
// The actions of a deal. They do not check legality: callers offer only legal moves.

#include "engine.h"

namespace varko {

void PlayCard(Engine& e, Seat seat, int position);
void ResolveTrick(Engine& e);
void CollectTrick(Engine& e);
void ExchangeTrumpSeven(Engine& e, Seat seat);
void ExhibitCard(Engine& e, Seat seat, int position);
void ScoreCombination(Engine& e, Seat seat);
void ReturnExhibit(Engine& e, Seat seat, bool declared);

// Whether the seat, about to lead, may exchange the seven of trumps for the face-up card.
bool ExchangeAllowed(const GameSession& s, Seat seat);
// Enables "Replace the seven" when seat 2 leads and may exchange; disables it otherwise.
void OfferExchange(Engine& e);
// Enables "Exhibit combinations" when seat 2 leads and can start a combination.
void OfferLayout(Engine& e, bool requireFullHand);

} // namespace varko
