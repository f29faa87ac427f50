/*
 * Checks the tournament move clock in two parts. RestartedClock takes a clock moment and gives the
 * side whose clock restarts, or no side. A moment is an event, a tournament seat, the side to move
 * and a last flag that the cases call completing. MoveClock counts a started side down one second
 * per tick. The first test walks a table of moments, and the second runs the local and opponent
 * clocks past zero and then restarts one.
 */
#include "tourclock.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(TourClock, RestartsAfterEachMoment) {
    using S = ClockSide;
    using E = ClockEvent;
    // Empty optional: a completing card in these cases restarts no side's clock.
    const std::optional<S> goesOn;
    const struct {
        const char* what;
        ClockMoment moment;
        std::optional<S> runs;
    } cases[] = {
        {"deal, seat 1", {E::Deal, 1, S::Opponent, false}, S::Local},
        {"deal, seat 2", {E::Deal, 2, S::Local, false}, S::Opponent},
        {"begin, local to move", {E::Begin, 2, S::Local, false}, S::Local},
        {"begin, opponent to move", {E::Begin, 1, S::Opponent, false}, S::Opponent},
        {"collect, opponent to move", {E::Collect, 1, S::Opponent, false}, S::Opponent},
        {"collect, local to move", {E::Collect, 2, S::Local, false}, S::Local},
        {"local lead, seat 1", {E::LocalCard, 1, S::Local, false}, S::Opponent},
        {"local lead, seat 2", {E::LocalCard, 2, S::Local, false}, S::Opponent},
        {"local card completes, seat 1 collects", {E::LocalCard, 1, S::Local, true}, goesOn},
        {"local card completes, seat 2", {E::LocalCard, 2, S::Local, true}, S::Opponent},
        {"received lead, seat 1", {E::ReceivedCard, 1, S::Local, false}, S::Local},
        {"received lead, seat 2", {E::ReceivedCard, 2, S::Local, false}, S::Local},
        {"received card completes, seat 1 collects",
         {E::ReceivedCard, 1, S::Local, true},
         S::Local},
        {"received card completes, seat 2", {E::ReceivedCard, 2, S::Local, true}, goesOn},
    };
    // The case text is streamed so that a failure names its row, since one loop checks all
    // fourteen moments.
    for (const auto& c : cases)
        EXPECT_EQ(RestartedClock(c.moment), c.runs) << c.what;
}

TEST(TourClock, LocalTimeRunsOutOnce) {
    MoveClock clock;
    clock.start(ClockSide::Local);
    int timeUps = 0, tickA = 0, tickB = 0;
    // Forty ticks outrun the full time, so the counts also show that ticks after zero give no
    // second time-up and no further tick sound.
    for (int second = 0; second < 40; ++second) {
        const MoveClock::Tick t = clock.tick();
        timeUps += t.localTimeUp;
        tickA += t.sound == ClockSound::TickA;
        tickB += t.sound == ClockSound::TickB;
    }
    EXPECT_EQ(timeUps, 1);
    // Of the kFullTime ticks that reach zero, all but one sound: seven give TickB and the rest
    // TickA.
    EXPECT_EQ(tickA, MoveClock::kFullTime - 1 - 7); // 25 .. 8 seconds left
    EXPECT_EQ(tickB, 7);
    EXPECT_EQ(clock.seconds(), 0);
    // The clock stops itself at zero, with no stop call.
    EXPECT_FALSE(clock.running());

    // The opponent's clock stops at 0 silently: its own program sends the time-out.
    clock.start(ClockSide::Opponent);
    for (int second = 0; second < 40; ++second) {
        const MoveClock::Tick t = clock.tick();
        EXPECT_FALSE(t.localTimeUp);
        EXPECT_EQ(t.sound, ClockSound::None);
    }
    EXPECT_EQ(clock.seconds(), 0);

    // A restart gives the full time back.
    clock.start(ClockSide::Local);
    EXPECT_EQ(clock.seconds(), MoveClock::kFullTime);
    // The first tick after a restart is back in the TickA range.
    EXPECT_EQ(clock.tick().sound, ClockSound::TickA);
}

} // namespace
} // namespace varko
