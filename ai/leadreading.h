#pragma once
// Reads the opponent's hand from what it did in the open at its leads of the open play. A player
// declares a combination as soon as it holds one it may declare, and exchanges the seven of trumps
// as soon as it may: a deal in which the opponent held such a combination at a lead where it
// declared nothing, or held the seven at a lead where it could have exchanged it and did not, is
// unlikely. The opponent's hand at an earlier lead is its hand now with the cards it has played
// since, less as many cards as it has drawn since, taken at random from those it could have drawn.

#include "expertplayout.h"
#include "informationset.h"

#include <random>
#include <vector>

namespace varko {

class LeadReading {
  public:
    // A lead that contradicts a deal keeps it with this chance: a player may hold back.
    static constexpr double kUnlikely = 0.1;

    LeadReading(const InformationSet& view, const ExpertPlayout& playout);

    // Whether to keep a deal drawn at random from the view: always when the opponent's leads agree
    // with its hand, otherwise with `kUnlikely` for each lead that does not.
    bool keep(const SampledDeal& deal, std::mt19937_64& random) const;
    bool reads() const { return !m_leads.empty(); }

  private:
    using Cards = SearchSolver::Cards;

    struct Lead {
        // Cards the hand held at the lead for certain: the card it played to the trick and the
        // cards it had shown in declarations and still held.
        Cards held = 0;
        // Cards played after the lead: any of them may have been drawn after it.
        Cards playedSince = 0;
        int draws = 0;
        DeclaredSet declaredBefore;
        bool declaredNothing = false;
        bool keptTheSeven = false;
    };

    bool contradicts(const Lead& lead, Cards hand) const;

    const ExpertPlayout& m_playout;
    char m_trump;
    int m_seven = 0;
    std::vector<Lead> m_leads;
};

} // namespace varko
