#pragma once
// Small steps shared by the engine's actions: showing parts of the session on the table,
// sending a move, and the list of the user's cards that the computer has seen.

#include "engine.h"

namespace varko {

inline constexpr CardCode kCardBack{'0', '0'};

// Sorts the seat's hand, updates HandCount and draws it.
void redrawHand(Engine& e, Seat seat);
void redrawTalon(Engine& e, bool withFaceUpCard = true);
// The table centre as the session holds it.
void redrawTable(Engine& e);
TableView tableViewOf(const GameSession& s);
void setButton(Engine& e, TableButton button, std::string_view caption, bool enabled);
void enableButton(Engine& e, TableButton button, bool enabled);
void showNames(Engine& e);
// Both score boards with deal points and totals; the pointing hand at the seat to move.
void showScoreBoards(Engine& e);
void showTurnMarks(Engine& e);
// The card-laid sound, or a short pause when sound is off.
void playCardSound(Engine& e);
void flyCard(Engine& e, CardCode card, CardPlace from, CardPlace to);
// Sends a move made by the local user when the game is played over a network.
void sendMove(Engine& e, std::string_view message);
bool networkGame(const GameSession& s);

void appendKnownCard(GameSession& s, CardCode card);
void forgetKnownCard(GameSession& s, CardCode card);

} // namespace varko
