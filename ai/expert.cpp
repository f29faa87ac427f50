#include "expert.h"

#include "computerplayer.h"
#include "expertplayout.h"
#include "viewsampler.h"

#include <algorithm>
#include <random>
#include <vector>

namespace varko {

ExpertDecision ChooseExpertPosition(const InformationSet& v, const ExpertOptions& options) {
    const std::vector<int> held = HeldPositions(v);
    if (held.empty())
        return {1, 0};
    if (v.talonEmpty())
        return {ClosedPlayPosition(v), 0};

    ExpertPlayout playout(v.trump, v.overtrumpRequired);
    ViewSampler sampler(v, playout);
    // A view no deal can produce (it cannot come from the engine) gets a playable card, not a
    // guess over impossible samples: in the open play every card may be played.
    if (!sampler.consistent())
        return {held.front(), 0};
    const int table = v.leading() ? -1 : playout.indexOf(v.table.code);

    std::mt19937_64 random(DecisionSeed(v, options.seed));
    const std::int64_t start = options.clockMicroseconds ? options.clockMicroseconds() : 0;
    std::vector<std::int64_t> sum(held.size(), 0);
    int samples = 0;
    while (samples < std::max(1, options.sampleCap)) {
        const SampledDeal deal = sampler.draw(random);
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
