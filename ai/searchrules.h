#pragma once
// The follow rules of the closed play and the hand queries the card-play search is written in.

#include "searchposition.h"

#include <cstdint>

namespace varko {

// Whether the proposed card (held in the hand) may answer the table card once the talon is empty:
// follow suit, else trump, and, when overtrumpRequired, beat a led trump whenever the hand can.
bool IsEndgamePlayable(const SearchHand& hand, CardCode proposed, std::uint8_t proposedValue,
                       CardCode tableCard, std::uint8_t tableValue, char trump,
                       bool overtrumpRequired);

// Queries over the nine slots; positions are 1..9, 0 means none. Empty slots never match.
bool searchHandHasSuit(const SearchHand& hand, char suitCh);
int searchHandPositionOf(const SearchHand& hand, CardCode card);
// By RankValue; ties (only possible with inconsistent values) go to the lowest position.
int highestPositionInSuit(const SearchHand& hand, char suitCh);
int lowestPositionInSuit(const SearchHand& hand, char suitCh);
// RankValue of the highest card of the suit, 0 when the hand holds none.
int highestValueInSuit(const SearchHand& hand, char suitCh);
int searchHandCount(const SearchHand& hand);

} // namespace varko
