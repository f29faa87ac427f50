/*
 * Plays one sampled deal to its end: a cheap policy plays each trick while the talon lasts, then
 * an exact solver settles the closed play. Cards are bit indices, eight per suit, with the index
 * order taking tricks and m_natural giving the rank order for sequences. afterTrick loops
 * playTrick, which draws and lets a nine-card winner declare, with policyLead and policyAnswer;
 * closedValue then calls m_solver. Solver calls are non-const, so closedValue, solveClosed and
 * afterTrick are non-const while the policy methods are const.
 */
#include "expertplayout.h"

#include "combinations.h"

#include <bit>

namespace varko {

namespace {

using Cards = SearchSolver::Cards;

// Bits suit*8 to suit*8+7 hold that suit's eight cards.
constexpr Cards suitMask(int suit) {
    return Cards{0xFF} << (suit * 8);
}

int suitOf(int card) {
    return card >> 3;
}

} // namespace

ExpertPlayout::ExpertPlayout(char trump, bool overtrumpRequired)
    : m_trump(trump), m_trumpSuit(SuitIndex(trump) - 1),
      // Hundreds of closed plays are solved per decision with this one solver: a table of 2^15
      // entries measured 15 % faster per decision of the master than one sized for a single
      // endgame of 18 cards.
      m_solver(SuitIndex(trump) - 1, true, overtrumpRequired, 19) {
    // Per-index tables are filled once, so the playout reads points, sequence rank and code
    // without converting.
    for (CardCode c : pack()) {
        const int i = indexOf(c);
        m_points[i] = CardPointsOf(c, trump);
        m_natural[i] = static_cast<int>(c.rankOf());
        m_code[i] = c;
    }
}

// Within a suit the higher index takes; across suits only a trump takes.
bool ExpertPlayout::beats(int answer, int led) const {
    if (suitOf(answer) == suitOf(led))
        return answer > led;
    return suitOf(answer) == m_trumpSuit;
}

void ExpertPlayout::declare(SampledDeal& deal, int side) const {
    const Cards hand = deal.hand[side];
    const DeclaredSet& declared = deal.declared[side];
    int bestId = 0;
    int bestPoints = 0;
    // Only undeclared ids count, and only strictly more points replace the best, so at most one
    // combination is declared per call.
    const auto consider = [&](int id) {
        if (id > 0 && !declared.test(id) && CombinationPoints(id) > bestPoints) {
            bestId = id;
            bestPoints = CombinationPoints(id);
        }
    };
    std::array<int, kRankCount> ofRank{};
    std::array<unsigned, kSuitCount> natural{};
    // One pass over the set bits counts ranks and builds per-suit masks in sequence order.
    for (Cards c = hand; c; c &= c - 1) {
        const int card = std::countr_zero(c);
        ++ofRank[m_natural[card]];
        natural[suitOf(card)] |= 1u << m_natural[card];
    }
    if (ofRank[static_cast<int>(Rank::Queen)] == 4)
        consider(kFourQueensId);
    if (ofRank[static_cast<int>(Rank::King)] == 4)
        consider(kFourKingsId);
    if (ofRank[static_cast<int>(Rank::Ace)] == 4)
        consider(kFourAcesId);
    if (ofRank[static_cast<int>(Rank::Jack)] == 4)
        consider(kFourJacksId);
    const unsigned queenKing =
        (1u << static_cast<int>(Rank::Queen)) | (1u << static_cast<int>(Rank::King));
    if ((natural[m_trumpSuit] & queenKing) == queenKing)
        consider(kMarriageId);
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const unsigned bits = natural[suit];
        // A run starts at a set bit whose lower neighbour is clear, so each maximal run of three
        // or more is offered once, at its full length.
        for (int low = 0; low < kRankCount; ++low) {
            if (!(bits >> low & 1u) || (low > 0 && (bits >> (low - 1) & 1u)))
                continue;
            const int length = std::countr_one(bits >> low);
            if (length >= 3)
                consider(SequenceId({suit + 1, static_cast<Rank>(low), length}));
        }
    }
    if (bestId) {
        deal.declared[side].set(bestId);
        deal.points[side] += bestPoints;
    }
}

