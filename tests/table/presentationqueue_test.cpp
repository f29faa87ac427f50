/*
 * Tests PresentationQueue: input callbacks given to whenIdle must wait behind queued instant and
 * timed steps, turning pacing off must run everything at once in order, and clear must drop both
 * pending steps and waiting inputs. A timed step finishes only when its Done callback is called.
 * The tests drive that callback either with a QTimer plus the event loop (waitIdle) or by calling
 * it directly.
 */
#include "presentationqueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace varko;

namespace {

// Runs the event loop until the queue has nothing left to show (or a second has passed).
void waitIdle(PresentationQueue& queue) {
    // The clock caps the wait at 1000 ms, so a queue that never drains ends in failed expectations
    // instead of a hung test.
    QElapsedTimer clock;
    clock.start();
    while ((queue.busy()) && clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

TEST(PresentationQueue, InputsDuringAnActionWaitUntilItHasBeenShown) {
    PresentationQueue queue;
    std::vector<std::string> seen;
    // An action: a redraw, a 30 ms flight, a redraw.
    queue.whenIdle([&] {
        seen.push_back("action");
        queue.pushInstant([&] { seen.push_back("hand drawn"); });
        queue.pushTimed([&](bool paced, PresentationQueue::Done done) {
            EXPECT_TRUE(paced);
            seen.push_back("flight starts");
            // done is captured by value because it must still work when the timer fires, long
            // after the step lambda that received it has returned.
            QTimer::singleShot(30, [&seen, done] {
                seen.push_back("flight lands");
                done();
            });
        });
        queue.pushInstant([&] { seen.push_back("table drawn"); });
    });
    // The queue was idle, so the first whenIdle ran at once and queued its steps; the timed step
    // now waits on its 30 ms timer, which keeps the queue busy.
    EXPECT_TRUE(queue.busy()) << "the flight is under way";
    // A click and a tick arrive while the card flies: neither takes effect yet.
    queue.whenIdle([&] { seen.push_back("click"); });
    queue.whenIdle([&] { seen.push_back("tick"); });
    // Before any event processing the last entry is still the flight's start, so neither the click
    // nor the tick has run.
    EXPECT_EQ(seen.back(), "flight starts");
    waitIdle(queue);
    const std::vector<std::string> expected{
        "action", "hand drawn", "flight starts", "flight lands", "table drawn", "click", "tick"};
    EXPECT_EQ(seen, expected);
}

TEST(PresentationQueue, WithoutPacingEverythingRunsAtOnceInOrder) {
    PresentationQueue queue;
    queue.setPacing(false);
    std::vector<int> seen;
    queue.whenIdle([&] {
        // With pacing off the 5000 ms pause is skipped; were it honoured, the synchronous checks
        // below could not pass.
        queue.pushPause(5000);
        queue.pushInstant([&] { seen.push_back(1); });
        queue.pushTimed([&](bool paced, PresentationQueue::Done done) {
            EXPECT_FALSE(paced);
            done();
        });
        queue.pushInstant([&] { seen.push_back(2); });
    });
    queue.whenIdle([&] { seen.push_back(3); });
    // All three entries, including the second whenIdle, have already run here without any event
    // loop.
    EXPECT_FALSE(queue.busy());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(PresentationQueue, ClearingForgetsARunningStepAndWaitingInputs) {
    PresentationQueue queue;
    PresentationQueue::Done pending;
    bool after = false, input = false;
    // This timed step stores its Done instead of calling it, so the queue stays busy and the
    // instant step and input queued behind it must wait.
    queue.pushTimed([&](bool, PresentationQueue::Done done) { pending = done; });
    queue.pushInstant([&] { after = true; });
    queue.whenIdle([&] { input = true; });
    queue.clear();
    EXPECT_FALSE(queue.busy());
    // Calling a Done from before clear must not resume the steps that clear discarded.
    pending(); // the old flight lands late
    EXPECT_FALSE(after);
    EXPECT_FALSE(input);
    bool fresh = false;
    // After clear the queue is idle, so a new input runs immediately.
    queue.whenIdle([&] { fresh = true; });
    EXPECT_TRUE(fresh);
}
