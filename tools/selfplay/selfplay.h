#pragma once
// Whole games played headless: seat 1 by the classic computer player, the expert or the master,
// seat 2 by seeded random legal moves or by any of them, with every event written to a JSON Lines
// log and every move checked against the rules and the session's consistency.

#include "computerplayer.h"
#include "selfplayoptions.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace varko::selfplay {

enum class Decider { Classic, Expert, Master };

// One decision of the computer player, as the tool measured it.
struct ComputerDecision {
    Seat seat = kSeatOpponent;
    Decider decider = Decider::Classic;
    bool leading = false;
    bool talonEmpty = false;
    int cards = 0; // in the deciding seat's hand
    std::int64_t nanoseconds = 0;
    // Processor time of the decision, which other processes on a shared machine do not stretch.
    std::int64_t cpuNanoseconds = 0;
    SearchStats search;
    // The master's walks down its tree (0 for the others and wherever it does not search).
    int iterations = 0;
};
using DecisionObserver = std::function<void(const ComputerDecision&)>;

struct SelfPlaySummary {
    int games = 0;
    int deals = 0;
    PerSeat<int> wins{};
    int ties = 0;
    // Seat 1's results (its total less seat 2's) added up over the games.
    std::int64_t marginSum = 0;
    std::int64_t decisions = 0;
    // Time spent in the computer player's decisions.
    std::int64_t decisionNanoseconds = 0;
};

// Game g of a run (from 1) plays from this seed, so `--seed <it> --games 1` plays it again.
std::uint64_t GameSeed(const SelfPlayOptions& options, int game);

// Plays game `game` to its end and adds it to the summary. Throws SelfPlayError on an illegal
// move or a broken invariant.
void PlaySelfPlayGame(const SelfPlayOptions& options, int game, std::ostream* log,
                      SelfPlaySummary& summary, const DecisionObserver& observer = {});

// Plays options.games games, writing the log to `log` when it is given. On a SelfPlayError the
// summary holds the games played before it.
void RunSelfPlay(const SelfPlayOptions& options, std::ostream* log, SelfPlaySummary& summary,
                 const DecisionObserver& observer = {});

// "games 1000 deals 4321 wins seat1 800 seat2 190 ties 10 average margin +243.5 ..."
std::string SummaryLine(const SelfPlaySummary& summary);

} // namespace varko::selfplay
