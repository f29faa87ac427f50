/*
 * Checks RulePlayerModel against the classic open-play chooser on 3000 random moments. Each trial
 * shuffles the 32 card indices and takes an even number of gone cards, then nine for the hand and,
 * half the time, one led card. It also declares combinations at random. classicChoice rebuilds the
 * same moment as a GameSession for the opponent seat and asks ChooseOpenPlayCard. The model, given
 * the bitmask form, must name the same card code. One ExpertPlayout turns indices into codes for
 * both routes, so any mismatch comes from the choice itself.
 */
#include "combinations.h"
#include "computerplayer.h"
#include "ruleplayermodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace varko;

namespace {

using Cards = SearchSolver::Cards;

// Fills the hand from position 1, lowest set bit first; c &= c - 1 clears that bit, so a nine-bit
// mask fills positions 1 to 9.
Hand handOf(Cards hand, char trump, const ExpertPlayout& playout) {
    Hand cards;
    int p = 1;
    for (Cards c = hand; c; c &= c - 1)
        cards.at(p++) = HeldCard::of(playout.codeOf(std::countr_zero(c)), trump);
    return cards;
}

// The classic player's own choice, from a session holding what it knows at the moment.
CardCode classicChoice(char trump, Cards hand, Cards gone, const DeclaredSet& declared, int led,
                       const ExpertPlayout& playout) {
    GameSession s;
    s.Trump = trump;
    Hand cards = handOf(hand, trump, playout);
    // The hand is sorted before it is stored in the session, so the position ChooseOpenPlayCard
    // returns reads the same card from cards.card(chosen) below.
    s.HandCount[kSeatOpponent] = SortHand(cards, trump);
    s.Hands[kSeatOpponent] = cards;
    int entry = 1;
    for (Cards c = gone; c; c &= c - 1)
        s.trickLog(entry++) = playout.codeOf(std::countr_zero(c));
    s.Declared[kSeatOpponent] = declared;
    // With a led card, slot 1 holds the lead and the opponent's answer goes into slot 2; otherwise
    // the opponent leads into slot 1.
    s.NextSlot = led >= 0 ? 2 : 1;
    if (led >= 0)
        s.trickSlot(1) = HeldCard::of(playout.codeOf(led), trump);
    // Every held position from 1 to HandCount is offered, so the classic player may choose any of
    // its cards.
    std::vector<int> held;
    for (int q = 1; q <= s.HandCount[kSeatOpponent]; ++q)
        held.push_back(q);
    const int chosen = ChooseOpenPlayCard(ComputeOpenPlayFigures(s), held, led >= 0);
    return cards.card(chosen);
}

} // namespace

// Random open-play moments, with combinations declared and sequences blocked by longer ones: the
// model plays the card the classic player plays.
TEST(RulePlayerModel, PlaysTheClassicPlayersCard) {
    std::mt19937_64 random(20261214);
    const char trumps[] = {cp1251::kHearts, cp1251::kDiamonds, cp1251::kClubs, cp1251::kSpades};
    int answers = 0, combinationsHeld = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const char trump = trumps[trial % 4];
        ExpertPlayout playout(trump, true);
        RulePlayerModel model(playout);
        std::vector<int> deck(32);
        for (int i = 0; i < 32; ++i)
            deck[static_cast<std::size_t>(i)] = i;
        std::shuffle(deck.begin(), deck.end(), random);
        // An even count from 0 to 14, so at most 14 + 9 + 1 = 24 of the 32 shuffled indices are
        // used and the led card always lies inside the deck.
        const int goneCount = 2 * static_cast<int>(random() % 8);
        Cards gone = 0, hand = 0;
        for (int i = 0; i < goneCount; ++i)
            gone |= SearchSolver::bit(deck[static_cast<std::size_t>(i)]);
        for (int i = goneCount; i < goneCount + 9; ++i)
            hand |= SearchSolver::bit(deck[static_cast<std::size_t>(i)]);
        const int led = random() % 2 ? deck[static_cast<std::size_t>(goneCount + 9)] : -1;
        DeclaredSet declared;
        // Ids up to kFourJacksId are declared with chance 20 in 100 and sequence ids with chance 4
        // in 100; ids that are neither are never declared.
        for (int id = 1; id <= 121; ++id) {
            const bool sequence = IsSequenceId(id);
            if ((id <= kFourJacksId || sequence) && random() % 100 < (sequence ? 4u : 20u))
                declared.set(static_cast<std::size_t>(id));
        }
        // Counts hands in which EvaluateCombinations still finds some kind to declare, so the
        // final check shows such hands were really tested.
        combinationsHeld += EvaluateCombinations(handOf(hand, trump, playout), {}, declared, trump)
                                .possibleKinds.any();
        answers += led >= 0;

        const CardCode expected = classicChoice(trump, hand, gone, declared, led, playout);
        ASSERT_EQ(playout.codeOf(model.choose(hand, gone, declared, led)), expected)
            << "trial " << trial;
    }
    // The trials reach both kinds of move and hands that hold combinations.
    EXPECT_GT(answers, 1000);
    EXPECT_GT(combinationsHeld, 300);
}
