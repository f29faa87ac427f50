/*
 * One drain loop runs all queued steps in order. It starts inputs only when no step is left and no
 * timed step is running. A timed step sets m_waiting until its done callback clears it and drains
 * again. clear advances m_generation, so a done that arrives late from a dropped step is ignored.
 * A guard flag stops nested drains, so anything pushed while a step runs is appended and played by
 * the loop already running.
 */
#include "presentationqueue.h"

#include <QTimer>

namespace varko {

PresentationQueue::PresentationQueue(QObject* parent) : QObject(parent) {}

void PresentationQueue::pushInstant(std::function<void()> step) {
    m_steps.push_back(Step{std::move(step), {}});
    drain();
}

void PresentationQueue::pushTimed(Timed step) {
    m_steps.push_back(Step{{}, std::move(step)});
    drain();
}

void PresentationQueue::pushPause(int milliseconds) {
    pushTimed([this, milliseconds](bool paced, Done done) {
        // With pacing off or no positive length, the step finishes at once inside drain.
        if (!paced || milliseconds <= 0)
            done();
        else
            QTimer::singleShot(milliseconds, this, std::move(done));
    });
}

void PresentationQueue::whenIdle(std::function<void()> input) {
    m_inputs.push_back(std::move(input));
    drain();
}

void PresentationQueue::clear() {
    m_steps.clear();
    m_inputs.clear();
    m_waiting = false;
    // Callbacks from timed steps that are still running carry the old generation and return
    // without resuming.
    ++m_generation;
}

bool PresentationQueue::busy() const {
    return m_waiting || !m_steps.empty();
}

void PresentationQueue::drain() {
    // Steps pushed by the step or input being run are appended and played by this same loop.
    if (m_draining)
        return;
    m_draining = true;
    for (;;) {
        // While a timed step runs, nothing else is played, inputs included.
        if (m_waiting)
            break;
        if (!m_steps.empty()) {
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            if (step.instant) {
                step.instant();
            } else {
                // Set before the call so that a step finishing synchronously can clear it. Its
                // drain call then returns at once because of the guard, and this loop continues.
                m_waiting = true;
                step.timed(m_pacing, [this, generation = m_generation] {
                    if (generation != m_generation)
                        return;
                    m_waiting = false;
                    drain();
                });
            }
            continue;
        }
        // Inputs run only after every step; steps that an input pushes are played before the next
        // input.
        if (!m_inputs.empty()) {
            auto input = std::move(m_inputs.front());
            m_inputs.pop_front();
            input();
            continue;
        }
        break;
    }
    m_draining = false;
    // Emitted each time a drain ends with nothing queued or running; nested drains that return
    // early emit nothing.
    if (!busy() && m_inputs.empty())
        emit becameIdle();
}

} // namespace varko
