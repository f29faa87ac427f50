/*
 * Gives the opponent the classic player's open-play card, computed on bit sets. The constructor
 * fixes the left-to-right order of every card once. declarable builds a table of still-declarable
 * combinations and an index of them by card, and rebuilds both only when the declared set changes.
 * choose numbers the hand 1..9 in that order and fills keep, potential and, when answering, gain
 * or loss for each position. It then passes these figures to ChooseOpenPlayCard and maps the
 * chosen position back to a card. m_held is reused between calls.
 */
#include "ruleplayermodel.h"

#include "combinations.h"
#include "computerplayer.h"

#include <algorithm>
#include <bit>

namespace varko {

RulePlayerModel::RulePlayerModel(const ExpertPlayout& playout) : m_playout(playout) {
    std::vector<int> cards;
    for (CardCode c : pack())
        cards.push_back(playout.indexOf(c));
    // SortHand's order, without its ten-position limit.
    const std::array<char, 4> suits = SuitOrderFor(playout.trump());
    // Suits sort by their place in SuitOrderFor, ranks ascend within a suit. The key is place
    // times kRankCount plus rank.
    const auto key = [&](int card) {
        const CardCode c = playout.codeOf(card);
        const int place =
            static_cast<int>(std::find(suits.begin(), suits.end(), c.suit) - suits.begin());
        return place * kRankCount + static_cast<int>(c.rankOf());
    };
    std::sort(cards.begin(), cards.end(), [&](int a, int b) { return key(a) < key(b); });
    std::copy(cards.begin(), cards.end(), m_handOrder.begin());
}

// The returned table and m_needing stay valid until a call with a different declared set clears
// and rebuilds them.
const std::vector<RulePlayerModel::Combination>&
RulePlayerModel::declarable(const DeclaredSet& declared) {
    if (m_tableBuilt && declared == m_tableFor)
        return m_table;
    m_table.clear();
    for (std::vector<Combination>& needing : m_needing)
        needing.clear();
    const auto add = [&](int id) {
        Combination c;
        for (CardCode card : CombinationCards(id, m_playout.trump()))
            c.cards |= SearchSolver::bit(m_playout.indexOf(card));
        c.points = CombinationPoints(id);
        m_table.push_back(c);
        // Each combination is copied into the list of every card it needs, so choose can find the
        // combinations a drawn card could complete.
        for (Cards card = c.cards; card; card &= card - 1)
            m_needing[static_cast<std::size_t>(std::countr_zero(card))].push_back(c);
    };
    // The marriage enters the table only when SuitIndex of the trump is not 0 and it has not been
    // declared.
    if (SuitIndex(m_playout.trump()) != 0 && !declared.test(kMarriageId))
        add(kMarriageId);
    for (int id = kFourQueensId; id <= kFourJacksId; ++id)
        if (!declared.test(static_cast<std::size_t>(id)))
            add(id);
    // Sequences of length 3 to 8 in each of the four suits, at every lowest rank where low +
    // length stays within kRankCount, unless SequenceBlocked rules them out.
    for (int suit = 1; suit <= 4; ++suit)
        for (int length = 3; length <= 8; ++length)
            for (int low = 0; low + length <= kRankCount; ++low) {
                const SequenceSpec seq{suit, static_cast<Rank>(low), length};
                if (!SequenceBlocked(seq, declared))
                    add(SequenceId(seq));
            }
    m_tableFor = declared;
    m_tableBuilt = true;
    return m_table;
}

// Every combination held in full counts, so overlapping combinations both add their points.
int RulePlayerModel::valueOf(Cards hand, const std::vector<Combination>& combinations) {
    int value = 0;
    for (const Combination& c : combinations)
        if ((hand & c.cards) == c.cards)
            value += c.points;
    return value;
}

int RulePlayerModel::choose(Cards hand, Cards seen, const DeclaredSet& declared, int led) {
    const std::vector<Combination>& combinations = declarable(declared);
    const bool answering = led >= 0;
    // Unseen covers every card that is not in the hand, not among the seen cards and not the led
    // card.
    const Cards unseen = ~(hand | seen | (answering ? SearchSolver::bit(led) : 0));
    // Positions 1..9 as the sorted hand holds the cards.
    std::array<int, 10> at{};
    int count = 0;
    // Positions are 1-based and at[0] stays unused. At most nine cards are numbered.
    for (int card : m_handOrder)
        if ((hand & SearchSolver::bit(card)) && count < 9)
            at[static_cast<std::size_t>(++count)] = card;
    OpenPlayFigures f;
    m_held.clear();
    for (int p = 1; p <= count; ++p) {
        const int card = at[static_cast<std::size_t>(p)];
        const Cards without = hand & ~SearchSolver::bit(card);
        const int kept = valueOf(without, combinations);
        f.keep[static_cast<std::size_t>(p)] = kept;
        // What the hand could declare if each card it has not seen came in this card's place:
        // what it keeps, and the combinations that the card drawn completes.
        int potential = kept * std::popcount(unseen);
        // With kept 20 and three unseen cards the base is 60. If one unseen card, drawn in this
        // card's place, completes a 50-point combination with the cards kept, potential becomes
        // 110.
        for (Cards u = unseen; u; u &= u - 1) {
            const int drawn = std::countr_zero(u);
            for (const Combination& c : m_needing[static_cast<std::size_t>(drawn)])
                if ((without & c.cards) == (c.cards & ~SearchSolver::bit(drawn)))
                    potential += c.points;
        }
        f.potential[static_cast<std::size_t>(p)] = potential;
        if (answering) {
            // A trick is worth at least 1, so even a pointless trick counts as a gain or a loss.
            const int trick = std::max(m_playout.pointsOf(card) + m_playout.pointsOf(led), 1);
            if (m_playout.beats(card, led))
                f.gain[static_cast<std::size_t>(p)] = trick;
            else
                f.loss[static_cast<std::size_t>(p)] = trick;
        }
        m_held.push_back(p);
    }
    // An empty hand yields -1.
    if (m_held.empty())
        return -1;
    const int chosen = ChooseOpenPlayCard(f, m_held, answering);
    // The clamp keeps the position ChooseOpenPlayCard returns within the numbered cards.
    return at[static_cast<std::size_t>(std::clamp(chosen, 1, count))];
}

} // namespace varko
