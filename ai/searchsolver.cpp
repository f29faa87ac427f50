#include "searchsolver.h"

#include <algorithm>
#include <array>
#include <bit>

namespace varko {

namespace {

constexpr int kLastTrickBonus = 10;
constexpr SearchSolver::Cards kSuitCards = 0xFF;

// Place in the RankValue order, indexed by Rank (seven, eight, nine, ten, jack, queen, king, ace).
constexpr std::array<int, kRankCount> kPlainPlace{0, 1, 2, 6, 3, 4, 5, 7};
constexpr std::array<int, kRankCount> kTrumpPlace{0, 1, 6, 4, 7, 2, 3, 5};
// CardPoints by place.
constexpr std::array<int, 8> kPlainPoints{0, 0, 0, 1, 2, 3, 10, 11};
constexpr std::array<int, 8> kTrumpPoints{0, 0, 2, 3, 10, 11, 13, 20};

int suitOf(int index) {
    return index >> 3;
}
SearchSolver::Cards suitCards(int suit) {
    return kSuitCards << (suit * 8);
}
SearchSolver::Cards lowestBit(SearchSolver::Cards c) {
    return c & (~c + 1);
}

// Cards of the table card's suit that beat it.
SearchSolver::Cards above(int index) {
    return suitCards(suitOf(index)) & ~((SearchSolver::bit(index) << 1) - 1);
}

int pointsOf(int index, int trumpSuit) {
    return suitOf(index) == trumpSuit ? kTrumpPoints[index & 7] : kPlainPoints[index & 7];
}

int trumpSuitOf(SearchSolver::Cards trumpCards) {
    return std::countr_zero(trumpCards) >> 3;
}

int pointsOf(SearchSolver::Cards cards, SearchSolver::Cards trumpCards) {
    const int trumpSuit = trumpSuitOf(trumpCards);
    int sum = 0;
    for (; cards; cards &= cards - 1)
        sum += pointsOf(std::countr_zero(cards), trumpSuit);
    return sum;
}

} // namespace

int SearchSolver::cardIndex(CardCode card, char trump) {
    const int rank = static_cast<int>(card.rankOf());
    const int place = card.suit == trump ? kTrumpPlace[rank] : kPlainPlace[rank];
    return (SuitIndex(card.suit) - 1) * 8 + place;
}

SearchSolver::SearchSolver(int trumpSuit, bool pruning, bool overtrumpRequired, int cardsInHands)
    : m_trumpCards(suitCards(trumpSuit)), m_pruning(pruning),
      m_overtrumpRequired(overtrumpRequired) {
    // Sized to the few thousand positions a long endgame visits: a larger table costs more to
    // clear than the searches it saves. A caller that solves many endgames with one solver asks
    // for more than a deal's 18 cards, since the last tricks of different endgames meet in the
    // table.
    const int bits = std::clamp(cardsInHands - 4, 5, cardsInHands > 18 ? 15 : 13);
    m_table.resize(std::size_t{1} << bits);
    for (int card = 0; card < 32; ++card) {
        m_points[static_cast<std::size_t>(card)] = pointsOf(card, trumpSuit);
        if ((card & 7) && m_points[static_cast<std::size_t>(card)] ==
                              m_points[static_cast<std::size_t>(card - 1)])
            m_samePointsAsBelow |= bit(card);
    }
    m_tableShift = 64 - bits;
}

int SearchSolver::remainingPoints(Cards mover, Cards other, int table) const {
    return pointsOf(mover | other | (table < 0 ? 0 : bit(table)), m_trumpCards) + kLastTrickBonus;
}

bool SearchSolver::beats(int card, int table) const {
    if (suitOf(card) == suitOf(table))
        return card > table;
    return (bit(card) & m_trumpCards) != 0;
}

SearchSolver::Cards SearchSolver::answers(Cards hand, int table) const {
    const Cards led = hand & suitCards(suitOf(table));
    if (led) {
        const Cards beating = led & above(table);
        if (!beating)
            return m_pruning ? lowestBit(led) : led;
        Cards moves = led;
        if (m_overtrumpRequired && (bit(table) & m_trumpCards))
            moves &= beating;
        if (m_pruning)
            moves &= ~(beating & (led >> 1));
        return moves;
    }
    const Cards trumps = hand & m_trumpCards;
    if (trumps)
        return m_pruning ? trumps & ~(trumps >> 1) : trumps;
    if (!m_pruning)
        return hand;
    Cards moves = 0;
    for (int s = 0; s < 4; ++s)
        moves |= lowestBit(hand & suitCards(s));
    return moves;
}

SearchSolver::Cards SearchSolver::winners(Cards moves, int table) const {
    const Cards led = moves & above(table);
    if (led || (moves & suitCards(suitOf(table))))
        return led;
    return moves & m_trumpCards;
}

SearchSolver::Cards SearchSolver::topCards(Cards mover, Cards other) const {
    Cards top = 0;
    for (int s = 0; s < 4; ++s) {
        const Cards own = mover & suitCards(s);
        if (own && own > (other & suitCards(s)))
            top |= Cards{1} << (31 - std::countl_zero(own));
    }
    return top;
}

SearchSolver::Entry& SearchSolver::slot(std::uint64_t key) {
    return m_table[(key * 0x9E3779B97F4A7C15ull) >> m_tableShift];
}

void SearchSolver::store(Entry& e, std::uint64_t key, int value, int alpha, int beta, int move) {
    if (e.key != key) {
        e.key = key;
        e.lower = 0;
        e.upper = 255;
    }
    if (value <= alpha)
        e.upper = static_cast<std::uint8_t>(value);
    else if (value >= beta)
        e.lower = static_cast<std::uint8_t>(value);
    else
        e.lower = e.upper = static_cast<std::uint8_t>(value);
    e.move = static_cast<std::int8_t>(move);
}

int SearchSolver::afterLead(Cards mover, Cards other, int card, int remaining, int alpha,
                            int beta) {
    return remaining -
           answer(other, mover & ~bit(card), card, remaining, remaining - beta, remaining - alpha);
}

int SearchSolver::afterAnswer(Cards mover, Cards leader, int table, int card, int remaining,
                              int alpha, int beta) {
    const int trick =
        m_points[static_cast<std::size_t>(card)] + m_points[static_cast<std::size_t>(table)];
    const bool wins = beats(card, table);
    const Cards rest = mover & ~bit(card);
    if (!rest)
        return wins ? trick + kLastTrickBonus : 0;
    const int next = remaining - trick;
    if (wins)
        return trick + lead(rest, leader, next, alpha - trick, beta - trick);
    return next - lead(leader, rest, next, next - beta, next - alpha);
}

template <typename After>
int SearchSolver::bestMove(Cards moves, Cards firstMoves, std::uint64_t key, int alpha, int beta,
                           After after) {
    Entry& e = slot(key);
    int first = -1;
    if (e.key == key) {
        if (e.lower >= beta || e.lower == e.upper)
            return e.lower;
        if (e.upper <= alpha)
            return e.upper;
        alpha = std::max<int>(alpha, e.lower);
        beta = std::min<int>(beta, e.upper);
        first = e.move;
    }
    int best = -1;
    int bestCard = -1;
    int a = alpha;
    const auto tryCard = [&](int card) {
        const int v = after(card, a, beta);
        if (v > best) {
            best = v;
            bestCard = card;
        }
        a = std::max(a, best);
        return best >= beta;
    };
    // The move that was best here before is tried first: it most often cuts the rest off.
    bool cut = first >= 0 && (moves & bit(first)) && tryCard(first);
    const Cards rest = first >= 0 ? moves & ~bit(first) : moves;
    for (Cards c = rest & firstMoves; c && !cut; c &= c - 1)
        cut = tryCard(std::countr_zero(c));
    for (Cards c = rest & ~firstMoves; c && !cut; c &= c - 1)
        cut = tryCard(std::countr_zero(c));
    store(e, key, best, alpha, beta, bestCard);
    return best;
}

int SearchSolver::lead(Cards mover, Cards other, int remaining, int alpha, int beta) {
    ++m_nodes;
    // The mover collects between none and all of what remains: a window outside that range
    // is answered without a search.
    if (remaining <= alpha)
        return remaining;
    if (beta <= 0)
        return 0;
    const std::uint64_t key = mover | (std::uint64_t{other} << 32);
    // A lead plays exactly as the mover's card just below it in the suit when both are worth the
    // same points: of such a run only the lowest is tried.
    const Cards leads = mover & ~((mover << 1) & m_samePointsAsBelow);
    return bestMove(leads, topCards(mover, other), key, alpha, beta, [&](int card, int a, int b) {
        return afterLead(mover, other, card, remaining, a, b);
    });
}

int SearchSolver::answer(Cards mover, Cards leader, int table, int remaining, int alpha, int beta) {
    ++m_nodes;
    const Cards moves = answers(mover, table);
    // A forced answer skips the table. (Clearing the lowest bit, not std::has_single_bit: without
    // a popcount instruction in the target that is a library call, and this is the solver's
    // innermost branch.)
    if (!(moves & (moves - 1)))
        return afterAnswer(mover, leader, table, std::countr_zero(moves), remaining, alpha, beta);
    const std::uint64_t key = (mover | bit(table)) | (std::uint64_t{leader | bit(table)} << 32);
    return bestMove(moves, winners(moves, table), key, alpha, beta, [&](int card, int a, int b) {
        return afterAnswer(mover, leader, table, card, remaining, a, b);
    });
}

} // namespace varko
