/*
 * Plays a game headless by choosing moves for both seats from a seeded 64-bit Mersenne Twister, so
 * a seed gives a repeatable sequence of choices. step reads the session to find who acts. It
 * leaves a finished game, or presses the first button whenever a deal, trick or game waits for it.
 * Otherwise it hands the turn to a set seat callback or to its own policy for seat 1, seat 2, or
 * seat 2 laying out a combination. Every engine call it makes is followed by acted, which runs
 * afterEachAction, so a test can check the session after each single action.
 */
#include "scripteddriver.h"

#include "actions.h"
#include "combinations.h"
#include "dealflow.h"
#include "wordkeys.h"

#include <vector>

namespace varko {

ScriptedDriver::ScriptedDriver(Engine& engine, std::uint64_t seed)
    : m_engine(engine), m_random(seed) {}

// chance(0.8) is true when the uniform draw falls below 0.8, that is with probability 0.8.
bool ScriptedDriver::chance(double p) {
    return std::uniform_real_distribution<>(0, 1)(m_random) < p;
}

// Gives a uniform index 0..count-1 into a vector of count elements.
int ScriptedDriver::pick(int count) {
    return std::uniform_int_distribution<>(0, count - 1)(m_random);
}

void ScriptedDriver::acted() {
    if (afterEachAction)
        afterEachAction();
}

bool ScriptedDriver::step() {
    GameSession& s = m_engine.session;
    if (!s.TableActive)
        return false;
    // The second button is the exit; the step returns TableActive as it is afterwards, which is
    // what stops playGame.
    if (s.AwaitExit && s.GameFinished) {
        OnSecondButton(m_engine);
        acted();
        return s.TableActive;
    }
    // These states wait for the first button (begin, collect the trick, next round or sum-up); the
    // seat callbacks are not consulted.
    if (s.DealStarted == 1 || s.Turn == TurnState::TrickComplete || s.Turn == TurnState::DealOver ||
        s.Turn == TurnState::GameOver) {
        OnFirstButton(m_engine);
        acted();
        return true;
    }
    // The policy helpers call acted themselves, so acted is called here only for the callbacks.
    if (s.Turn == TurnState::Seat1ToPlay && seat1Player) {
        seat1Player();
        acted();
    } else if (s.Turn == TurnState::Seat1ToPlay) {
        seat1Moves();
    } else if ((s.Turn == TurnState::Seat2ToPlay || s.Turn == TurnState::LayingOut) &&
               seat2Player) {
        seat2Player();
        acted();
    } else if (s.Turn == TurnState::Seat2ToPlay)
        seat2Moves();
    else if (s.Turn == TurnState::LayingOut)
        seat2LaysOut();
    return true;
}

int ScriptedDriver::playGame(int maxSteps) {
    int steps = 0;
    // A call of step that returns false is not counted: if the 120th call returns false, playGame
    // returns 119.
    while (steps < maxSteps && step())
        ++steps;
    return steps;
}

void ScriptedDriver::seat1Moves() {
    GameSession& s = m_engine.session;
    // Exchanging the seven and exhibiting are tried only when NextSlot is 1 and seat 1 still holds
    // nine cards.
    const bool leading = s.NextSlot == 1;
    if (leading && s.HandCount[kSeatOpponent] == 9) {
        if (ExchangeAllowed(s, kSeatOpponent) && chance(0.8)) {
            ExchangeTrumpSeven(m_engine, kSeatOpponent);
            acted();
        }
        const auto eval = EvaluateCombinations(s.Hands[kSeatOpponent], s.Exhibit,
                                               s.Declared[kSeatOpponent], s.Trump);
        std::vector<int> ids;
        // Every combination id from 1 to 255 that the evaluation marks possible is gathered, so
        // one can be chosen at random.
        for (int id = 1; id < 256; ++id)
            if (eval.possibleKinds.test(id))
                ids.push_back(id);
        if (!ids.empty() && chance(0.8)) {
            const int id = ids[pick(static_cast<int>(ids.size()))];
            // Each card's position is looked up separately; the order is exhibit each card, score,
            // then return the exhibit.
            for (CardCode card : CombinationCards(id, s.Trump)) {
                ExhibitCard(m_engine, kSeatOpponent, HandPositionOf(s.Hands[kSeatOpponent], card));
                acted();
            }
            ScoreCombination(m_engine, kSeatOpponent);
            acted();
            ReturnExhibit(m_engine, kSeatOpponent, true);
            acted();
        }
    }
    std::vector<int> legal;
    // Positions 1..HandCount for which FollowRuleBroken gives 0 are the legal plays; one is played
    // at random.
    for (int p = 1; p <= s.HandCount[kSeatOpponent]; ++p)
        if (FollowRuleBroken(s, kSeatOpponent, p) == 0)
            legal.push_back(p);
    PlayCard(m_engine, kSeatOpponent, legal[pick(static_cast<int>(legal.size()))]);
    acted();
}

void ScriptedDriver::seat2Moves() {
    GameSession& s = m_engine.session;
    // Buttons[1] is offered through OnSecondButton and Buttons[0] through OnFirstButton; each
    // offer is taken with probability 0.7.
    if (s.Buttons[1].enabled && s.Buttons[1].caption == words::ReplaceTheSeven && chance(0.7)) {
        OnSecondButton(m_engine);
        acted();
        return;
    }
    if (s.Buttons[0].enabled && s.Buttons[0].caption == words::ExhibitCombinations && chance(0.7)) {
        OnFirstButton(m_engine);
        acted();
        return;
    }
    std::vector<int> legal;
    // OnHandHover serves as the legality test for each hand position.
    for (int p = 1; p <= s.HandCount[kSeatUser]; ++p)
        if (OnHandHover(m_engine, p))
            legal.push_back(p);
    // Now and then a refused click, which must change nothing.
    if (chance(0.05) && s.HandCount[kSeatUser] > static_cast<int>(legal.size())) {
        for (int p = 1; p <= s.HandCount[kSeatUser]; ++p)
            if (!OnHandHover(m_engine, p)) {
                OnHandClick(m_engine, MouseButton::Left, p);
                acted();
                return;
            }
    }
    OnHandClick(m_engine, MouseButton::Left, legal[pick(static_cast<int>(legal.size()))]);
    acted();
}

void ScriptedDriver::seat2LaysOut() {
    GameSession& s = m_engine.session;
    const auto eval =
        EvaluateCombinations(s.Hands[kSeatUser], s.Exhibit, s.Declared[kSeatUser], s.Trump);
    std::vector<int> next;
    for (int p = 1; p <= 9; ++p)
        if (eval.nextCards.test(p))
            next.push_back(p);
    // Laying out stops when no card can extend it, half the time once a combination is complete,
    // and 5% of the time regardless, which presses the first button mid-combination.
    const bool stop = next.empty() || (eval.complete && chance(0.5)) || chance(0.05);
    if (stop)
        OnFirstButton(m_engine);
    else
        OnHandClick(m_engine, MouseButton::Left, next[pick(static_cast<int>(next.size()))]);
    acted();
}

} // namespace varko
