#include "combinations.h"
#include "leadreading.h"
#include "testcards.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using namespace varko;
using namespace varko::test;

namespace {

using Names = std::vector<std::string_view>;

// Clubs are trumps (the ace of clubs lies face up); the viewing seat holds these cards.
const Names kOwn = {"7h", "9h", "Jd", "Kd", "8c", "10c", "Qs", "As", "9s"};

struct Row {
    const char* what;
    // The finished trick (led card first), or none.
    Names trick;
    // The card the opponent has led to the trick under way, or none.
    std::string_view led;
    Names opponentHand;
    int declaredAtFirstLead = 0;
    bool changeTrumpSeven = true;
    // How often a deal with that opponent hand is kept: always, rarely (the lead's chance), or
    // sometimes (when only some of the cards the opponent may have drawn since would make the
    // lead agree).
    enum { Always, Rarely, Sometimes } kept;
};

InformationSet viewOf(const Row& row) {
    InformationSet v;
    v.trump = C("Ac").suit;
    v.faceUp = C("Ac");
    int p = 1;
    for (std::string_view n : kOwn)
        v.own.at(p++) = HeldCard::of(C(n), v.trump);
    v.ownCount = 9;
    for (std::string_view n : row.trick)
        v.played[static_cast<std::size_t>(v.playedCount++)] = C(n);
    v.talonCount = 14 - v.playedCount;
    if (!row.led.empty())
        v.table = HeldCard::of(C(row.led), v.trump);
    v.opponentCount = static_cast<int>(row.opponentHand.size());
    v.opponentDeclaredAt[1] = static_cast<std::uint8_t>(row.declaredAtFirstLead);
    v.changeTrumpSeven = row.changeTrumpSeven;
    return v;
}

} // namespace

// A deal is kept always when the opponent's leads agree with its hand, and otherwise rarely: a
// player declares what it holds and exchanges the seven when it may. A past lead is read through
// the cards drawn since, and only the opponent's own leads are read.
TEST(LeadReading, KeepsDealsByWhatTheOpponentDidAtItsLeads) {
    const int jqkHearts = SequenceId({1, Rank::Jack, 3});
    const std::vector<Row> rows = {
        {"no combination at the lead",
         {},
         "Jc",
         {"8h", "10h", "Ah", "7d", "Ad", "Qc", "7s", "Ks"},
         0,
         true,
         Row::Always},
        {"a sequence held at a lead that declared nothing",
         {},
         "Jc",
         {"Jh", "Qh", "Kh", "10h", "7d", "Ad", "7s", "Ks"},
         0,
         true,
         Row::Rarely},
        {"the led card completes the marriage",
         {},
         "Jc",
         {"8h", "10h", "Ah", "7d", "Ad", "Qc", "Kc", "7s"},
         0,
         true,
         Row::Rarely},
        {"a sequence held at a lead that declared it",
         {},
         "Jc",
         {"Jh", "Qh", "Kh", "10h", "7d", "Ad", "7s", "Ks"},
         jqkHearts,
         true,
         Row::Always},
        {"the seven of trumps kept where it could be exchanged",
         {},
         "Jc",
         {"8h", "10h", "Ah", "7d", "Ad", "7c", "7s", "Ks"},
         0,
         true,
         Row::Rarely},
        {"the seven of trumps kept without the exchange rule",
         {},
         "Jc",
         {"8h", "10h", "Ah", "7d", "Ad", "7c", "7s", "Ks"},
         0,
         false,
         Row::Always},
        {"a past lead, with a drawn card that may have completed the sequence",
         {"Jh", "Ah"},
         "",
         {"Qh", "Kh", "8h", "7d", "Ad", "Qc", "7s", "Ks", "8d"},
         0,
         true,
         Row::Sometimes},
        {"a trick the viewing seat led",
         {"Ah", "Jh"},
         "",
         {"Qh", "Kh", "8h", "7d", "Ad", "Qc", "7s", "Ks", "8d"},
         0,
         true,
         Row::Always},
    };
    constexpr int kDeals = 2000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const InformationSet v = viewOf(row);
        const ExpertPlayout playout(v.trump, true);
        const LeadReading reading(v, playout);
        SampledDeal deal;
        for (std::string_view n : row.opponentHand)
            deal.hand[1] |= SearchSolver::bit(playout.indexOf(C(n)));
        std::mt19937_64 random(5);
        int kept = 0;
        for (int i = 0; i < kDeals; ++i)
            kept += reading.keep(deal, random);
        const double share = static_cast<double>(kept) / kDeals;
        switch (row.kept) {
        case Row::Always:
            EXPECT_EQ(kept, kDeals);
            break;
        case Row::Rarely:
            EXPECT_NEAR(share, LeadReading::kUnlikely, 0.03);
            break;
        case Row::Sometimes:
            // Two of the nine cards held now, if drawn after the lead, leave no sequence then.
            EXPECT_NEAR(share, 2.0 / 9 + 7.0 / 9 * LeadReading::kUnlikely, 0.05);
            break;
        }
    }
}
