/*
 * Plays whole self-play games without a screen and adds their results to a summary.
 * PlaySelfPlayGame builds an engine with a silent table, recording records and a seeded shuffle.
 * It sends the engine's events through an EventFanout to the JSON Lines log and, when seat 2 is
 * not random, to a Seat2Computer. A ScriptedDriver then gets one callback per computer seat, plus
 * a check after every action. Each computer decision goes through timedDecision, which times it
 * and counts it; once the driver stops, the result is read from the single stored record.
 * RunSelfPlay plays games 1 to N in order, and SummaryLine turns the totals into one line of text.
 */
#include "selfplay.h"

#include "actions.h"
#include "dealflow.h"
#include "expert.h"
#include "invariants.h"
#include "jsonlineslog.h"
#include "master.h"
#include "recordingtable.h"
#include "scripteddriver.h"
#include "seat2computer.h"
#include "startdeal.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace varko::selfplay {

namespace {

// A game can take no more steps than this: 16 tricks of a few steps each over a long game.
constexpr int kMaxSteps = 1000000;

// Hands every event to each listener in turn.
class EventFanout : public GameEvents {
  public:
    // Not owned: each listener must outlive the fan-out, and every event reaches the listeners in
    // the order they were added.
    std::vector<GameEvents*> listeners;

