/*
 * Decides which combinations a hand may lay out and declare: the trump marriage, four queens,
 * kings, aces or jacks, and same-suit sequences of three to eight cards. EvaluateCombinations
 * indexes the hand by suit and rank, then runs the marriage, four-of-a-kind and sequence checks
 * against the cards already in the exhibit area, each adding the hand positions that may go next
 * and flagging a completed combination. Sequence ids pack suit, length and lowest rank into one
 * number that SequenceId and SequenceOf convert both ways, and SequenceBlocked uses them to skip
 * sequences overlapped by one already declared.
 */
#include "combinations.h"

#include "wordkeys.h"

#include <array>

namespace varko {

namespace {

// seq number of the first sequence of each length (index = length).
constexpr std::array<int, 9> kFirstSeqOfLength{0, 0, 0, 1, 7, 12, 16, 19, 21};

constexpr std::array<Rank, 4> kFourRanks{Rank::Queen, Rank::King, Rank::Ace, Rank::Jack};

int rankIdx(Rank r) {
    return static_cast<int>(r);
}

// Where each card sits in positions 1..9 of a hand (0 = absent), by suit index and rank.
struct HandIndex {
    // The outer index is the suit index 1..4, so row 0 stays unused; a zero entry means the hand
    // lacks that card.
    std::array<std::array<int, kRankCount>, 5> pos{};
    explicit HandIndex(const Hand& hand) {
        for (int p = 1; p <= 9; ++p) {
            CardCode c = hand.card(p);
            if (c.isPackCard())
                pos[SuitIndex(c.suit)][rankIdx(c.rankOf())] = p;
        }
    }
    int at(int suitIndex, Rank r) const { return pos[suitIndex][rankIdx(r)]; }
};

// Counts filled slots from the start and stops at the first empty one, so cards after a gap are
// not counted.
int filledPrefix(const ExhibitArea& exhibit) {
    int k = 0;
    while (k < GameSession::kExhibitSlots && !exhibit[k].isEmpty())
        ++k;
    return k;
}

CardCode sequenceCard(const SequenceSpec& seq, int i) {
    // Card i of the sequence has rank low + i in the sequence's suit: i = 2 of a hearts sequence
    // starting at the eight is the ten of hearts.
    return CardCode(static_cast<Rank>(rankIdx(seq.low) + i), static_cast<Suit>(seq.suitIndex - 1));
}

bool overlaps(const SequenceSpec& a, const SequenceSpec& b) {
    const int aLo = rankIdx(a.low), aHi = aLo + a.length - 1;
    const int bLo = rankIdx(b.low), bHi = bLo + b.length - 1;
    // Two rank ranges in one suit overlap when each starts no later than the other ends.
    return a.suitIndex == b.suitIndex && aLo <= bHi && bLo <= aHi;
}

void evaluateMarriage(const HandIndex& idx, const ExhibitArea& ex, const DeclaredSet& declared,
                      char trump, CombinationEvaluation& out) {
    const int t = SuitIndex(trump);
    // Without a valid trump suit, or once this seat's marriage is declared, nothing is offered.
    if (t == 0 || declared.test(kMarriageId))
        return;
    const CardCode queen(Rank::Queen, static_cast<Suit>(t - 1));
    const CardCode king(Rank::King, static_cast<Suit>(t - 1));
    const int queenPos = idx.at(t, Rank::Queen), kingPos = idx.at(t, Rank::King);
    // Three stages by what lies on the table: an empty area offers the queen and lists the
    // marriage; the queen alone offers the king; queen then king with the third slot empty is
    // complete.
    if (queenPos && kingPos && ex[0].isEmpty()) {
        out.nextCards.set(queenPos);
        out.possibleKinds.set(kMarriageId);
    }
    if (kingPos && ex[0] == queen && ex[1].isEmpty())
        out.nextCards.set(kingPos);
    if (ex[0] == queen && ex[1] == king && ex[2].isEmpty())
        out.complete = true;
}

void evaluateFourOfAKind(const HandIndex& idx, const ExhibitArea& ex, const DeclaredSet& declared,
                         CombinationEvaluation& out) {
    const int laid = filledPrefix(ex);
    for (int i = 0; i < 4; ++i) {
        const int id = kFourQueensId + i;
        const Rank rank = kFourRanks[i];
        if (declared.test(id))
            continue;
        // Which suits of this rank lie in the first `laid` slots, and are they all of this rank?
        std::array<bool, 5> onTable{};
        // More than four laid cards cannot be four of a kind. Each laid card must be this rank in
        // a suit not yet seen, and onTable records those suits so the missing ones can be looked
        // up in the hand.
        bool allOfRank = laid <= 4;
        for (int s = 0; s < laid && allOfRank; ++s) {
            if (!ex[s].isPackCard() || ex[s].rankOf() != rank || onTable[SuitIndex(ex[s].suit)])
                allOfRank = false;
            else
                onTable[SuitIndex(ex[s].suit)] = true;
        }
        if (!allOfRank)
            continue;
        // Four laid cards of this rank in distinct suits complete it, and nothing further is
        // offered for this rank.
        if (laid == 4) {
            out.complete = true;
            continue;
        }
        bool handHoldsRest = true;
        for (int s = 1; s <= 4; ++s)
            if (!onTable[s] && idx.at(s, rank) == 0)
                handHoldsRest = false;
        if (!handHoldsRest)
            continue;
        // Every missing suit is offered at once, so the four may be laid in any order; the kind is
        // listed as possible only while nothing is laid.
        for (int s = 1; s <= 4; ++s)
            if (!onTable[s])
                out.nextCards.set(idx.at(s, rank));
        if (laid == 0)
            out.possibleKinds.set(id);
    }
}

void evaluateSequences(const HandIndex& idx, const ExhibitArea& ex, const DeclaredSet& declared,
                       CombinationEvaluation& out) {
    const int laid = filledPrefix(ex);
    for (int suit = 1; suit <= 4; ++suit)
        for (int length = 3; length <= 8; ++length)
            for (int low = 0; low + length <= kRankCount; ++low) {
                const SequenceSpec seq{suit, static_cast<Rank>(low), length};
                // Each of the 4 x 21 candidate sequences is tested, and the laid cards must fit
                // within its length.
                if (laid > length)
                    continue;
                // The laid cards must be the sequence's first cards in ascending order.
                bool prefix = true;
                for (int i = 0; i < laid && prefix; ++i)
                    prefix = ex[i] == sequenceCard(seq, i);
                if (!prefix)
                    continue;
                // The hand must hold every card still missing; with laid == length this loop does
                // nothing and the laid cards alone decide.
                bool handHoldsRest = true;
                for (int i = laid; i < length && handHoldsRest; ++i)
                    handHoldsRest = idx.at(suit, static_cast<Rank>(low + i)) != 0;
                if (!handHoldsRest || SequenceBlocked(seq, declared))
                    continue;
                // A full match is complete even when a longer candidate in the same loop still
                // takes a next card, so complete and nextCards can both be set: 7h 8h 9h laid with
                // 10h in hand completes the three and offers the ten for the four.
                if (laid == length) {
                    out.complete = true;
                    continue;
                }
                // Sequences are laid strictly from the lowest card up, so each candidate offers
                // exactly one card.
                out.nextCards.set(idx.at(suit, static_cast<Rank>(low + laid)));
                if (laid == 0)
                    out.possibleKinds.set(SequenceId(seq));
            }
}

} // namespace

bool SequenceBlocked(const SequenceSpec& seq, const DeclaredSet& declared) {
    // Scans every sequence id of the same suit, base + 1 to base + 21. A declared hearts 8-9-10-J
    // blocks hearts 7-8-9, which is shorter and shares the eight and nine, but not hearts 7 to Q,
    // which is longer.
    const int base = 10 + 30 * (seq.suitIndex - 1);
    for (int id = base + 1; id <= base + 21; ++id) {
        if (!declared.test(id))
            continue;
        const SequenceSpec other = SequenceOf(id);
        if (other.length >= seq.length && overlaps(seq, other))
            return true;
    }
    return false;
}

int SequenceId(const SequenceSpec& seq) {
    // Hearts 7-8-9 gives 10 + 0 + 1 + 0 = 11; spades Q-K-A gives 10 + 90 + 1 + 5 = 106.
    return 10 + 30 * (seq.suitIndex - 1) + kFirstSeqOfLength[seq.length] + rankIdx(seq.low);
}

bool IsSequenceId(int id) {
    if (id < 11 || id > 121)
        return false;
    // Each suit owns a block of 30 ids after 10, of which the first 21 are sequences: 35 gives 25
    // % 30 = 25 and is rejected.
    const int seq = (id - 10) % 30;
    return seq >= 1 && seq <= 21;
}

SequenceSpec SequenceOf(int id) {
    // For 106 the suit is 95 / 30 + 1 = 4 and seq is 6; the longest length whose first number is
    // at most 6 is 3, so the low rank index is 6 - 1 = 5, the queen.
    const int suitIndex = (id - 11) / 30 + 1;
    const int seq = id - 10 - 30 * (suitIndex - 1);
    int length = 8;
    while (kFirstSeqOfLength[length] > seq)
        --length;
    return {suitIndex, static_cast<Rank>(seq - kFirstSeqOfLength[length]), length};
}

int CombinationPoints(int id) {
    switch (id) {
    case kMarriageId:
        return 20;
    case kFourQueensId:
    case kFourKingsId:
    case kFourAcesId:
        return 100;
    case kFourJacksId:
        return 200;
    default:
        break;
    }
    if (!IsSequenceId(id))
        return 0;
    const int length = SequenceOf(id).length;
    // Three cards score 20, four score 50, and five to eight score 100.
    return length == 3 ? 20 : length == 4 ? 50 : 100;
}

std::string_view CombinationNameKey(int id) {
    switch (id) {
    case kMarriageId:
        return words::Marriage;
    case kFourQueensId:
        return words::OneHundredOfQueens;
    case kFourKingsId:
        return words::OneHundredOfKings;
    case kFourAcesId:
        return words::OneHundredOfAces;
    case kFourJacksId:
        return words::TwoHundredJacks;
    default:
        break;
    }
    if (!IsSequenceId(id))
        return {};
    // Sequence names depend only on length; entries 0..2 stay empty because sequences have at
    // least three cards.
    static constexpr std::array<std::string_view, 9> byLength{{{},
                                                               {},
                                                               {},
                                                               words::Varko,
                                                               words::Fifty,
                                                               words::OneHundredAndFive,
                                                               words::OneHundredAndSix,
                                                               words::OneHundredAndSeven,
                                                               words::OneHundredAndEight}};
    return byLength[SequenceOf(id).length];
}

int CombinationValue(const DeclaredSet& ids) {
    int total = 0;
    // Ids 1..5 and sequence ids up to 121 cover every combination; other set bits score 0.
    for (int id = 1; id <= 121; ++id)
        if (ids.test(id))
            total += CombinationPoints(id);
    return total;
}

CombinationEvaluation EvaluateCombinations(const Hand& hand, const ExhibitArea& exhibit,
                                           const DeclaredSet& declared, char trump) {
    CombinationEvaluation out;
    const HandIndex idx(hand);
    evaluateMarriage(idx, exhibit, declared, trump, out);
    evaluateFourOfAKind(idx, exhibit, declared, out);
    evaluateSequences(idx, exhibit, declared, out);
    // Position 0 means no card in HandIndex, so clearing it keeps result true only for real hand
    // positions.
    out.nextCards.reset(0);
    out.result = out.nextCards.any();
    return out;
}

std::vector<CardCode> CombinationCards(int id, char trump) {
    std::vector<CardCode> cards;
    if (id == kMarriageId) {
        const Suit t = static_cast<Suit>(SuitIndex(trump) - 1);
        cards = {CardCode(Rank::Queen, t), CardCode(Rank::King, t)};
    } else if (id >= kFourQueensId && id <= kFourJacksId) {
        for (int s = 0; s < kSuitCount; ++s)
            cards.push_back(CardCode(kFourRanks[id - kFourQueensId], static_cast<Suit>(s)));
    } else if (IsSequenceId(id)) {
        const SequenceSpec seq = SequenceOf(id);
        for (int i = 0; i < seq.length; ++i)
            cards.push_back(sequenceCard(seq, i));
    }
    return cards;
}

int ClassifyExhibit(const ExhibitArea& ex, char trump) {
    const int t = SuitIndex(trump);
    // The marriage test requires the third slot empty, so a trump queen-king run followed by a
    // third card falls through to the sequence test.
    if (t && ex[0] == CardCode(Rank::Queen, static_cast<Suit>(t - 1)) &&
        ex[1] == CardCode(Rank::King, static_cast<Suit>(t - 1)) && ex[2].isEmpty())
        return kMarriageId;
    if (!ex[0].isPackCard())
        return 0;
    for (int i = 0; i < 4; ++i) {
        bool four = true;
        // Four of a kind is recognised from the rank of the first four slots alone.
        for (int s = 0; s < 4; ++s)
            four = four && ex[s].isPackCard() && ex[s].rankOf() == kFourRanks[i];
        if (four)
            return kFourQueensId + i;
    }
    const int laid = filledPrefix(ex);
    if (laid < 3)
        return 0;
    const SequenceSpec seq{SuitIndex(ex[0].suit), ex[0].rankOf(), laid};
    // The sequence is read off the first card and the count of laid cards and must end at or below
    // the ace: 9h 10h Jh gives low index 2, length 3 and id 13.
    if (rankIdx(seq.low) + laid > kRankCount)
        return 0;
    for (int i = 0; i < laid; ++i)
        if (ex[i] != sequenceCard(seq, i))
            return 0;
    return SequenceId(seq);
}

} // namespace varko
