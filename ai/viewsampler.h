#pragma once
// What the expert and the master share: the cards a view has not seen, the closed play decided
// exactly, and deals drawn at random that agree with the view (the unseen cards dealt into the
// opponent's hand and the talon, the talon in a random order).

#include "expertplayout.h"
#include "informationset.h"
#include "leadreading.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace varko {

// Hand positions 1..9 that hold a card.
std::vector<int> HeldPositions(const InformationSet& view);
// Every card the seat has not seen: in the opponent's hand or in the talon under the face-up card.
std::vector<CardCode> UnseenCards(const InformationSet& view);
// With the talon empty every unseen card is in the opponent's hand: the exact search decides.
int ClosedPlayPosition(const InformationSet& view);
// The seed of one decision: the same view and seed always draw the same deals.
std::uint64_t DecisionSeed(const InformationSet& view, std::uint64_t seed);

class ViewSampler {
  public:
    // With `readLeads`, deals that the opponent's leads make unlikely are mostly drawn again.
    ViewSampler(const InformationSet& view, const ExpertPlayout& playout, bool readLeads = false);

    // False for a view no deal can produce (it cannot come from the engine); nothing may be drawn
    // from it then.
    bool consistent() const { return m_consistent; }
    // A deal that agrees with the view, the view's seat as side 0.
    SampledDeal draw(std::mt19937_64& random);

  private:
    SampledDeal shuffled(std::mt19937_64& random);

    const ExpertPlayout& m_playout;
    std::vector<CardCode> m_unseen;
    SampledDeal m_base;
    int m_opponentHidden = 0;
    int m_talonHidden = 0;
    bool m_consistent = false;
    std::optional<LeadReading> m_reading;
};

} // namespace varko
