/*
 * Rejects sampled opponent hands that disagree with how the opponent led earlier in the deal. The
 * constructor rebuilds who led each trick from the played cards and records, for each opponent
 * lead from its exchange on, the cards it must have held, the draws since, and whether it declared
 * nothing or passed up the seven's exchange. keep rebuilds each such lead hand from a sample and,
 * except by chance, drops the sample if that hand contradicts the lead.
 */
#include "leadreading.h"

#include "combinations.h"

#include <bit>

namespace varko {

namespace {

using Cards = SearchSolver::Cards;

constexpr int kOpponent = 1;

// Takes one card uniformly at random; from must not be empty, which keep ensures by never drawing
// more than drawable holds.
Cards takeRandomCard(Cards& from, std::mt19937_64& random) {
    const Cards taken = SearchSolver::bit(SearchSolver::nthCard(
        from, static_cast<int>(random() % static_cast<unsigned>(std::popcount(from)))));
    from &= ~taken;
    return taken;
}

// The top 53 bits become a double in [0,1), so the result is true with probability p.
bool chance(double p, std::mt19937_64& random) {
    return static_cast<double>(random() >> 11) * 0x1.0p-53 < p;
}

} // namespace

LeadReading::LeadReading(const InformationSet& v, const ExpertPlayout& playout)
    : m_playout(playout), m_trump(v.trump) {
    const CardCode seven(Rank::Seven, static_cast<Suit>(SuitIndex(v.trump) - 1));
    m_seven = playout.indexOf(seven);
    // With an empty talon, a half-logged trick, every card out, or a non-pack card, m_leads stays
    // empty and keep accepts every sample.
    if (v.talonEmpty() || v.playedCount % 2 != 0 || v.playedCount >= GameSession::kDeckSize)
        return;
    for (int i = 0; i < v.playedCount; ++i)
        if (!v.played[static_cast<std::size_t>(i)].isPackCard())
            return;
    if (!v.leading() && !v.table.code.isPackCard())
        return;

    // Who led each trick, walking back from the trick under way: a trick's winner leads the next.
    const int current = v.playedCount / 2 + 1;
    std::vector<int> leader(static_cast<std::size_t>(current + 1));
    std::vector<int> opponentCard(static_cast<std::size_t>(current + 1), -1);
    leader[static_cast<std::size_t>(current)] = v.leading() ? 0 : kOpponent;
    if (!v.leading())
        opponentCard[static_cast<std::size_t>(current)] = playout.indexOf(v.table.code);
    for (int t = current - 1; t >= 1; --t) {
        const int led = playout.indexOf(v.played[static_cast<std::size_t>(2 * t - 2)]);
        const int answer = playout.indexOf(v.played[static_cast<std::size_t>(2 * t - 1)]);
        const int next = leader[static_cast<std::size_t>(t + 1)];
        // If the answer took trick t, t's follower led t+1, so t's leader is the other side.
        leader[static_cast<std::size_t>(t)] = playout.beats(answer, led) ? 1 - next : next;
        opponentCard[static_cast<std::size_t>(t)] =
            leader[static_cast<std::size_t>(t)] == kOpponent ? led : answer;
    }

    const int opponentExchanged = v.exchangedAt[kSeatUser];
    const int ownExchanged = v.exchangedAt[kSeatOpponent];
    // A face-up seven with no exchange means neither hand held it.
    const bool faceUpWasTheSeven = !opponentExchanged && !ownExchanged && v.faceUp == seven;
    for (int t = 1; t <= current; ++t) {
        // Before its exchange the hand held the seven instead of the card it took.
        if (leader[static_cast<std::size_t>(t)] != kOpponent || t < opponentExchanged)
            continue;
        Lead lead;
        lead.draws = current - t;
        for (int s = t + 1; s <= current; ++s)
            if (opponentCard[static_cast<std::size_t>(s)] >= 0)
                lead.playedSince |= SearchSolver::bit(opponentCard[static_cast<std::size_t>(s)]);
        // The card led at t, plus the cards of combinations declared up to t that had not been
        // played before t.
        lead.held = SearchSolver::bit(opponentCard[static_cast<std::size_t>(t)]);
        Cards playedBefore = 0;
        for (int s = 1; s < t; ++s)
            playedBefore |= SearchSolver::bit(opponentCard[static_cast<std::size_t>(s)]);
        for (int s = 1; s <= t; ++s) {
            const int id = v.opponentDeclaredAt[static_cast<std::size_t>(s)];
            if (!id)
                continue;
            for (CardCode c : CombinationCards(id, v.trump))
                lead.held |= SearchSolver::bit(playout.indexOf(c)) & ~playedBefore;
            if (s < t)
                lead.declaredBefore.set(static_cast<std::size_t>(id));
        }
        const int declared = v.opponentDeclaredAt[static_cast<std::size_t>(t)];
        lead.declaredNothing = declared == 0;
        // A sequence from the seven is declared rather than broken by the exchange.
        const bool sequenceFromTheSeven =
            IsSequenceId(declared) && SequenceOf(declared).low == Rank::Seven;
        // Two cards per trick since t go back into the talon: 4 now with 3 tricks since gives 10.
        const int talonAtLead = v.talonCount + 2 * (current - t);
        // Marks the lead only when an exchange was open to the opponent; holding the seven there
        // would then contradict not exchanging.
        lead.keptTheSeven = v.changeTrumpSeven && talonAtLead >= 2 && !faceUpWasTheSeven &&
                            !(ownExchanged && ownExchanged < t) && opponentExchanged != t &&
                            !sequenceFromTheSeven;
        if (lead.declaredNothing || lead.keptTheSeven)
            m_leads.push_back(lead);
    }
}

bool LeadReading::contradicts(const Lead& lead, Cards hand) const {
    // Only nine-card hands are tested; any other count never contradicts.
    if (std::popcount(hand) != 9)
        return false;
    if (lead.keptTheSeven && (hand & SearchSolver::bit(m_seven)))
        return true;
    if (!lead.declaredNothing)
        return false;
    Hand cards;
    int p = 1;
    for (Cards c = hand; c; c &= c - 1)
        cards.at(p++) = HeldCard::of(m_playout.codeOf(std::countr_zero(c)), m_trump);
    return EvaluateCombinations(cards, {}, lead.declaredBefore, m_trump).result;
}

bool LeadReading::keep(const SampledDeal& deal, std::mt19937_64& random) const {
    for (const Lead& lead : m_leads) {
        // The sample plus the cards played since and those known held; drawable leaves the known
        // ones out.
        Cards hand = deal.hand[kOpponent] | lead.playedSince | lead.held;
        Cards drawable = hand & ~lead.held;
        if (std::popcount(drawable) < lead.draws)
            continue;
        // Takes back lead.draws random drawable cards as the ones drawn since, their order being
        // unknown.
        for (int d = 0; d < lead.draws; ++d)
            hand &= ~takeRandomCard(drawable, random);
        // Every lead must pass; a contradicting one rejects the sample unless chance with
        // kUnlikely lets it through.
        if (contradicts(lead, hand) && !chance(kUnlikely, random))
            return false;
    }
    return true;
}

} // namespace varko
