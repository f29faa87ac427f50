/*
 * Works out what one seat's view has not seen, solves the closed play exactly, and draws random
 * deals that agree with the view. The constructor builds m_base from the known cards: its own hand
 * as side 0, the opponent's shown cards as side 1, and the face-up card last in the talon. Each
 * draw reshuffles m_unseen and deals it into the gaps. The lead reading may optionally reject a
 * deal and ask for another.
 */
#include "viewsampler.h"

#include "search.h"

namespace varko {

namespace {

// Folds v into h by adding shifted copies of h and then multiplying to spread the bits, so the
// result depends on the order of the calls.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xBF58476D1CE4E5B9ull;
}

// Fills positions 1 and up with the cards and drops any beyond kSearchSlots, then sorts the hand
// for the trump before converting it for the search.
SearchHand searchHandOfCards(const std::vector<CardCode>& cards, char trump) {
    Hand hand;
    for (std::size_t i = 0; i < cards.size() && i < kSearchSlots; ++i)
        hand.at(static_cast<int>(i) + 1) = HeldCard::of(cards[i], trump);
    SortHand(hand, trump);
    return searchHandOf(hand);
}

} // namespace

std::uint64_t DecisionSeed(const InformationSet& v, std::uint64_t seed) {
    std::uint64_t h = mix(0x243F6A8885A308D3ull, seed);
    // Packs the rank into the second byte and the suit into the low byte, so distinct cards give
    // distinct values.
    const auto card = [](CardCode c) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(c.rank)) << 8 |
               static_cast<unsigned char>(c.suit);
    };
    for (int p = 1; p <= 9; ++p)
        h = mix(h, card(v.own.card(p)));
    for (int i = 0; i < v.playedCount; ++i)
        h = mix(h, card(v.played[i]));
    h = mix(h, card(v.table.code));
    h = mix(h, static_cast<std::uint64_t>(v.talonCount));
    return h;
}

std::vector<int> HeldPositions(const InformationSet& v) {
    std::vector<int> held;
    for (int p = 1; p <= 9; ++p)
        if (!v.own.card(p).isEmpty())
            held.push_back(p);
    return held;
}

std::vector<CardCode> UnseenCards(const InformationSet& v) {
    std::vector<CardCode> unseen;
    for (CardCode c : pack()) {
        bool seen = HandHasCard(v.own, c) || c == v.table.code || c == v.faceUp;
        for (int i = 0; i < v.playedCount && !seen; ++i)
            seen = v.played[i] == c;
        for (int i = 0; i < v.opponentShownCount && !seen; ++i)
            seen = v.opponentShown[i] == c;
        if (!seen)
            unseen.push_back(c);
    }
    return unseen;
}

int ClosedPlayPosition(const InformationSet& v) {
    std::vector<CardCode> opponent = UnseenCards(v);
    // With no talon left, the opponent holds every unseen card plus the cards it has shown.
    for (int i = 0; i < v.opponentShownCount; ++i)
        opponent.push_back(v.opponentShown[i]);
    SearchPosition position;
    position.mover = searchHandOf(v.own);
    position.other = searchHandOfCards(opponent, v.trump);
    position.table = v.table;
    position.trump = v.trump;
    position.moverTotal = v.dealPoints[kSeatOpponent];
    position.otherTotal = v.dealPoints[kSeatUser];
    position.pruning = v.ownCount >= 8;
    position.overtrumpRequired = v.overtrumpRequired;
    return SearchCardPlay(position).position;
}

ViewSampler::ViewSampler(const InformationSet& v, const ExpertPlayout& playout, bool readLeads)
    : m_playout(playout), m_unseen(UnseenCards(v)) {
    // For example, 7 unseen cards, an opponent with 6 cards of which 2 are shown, and a talon of 4
    // give 4 hidden cards in the hand plus 3 under the face-up card, 7 in all, so the view is
    // consistent.
    m_opponentHidden = v.opponentCount - v.opponentShownCount;
    m_talonHidden = v.talonCount - 1;
    m_consistent = !v.talonEmpty() && m_opponentHidden >= 0 && m_talonHidden >= 0 &&
                   static_cast<int>(m_unseen.size()) == m_opponentHidden + m_talonHidden;
    if (!m_consistent)
        return;
    for (int p : HeldPositions(v))
        m_base.hand[0] |= SearchSolver::bit(playout.indexOf(v.own.card(p)));
    for (int i = 0; i < v.opponentShownCount; ++i)
        m_base.hand[1] |= SearchSolver::bit(playout.indexOf(v.opponentShown[i]));
    m_base.talonCount = v.talonCount;
    // The face-up card takes the talon's last slot, and shuffled fills only the slots before it.
    m_base.talon[static_cast<std::size_t>(v.talonCount - 1)] = playout.indexOf(v.faceUp);
    m_base.points = {v.dealPoints[kSeatOpponent], v.dealPoints[kSeatUser]};
    m_base.declared = {v.declared[kSeatOpponent], v.declared[kSeatUser]};
    if (readLeads) {
        m_reading.emplace(v, playout);
        if (!m_reading->reads())
            m_reading.reset();
    }
}

SampledDeal ViewSampler::draw(std::mt19937_64& random) {
    // A few dozen draws are cheap beside one walk; past them the last deal drawn is taken, since
    // the opponent's leads are hints that a deal may contradict.
    constexpr int kMostDraws = 32;
    SampledDeal deal = shuffled(random);
    // Each rejected deal is replaced by a fresh shuffle, and the 32nd deal is returned without
    // being checked.
    for (int n = 1; m_reading && n < kMostDraws && !m_reading->keep(deal, random); ++n)
        deal = shuffled(random);
    return deal;
}

SampledDeal ViewSampler::shuffled(std::mt19937_64& random) {
    // An in-place Fisher–Yates shuffle: each step swaps the last unfixed card with one picked at
    // or before it.
    for (std::size_t i = m_unseen.size(); i > 1; --i)
        std::swap(m_unseen[i - 1], m_unseen[random() % i]);
    SampledDeal deal = m_base;
    // The first m_opponentHidden shuffled cards join the opponent's hand bits, and the next
    // m_talonHidden fill the talon in order, matching the count check in the constructor.
    for (int i = 0; i < m_opponentHidden; ++i)
        deal.hand[1] |= SearchSolver::bit(m_playout.indexOf(m_unseen[static_cast<std::size_t>(i)]));
    for (int i = 0; i < m_talonHidden; ++i)
        deal.talon[static_cast<std::size_t>(i)] =
            m_playout.indexOf(m_unseen[static_cast<std::size_t>(m_opponentHidden + i)]);
    return deal;
}

} // namespace varko
