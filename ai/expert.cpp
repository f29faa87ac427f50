#include "expert.h"

#include "computerplayer.h"
#include "expertplayout.h"
#include "search.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace varko {

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xBF58476D1CE4E5B9ull;
}

// The seed of one decision: the same view and seed always draw the same samples.
std::uint64_t decisionSeed(const InformationSet& v, std::uint64_t seed) {
    std::uint64_t h = mix(0x243F6A8885A308D3ull, seed);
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

std::vector<int> heldPositions(const InformationSet& v) {
    std::vector<int> held;
    for (int p = 1; p <= 9; ++p)
        if (!v.own.card(p).isEmpty())
            held.push_back(p);
    return held;
}

// Every card the seat has not seen: in the opponent's hand or in the talon under the face-up card.
std::vector<CardCode> unseenCards(const InformationSet& v) {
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

SearchHand searchHandOfCards(const std::vector<CardCode>& cards, char trump) {
    Hand hand;
    for (std::size_t i = 0; i < cards.size() && i < kSearchSlots; ++i)
        hand.at(static_cast<int>(i) + 1) = HeldCard::of(cards[i], trump);
    SortHand(hand, trump);
    return searchHandOf(hand);
}

// With the talon empty every unseen card is in the opponent's hand: the exact search decides.
int closedPlayPosition(const InformationSet& v) {
    std::vector<CardCode> opponent = unseenCards(v);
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

} // namespace

ExpertDecision ChooseExpertPosition(const InformationSet& v, const ExpertOptions& options) {
    const std::vector<int> held = heldPositions(v);
    if (held.empty())
        return {1, 0};
    if (v.talonEmpty())
        return {closedPlayPosition(v), 0};

    std::vector<CardCode> unseen = unseenCards(v);
    const int opponentHidden = v.opponentCount - v.opponentShownCount;
    const int talonHidden = v.talonCount - 1;
    // A view no deal can produce (it cannot come from the engine) gets a playable card, not a
    // guess over impossible samples: in the open play every card may be played.
    if (opponentHidden < 0 || talonHidden < 0 ||
        static_cast<int>(unseen.size()) != opponentHidden + talonHidden)
        return {held.front(), 0};

    ExpertPlayout playout(v.trump, v.overtrumpRequired);
    SampledDeal base;
    for (int p : held)
        base.hand[0] |= SearchSolver::bit(playout.indexOf(v.own.card(p)));
    for (int i = 0; i < v.opponentShownCount; ++i)
        base.hand[1] |= SearchSolver::bit(playout.indexOf(v.opponentShown[i]));
    base.talonCount = v.talonCount;
    base.talon[static_cast<std::size_t>(v.talonCount - 1)] = playout.indexOf(v.faceUp);
    base.points = {v.dealPoints[kSeatOpponent], v.dealPoints[kSeatUser]};
    base.declared = {v.declared[kSeatOpponent], v.declared[kSeatUser]};
    const int table = v.leading() ? -1 : playout.indexOf(v.table.code);

    std::mt19937_64 random(decisionSeed(v, options.seed));
    const std::int64_t start = options.clockMicroseconds ? options.clockMicroseconds() : 0;
    std::vector<std::int64_t> sum(held.size(), 0);
    int samples = 0;
    while (samples < std::max(1, options.sampleCap)) {
        for (std::size_t i = unseen.size(); i > 1; --i)
            std::swap(unseen[i - 1], unseen[random() % i]);
        SampledDeal deal = base;
        for (int i = 0; i < opponentHidden; ++i)
            deal.hand[1] |= SearchSolver::bit(playout.indexOf(unseen[static_cast<std::size_t>(i)]));
        for (int i = 0; i < talonHidden; ++i)
            deal.talon[static_cast<std::size_t>(i)] =
                playout.indexOf(unseen[static_cast<std::size_t>(opponentHidden + i)]);
        for (std::size_t k = 0; k < held.size(); ++k) {
            const int card = playout.indexOf(v.own.card(held[k]));
            int value = 0;
            if (table >= 0) {
                value = playout.afterTrick(deal, 1, table, card);
            } else {
                // The opponent answers by the policy: searching its best answer among a few
                // likely ones measured weaker (57 % of games won against 66 %) and slower.
                value = playout.afterTrick(deal, 0, card, playout.policyAnswer(deal.hand[1], card));
            }
            sum[k] += value;
        }
        ++samples;
        if (options.clockMicroseconds &&
            options.clockMicroseconds() - start >= options.budgetMicroseconds)
            break;
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < held.size(); ++k)
        if (sum[k] > sum[best])
            best = k;
    return {held[best], samples};
}

int ChooseExpertCard(Engine& e, const ExpertOptions& options) {
    const GameSession& s = e.session;
    if (s.NextSlot == 1 && s.HandCount[kSeatOpponent] == 9)
        DeclareAtLead(e);
    return ChooseExpertPosition(InformationSetOf(s), options).position;
}

} // namespace varko
