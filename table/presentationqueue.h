#pragma once
// Plays what the engine's actions show, step by step in order, without blocking the window:
// instant steps (redraws) run at once, timed steps (flights, pauses, waited-for sounds) run on
// timers and animations. Inputs that arrive meanwhile (clicks, ticks, received messages) wait in
// arrival order until the presentation has caught up, so every action is seen to its end before
// the next one takes effect.

#include <QObject>

#include <deque>
#include <functional>

namespace varko {

class PresentationQueue : public QObject {
    Q_OBJECT
  public:
    using Done = std::function<void()>;
    // A timed step starts and calls done when it has finished; `paced` is false when pacing is
    // off, and the step then finishes at once.
    using Timed = std::function<void(bool paced, Done done)>;

    explicit PresentationQueue(QObject* parent = nullptr);

    void pushInstant(std::function<void()> step);
    void pushTimed(Timed step);
    void pushPause(int milliseconds);

    // Runs the input now when nothing is being shown, else once everything before it has been.
    void whenIdle(std::function<void()> input);

    bool busy() const;
    // Drops everything not yet shown and every waiting input (the game was left); a timed step
    // that is still running finishes into nothing.
    void clear();
    // Off for tests and headless runs: pauses and animations take no time.
    void setPacing(bool on) { m_pacing = on; }
    bool pacing() const { return m_pacing; }

  signals:
    void becameIdle();

  private:
    struct Step {
        std::function<void()> instant;
        Timed timed;
    };
    void drain();

    std::deque<Step> m_steps;
    std::deque<std::function<void()>> m_inputs;
    bool m_draining = false;
    bool m_waiting = false;
    bool m_pacing = true;
    // Identifies the current run of steps, so that a step cleared while running is forgotten.
    unsigned m_generation = 0;
};

} // namespace varko
