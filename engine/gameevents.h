#pragma once
// What happens in a game, told by the engine's actions at the moment it happens: for observers
// that follow a game move by move (a game log, a player's memory of the other seat's cards)
// without reading the table's presentation. Every call has an empty default.

#include "gamesession.h"

namespace varko {

class GameEvents {
  public:
    virtual ~GameEvents() = default;

    // The cards lie dealt; the session holds the deck, both hands and the first leader.
    virtual void dealStarted(const GameSession&) {}
    virtual void exchanged(Seat, CardCode /*took*/, CardCode /*gave*/) {}
    // `position` is where the card was in the sorted hand before it left it.
    virtual void exhibited(Seat, int /*position*/, CardCode) {}
    virtual void declared(Seat, int /*combinationId*/, int /*points*/) {}
    virtual void cancelled(Seat) {}
    virtual void played(Seat, int /*position*/, CardCode) {}
    // `points` is what the winner was credited, the last trick's 10 included.
    virtual void trickResolved(int /*trickNo*/, CardCode /*led*/, CardCode /*answer*/,
                               Seat /*leader*/, Seat /*winner*/, int /*points*/) {}
    virtual void drew(Seat, CardCode) {}
    // DealPoints and the new totals are in the session.
    virtual void dealEnded(const GameSession&) {}
    // The session's Total holds each seat's result.
    virtual void gameEnded(const GameSession&) {}
};

} // namespace varko
