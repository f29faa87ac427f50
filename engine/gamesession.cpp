/*
 * Derives the game mode and whether this side controls the table from the session's flags, and
 * clears the parts of a session that a new game or a new deal starts with empty.
 */
#include "gamesession.h"

namespace varko {

GameMode CurrentMode(const GameSession& s) {
    // Tournament is tested first, so a session with both Tournament and LanGame set reads as a
    // tournament.
    if (s.Tournament)
        return GameMode::Tournament;
    if (s.LanGame)
        return s.LanRole == 2 ? GameMode::LanClient : GameMode::LanHost;
    return GameMode::LocalVsComputer;
}

bool ControlsTable(const GameSession& s) {
    switch (CurrentMode(s)) {
    case GameMode::LocalVsComputer:
    case GameMode::LanHost:
        return true;
    case GameMode::LanClient:
        return false;
    case GameMode::Tournament:
        // Only tournament seat 1 presses the table's buttons; seat 2 and the forgotten seat 0 both
        // give false.
        return s.TournamentSeat == 1;
    }
    return false;
}

void ResetForNewGame(GameSession& s) {
    s.Total = {};
    s.DealNo = 0;
}

void ResetForDeal(GameSession& s) {
    s.TrickSlot = {HeldCard::empty(), HeldCard::empty()};
    s.TrickLog.fill(EmptyCard);
    s.Exhibit.fill(EmptyCard);
    s.KnownCards.fill(EmptyCard);
    s.KnownNext = 1;
    s.Declared[1].reset();
    s.Declared[2].reset();
    s.DeclaredThisLead = {};
    s.DeclaredAtLead = {};
    s.ExchangedAt = {};
    s.DealPoints = {};
    s.NextSlot = 1;
    // Entry 19 is the first talon card because entries 1..18 are the two dealt hands.
    s.TalonPos = 19;
    s.TrickNo = 1;
    s.DealStarted = 1;
    s.GameFinished = false;
    s.AwaitExit = false;
    s.TalonEmptyAnnounced = false;
    s.LedSuit = cp1251::kNoCard;
}

} // namespace varko