    void dealStarted(const GameSession& s) override {
        for (GameEvents* l : listeners)
            l->dealStarted(s);
    }
    void exchanged(Seat seat, CardCode took, CardCode gave) override {
        for (GameEvents* l : listeners)
            l->exchanged(seat, took, gave);
    }
    void exhibited(Seat seat, int position, CardCode card) override {
        for (GameEvents* l : listeners)
            l->exhibited(seat, position, card);
    }
    void declared(Seat seat, int id, int points) override {
        for (GameEvents* l : listeners)
            l->declared(seat, id, points);
    }
    void cancelled(Seat seat) override {
        for (GameEvents* l : listeners)
            l->cancelled(seat);
    }
    void played(Seat seat, int position, CardCode card) override {
        for (GameEvents* l : listeners)
            l->played(seat, position, card);
    }
    void trickResolved(int no, CardCode led, CardCode answer, Seat leader, Seat winner,
                       int points) override {
        for (GameEvents* l : listeners)
            l->trickResolved(no, led, answer, leader, winner, points);
    }
    void drew(Seat seat, CardCode card) override {
        for (GameEvents* l : listeners)
            l->drew(seat, card);
    }
    void dealEnded(const GameSession& s) override {
        for (GameEvents* l : listeners)
            l->dealEnded(s);
    }
    void gameEnded(const GameSession& s) override {
        for (GameEvents* l : listeners)
            l->gameEnded(s);
    }
};

// The options of one seat's expert or master.
struct DeciderOptions {
    ExpertOptions expert;
    MasterOptions master;
};

// One decision of the computer player, the expert or the master, which always sits at seat 1 of
// the session it is given, timed and counted for `seat`.
int timedDecision(Engine& e, Seat seat, Decider decider, const DeciderOptions& deciderOptions,
                  SelfPlaySummary& summary, const DecisionObserver& observer) {
    // Reads the session of the engine it is handed, so for seat 2 the hand count and the leading
    // flag come from the seat-2 view, where that seat's computer sits at seat 1.
    const GameSession& s = e.session;
    ComputerDecision d;
    d.seat = seat;
    d.decider = decider;
    d.leading = s.NextSlot == 1;
    d.talonEmpty = s.talonEmpty();
    d.cards = s.HandCount[kSeatOpponent];
    // Only the classic player is handed the pointer to d.search; the expert and the master get
    // their own option sets instead.
    ComputerPlayerOptions options;
    options.searchStats = &d.search;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    int position = 0;
    if (decider == Decider::Master) {
        // Only the master reports iterations, so the others keep the default 0.
        const MasterDecision m = ChooseMasterMove(e, deciderOptions.master);
        position = m.position;
        d.iterations = m.iterations;
    } else {
        position = decider == Decider::Expert ? ChooseExpertCard(e, deciderOptions.expert)
                                              : ChooseComputerCard(e, options);
    }
    d.nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    // Scales clock() ticks to nanoseconds; with CLOCKS_PER_SEC at 1000000 the factor is 1000, so
    // 2500 ticks give 2500000 ns.
    d.cpuNanoseconds =
        static_cast<std::int64_t>(std::clock() - cpuStart) * (1000000000 / CLOCKS_PER_SEC);
    // Only wall time goes into the summary; the processor time reaches just the observer.
    ++summary.decisions;
    summary.decisionNanoseconds += d.nanoseconds;
    if (observer)
        observer(d);
    return position;
}

// Prefix for error messages: game 3, deal 2, trick 5 gives "game 3, deal 2, trick 5: ".
std::string where(int game, const GameSession& s) {
    return "game " + std::to_string(game) + ", deal " + std::to_string(s.DealNo) + ", trick " +
           std::to_string(s.TrickNo) + ": ";
}

// Steady-clock reading in microseconds, handed to an expert or master as its clock only when it
// has a time budget.
std::int64_t steadyMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Consecutive games take consecutive seeds, so a run with seed 10 plays seeds 10, 11, 12, and its
// game 2 is game 1 of a run with seed 11.
std::uint64_t GameSeed(const SelfPlayOptions& options, int game) {
    return options.seed + static_cast<std::uint64_t>(game - 1);
}

void PlaySelfPlayGame(const SelfPlayOptions& options, int game, std::ostream* log,
                      SelfPlaySummary& summary, const DecisionObserver& observer) {
    const std::uint64_t seed = GameSeed(options, game);
    GameSession session;
    SilentTable table;
    RecordingRecords records;
    EngineSettings settings;
    settings.cardFlight = false;
    settings.soundOn = false;
    SeededRandom shuffle(seed);
    EventFanout events;
    Engine engine{session, table, records, settings, shuffle, &events};

    std::optional<JsonLinesLog> jsonLog;
    // The log listener is added before seat 2's computer, so it records each event before that
    // computer sees it.
    if (log) {
        jsonLog.emplace(*log);
        jsonLog->gameStarted(game, seed, options.target, options.change7, options.overtrump);
        events.listeners.push_back(&*jsonLog);
    }
    Seat2Computer seat2Computer(engine);
    // Seat 2's computer follows the game through the events, so it is subscribed only when it
    // decides; with the Random policy the driver moves for seat 2.
    const bool seat2Decides = options.seat2 != Seat2Policy::Random;
    if (seat2Decides)
        events.listeners.push_back(&seat2Computer);
    // Each expert or master seat draws its samples from the game's seed and its own seat number.
    DeciderOptions deciders1;
    // Seat 1 takes odd seeds and seat 2 even ones: game seed 5 gives 11 and 12, seed 6 gives 13
    // and 14, so no two seats in a run share a seed.
    deciders1.expert.seed = seed * 2 + 1;
    deciders1.expert.sampleCap = options.expertSamples;
    if (options.expertBudgetMicroseconds > 0) {
        deciders1.expert.budgetMicroseconds = options.expertBudgetMicroseconds;
        deciders1.expert.clockMicroseconds = steadyMicroseconds;
    }
    deciders1.master.seed = seed * 2 + 1;
    deciders1.master.iterationCap = options.masterIterations;
    deciders1.master.threads = options.masterThreads;
    if (options.masterBudgetMicroseconds > 0) {
        deciders1.master.budgetMicroseconds = options.masterBudgetMicroseconds;
        deciders1.master.clockMicroseconds = steadyMicroseconds;
    }
    // The copy keeps seat 1's caps, budgets and thread count, so the two seats differ only in
    // their seeds.
    DeciderOptions deciders2 = deciders1;
    deciders2.expert.seed = seed * 2 + 2;
    deciders2.master.seed = seed * 2 + 2;
    const Decider decider1 = options.seat1 == Seat1Policy::Expert   ? Decider::Expert
                             : options.seat1 == Seat1Policy::Master ? Decider::Master
                                                                    : Decider::Classic;
    // Random and Computer both map to Classic; decider2 is never used under Random, because
    // seat2Player stays unset for it.
    const Decider decider2 = options.seat2 == Seat2Policy::Expert   ? Decider::Expert
                             : options.seat2 == Seat2Policy::Master ? Decider::Master
                                                                    : Decider::Classic;

    session.ChangeTrumpSeven = options.change7;
    session.OvertrumpRequired = options.overtrump;
    session.TargetPoints = options.target;
    // The game counter decides who leads the first deal: it follows the seed, so that the games
    // of a run take turns and a game played again from its seed is the same game.
    session.Slot = profileSlot(1);
    // An odd seed gives counter 1 and an even seed 0, so seeds 7 and 8 start from different
    // counters.
    records.record.gameCounter = static_cast<std::int32_t>(seed % 2);
    StartDeal(engine, DealKind::NewGame);

    // Seat 2's random moves draw from their own stream, so the deals do not depend on them.
    ScriptedDriver driver(engine, seed ^ 0x5eed5eed5eed5eedull);
    // Seat 1's choice is checked before PlayCard: a position outside 1 to the hand size, or one
    // that FollowRuleBroken flags, ends the game with an error and never reaches the engine.
    driver.seat1Player = [&] {
        const int position =
            timedDecision(engine, kSeatOpponent, decider1, deciders1, summary, observer);
        if (position < 1 || position > session.HandCount[kSeatOpponent] ||
            FollowRuleBroken(session, kSeatOpponent, position) != 0)
            throw SelfPlayError(where(game, session) + "seat 1 chose position " +
                                std::to_string(position) + ", which it may not play");
        PlayCard(engine, kSeatOpponent, position);
    };
    if (seat2Decides)
        driver.seat2Player = [&] {
            // Errors from seat 2's computer get the game, deal and trick prefixed; any other
            // exception passes through unchanged.
            try {
                seat2Computer.move([&](Engine& view) {
                    return timedDecision(view, kSeatUser, decider2, deciders2, summary, observer);
                });
            } catch (const SelfPlayError& e) {
                throw SelfPlayError(where(game, session) + e.what());
            }
        };
    driver.afterEachAction = [&] {
        // Once the table is closed or the game has finished, the invariants are no longer checked.
        if (!session.TableActive || session.GameFinished)
            return;
        if (const std::string broken = invariantViolation(session); !broken.empty())
            throw SelfPlayError(where(game, session) + broken);
    };
    driver.playGame(kMaxSteps);
    // A finished game has closed its table and stored exactly one record; a game that runs into
    // kMaxSteps fails here.
    if (session.TableActive || records.stored.size() != 1)
        throw SelfPlayError(where(game, session) + "the game did not come to its end");

    // Totals are read from the stored record, not from the live session.
    const GameSession& finished = records.stored.front();
    ++summary.games;
    summary.deals += finished.DealNo;
    if (finished.Total[1] > 0)
        ++summary.wins[1];
    else if (finished.Total[2] > 0)
        ++summary.wins[2];
    else
        ++summary.ties;
    summary.marginSum += finished.Total[1];
}

void RunSelfPlay(const SelfPlayOptions& options, std::ostream* log, SelfPlaySummary& summary,
                 const DecisionObserver& observer) {
    // A throw stops the run at the failing game; that game's decision counts and times are already
    // in the summary, but its games, deals and wins are not.
    for (int game = 1; game <= options.games; ++game)
        PlaySelfPlayGame(options, game, log, summary, observer);
}

std::string SummaryLine(const SelfPlaySummary& s) {
    // Both averages fall back to 0 on a zero divisor; 10 games with marginSum 2435 give +243.5,
    // and 2000 decisions in 4e9 ns give 500 per second.
    const double margin = s.games ? static_cast<double>(s.marginSum) / s.games : 0.0;
    const double perSecond = s.decisionNanoseconds ? static_cast<double>(s.decisions) * 1e9 /
                                                         static_cast<double>(s.decisionNanoseconds)
                                                   : 0.0;
    char text[256];
    // snprintf cuts a longer line to 255 characters plus the terminator.
    std::snprintf(text, sizeof text,
                  "games %d deals %d wins seat1 %d seat2 %d ties %d average margin %+.1f "
                  "(seat 1 - seat 2) decisions %lld, %.0f per second",
                  s.games, s.deals, s.wins[1], s.wins[2], s.ties, margin,
                  static_cast<long long>(s.decisions), perSecond);
    return text;
}

} // namespace varko::selfplay
