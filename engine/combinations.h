#pragma once
// The combinations a seat may lay out and declare, and how a layout in progress may go on.

#include "gamesession.h"

#include <bitset>
#include <string_view>
#include <vector>

namespace varko {

inline constexpr int kMarriageId = 1;
inline constexpr int kFourQueensId = 2;
inline constexpr int kFourKingsId = 3;
inline constexpr int kFourAcesId = 4;
inline constexpr int kFourJacksId = 5;

// A sequence of `length` cards (3..8) of one suit whose lowest card is `low` in natural order.
struct SequenceSpec {
    int suitIndex = 1; // 1 hearts .. 4 spades
    Rank low = Rank::Seven;
    int length = 3;
};

// CombinationId of a sequence: 10 + 30 (suit - 1) + seq.
int SequenceId(const SequenceSpec& seq);
// True for ids 11..31, 41..61, 71..91, 101..121.
bool IsSequenceId(int id);
SequenceSpec SequenceOf(int id);
// A declared sequence of the same suit, at least as long and sharing a card, keeps a sequence
// from being declared.
bool SequenceBlocked(const SequenceSpec& seq, const DeclaredSet& declared);

int CombinationPoints(int id);
std::string_view CombinationNameKey(int id);
// Sum of the points of every combination in the set.
int CombinationValue(const DeclaredSet& ids);

struct CombinationEvaluation {
    bool result = false;       // some card may be laid out now
    std::bitset<10> nextCards; // hand positions 1..9 that may be laid next
    bool complete = false;     // the exhibit area holds a complete, declarable combination
    DeclaredSet possibleKinds; // ids the hand could start from an empty exhibit area
};

using ExhibitArea = std::array<CardCode, GameSession::kExhibitSlots>;

CombinationEvaluation EvaluateCombinations(const Hand& hand, const ExhibitArea& exhibit,
                                           const DeclaredSet& declared, char trump);

// The cards of a combination in the order they are laid out: four of a kind hearts to spades,
// a sequence from its lowest card, the marriage queen first.
std::vector<CardCode> CombinationCards(int id, char trump);

// The id of the complete combination laid out in the exhibit area; 0 when it is none.
int ClassifyExhibit(const ExhibitArea& exhibit, char trump);

} // namespace varko