int ExpertPlayout::cost(Cards hand, int card) const {
    // Four times the points plus the place within the suit, and 40 more for a trump. A 0-point
    // card at place 2 with one neighbour costs 0 + 2 + 12 = 14.
    int c = 4 * m_points[card] + (card & 7);
    if (suitOf(card) == m_trumpSuit)
        c += 40;
    const int rank = m_natural[card];
    const Cards suit = hand & suitMask(suitOf(card));
    int neighbours = 0;
    for (Cards s = suit; s; s &= s - 1) {
        const int other = m_natural[std::countr_zero(s)];
        neighbours += other == rank - 1 || other == rank + 1;
    }
    c += 12 * neighbours;
    // From the jack up, the ten excepted, holding three or more of that rank adds 25.
    if (rank >= static_cast<int>(Rank::Jack) && rank != static_cast<int>(Rank::Ten)) {
        int same = 0;
        for (Cards s = hand; s; s &= s - 1)
            same += m_natural[std::countr_zero(s)] == rank;
        if (same >= 3)
            c += 25;
    }
    return c;
}

// The cheapest card, lowest index on ties; -1 for an empty hand.
int ExpertPlayout::policyLead(Cards hand) const {
    int best = -1;
    int bestCost = 0;
    for (Cards c = hand; c; c &= c - 1) {
        const int card = std::countr_zero(c);
        const int k = cost(hand, card);
        if (best < 0 || k < bestCost) {
            best = card;
            bestCost = k;
        }
    }
    return best;
}

int ExpertPlayout::policyAnswer(Cards hand, int led) const {
    int winner = -1;
    int winnerCost = 0;
    for (Cards c = hand; c; c &= c - 1) {
        const int card = std::countr_zero(c);
        if (!beats(card, led))
            continue;
        const int k = cost(hand, card);
        if (winner < 0 || k < winnerCost) {
            winner = card;
            winnerCost = k;
        }
    }
    // A higher card of the led suit is worth playing for any points; a trump only for a ten or
    // an ace.
    if (winner >= 0 && (m_points[led] >= 10 ||
                        (suitOf(winner) == suitOf(led) && m_points[led] + m_points[winner] > 0)))
        return winner;
    // With no winner worth playing it plays the cheapest card of all, which may still win.
    return policyLead(hand);
}

// Keeps the highest solver value over every lead, which closedValue reads as the leader's share of
// the remaining points; an empty hand gives -1.
int ExpertPlayout::solveClosed(Cards leader, Cards other) {
    const int remaining = m_solver.remainingPoints(leader, other, -1);
    int best = -1;
    for (Cards c = leader; c; c &= c - 1) {
        const int v =
            m_solver.afterLead(leader, other, std::countr_zero(c), remaining, best, remaining + 1);
        if (v > best)
            best = v;
    }
    return best;
}

int ExpertPlayout::playTrick(SampledDeal& deal, int leader, int led, int answer) const {
    const int follower = 1 - leader;
    deal.hand[leader] &= ~SearchSolver::bit(led);
    deal.hand[follower] &= ~SearchSolver::bit(answer);
    const int winner = beats(answer, led) ? follower : leader;
    deal.points[winner] += m_points[led] + m_points[answer];
    // The winner draws first, then the other side: two cards leave the talon per trick.
    if (deal.talonNext < deal.talonCount) {
        deal.hand[winner] |= SearchSolver::bit(deal.talon[deal.talonNext++]);
        deal.hand[1 - winner] |= SearchSolver::bit(deal.talon[deal.talonNext++]);
    }
    // A winner holding nine cards leads next with a full hand, so it declares here.
    if (std::popcount(deal.hand[winner]) == 9)
        declare(deal, winner);
    return winner;
}

int ExpertPlayout::closedValue(SampledDeal deal, int leader) {
    if (deal.hand[leader]) {
        const int remaining =
            m_solver.remainingPoints(deal.hand[leader], deal.hand[1 - leader], -1);
        const int gain = solveClosed(deal.hand[leader], deal.hand[1 - leader]);
        deal.points[leader] += gain;
        // The other side gets what the leader does not, so every remaining point is shared out.
        deal.points[1 - leader] += remaining - gain;
    }
    return deal.points[0] - deal.points[1];
}

// The deal is a copy, so the caller's sample is untouched. Later tricks use the policy until the
// talon empties.
int ExpertPlayout::afterTrick(SampledDeal deal, int leader, int led, int answer) {
    for (;;) {
        leader = playTrick(deal, leader, led, answer);
        if (deal.talonNext >= deal.talonCount)
            break;
        led = policyLead(deal.hand[leader]);
        answer = policyAnswer(deal.hand[1 - leader], led);
    }
    return closedValue(deal, leader);
}

} // namespace varko
