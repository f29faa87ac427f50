/*
 * Runs the computer player's choice of a position on a one-thread pool, off the caller's thread.
 * The chosen position is then handed back on this object's thread through a queued call. m_running
 * counts thinks started and not yet delivered. The destructor waits for the pool so that no worker
 * posts to a destroyed object.
 */
#include "expertthinker.h"

#include <QThread>

#include <algorithm>
#include <chrono>

namespace varko {

ExpertThinker::ExpertThinker(QObject* parent) : QObject(parent) {
    // With one thread, a second think waits for the first.
    m_pool.setMaxThreadCount(1);
}

ExpertThinker::~ExpertThinker() {
    // The worker posts its result to this object; it must be done before the object goes.
    m_pool.waitForDone();
}

void ExpertThinker::think(Player player, const InformationSet& view, std::uint64_t seed,
                          std::int64_t budgetMicroseconds, std::function<void(int position)> done) {
    // The count goes up before the task is queued and down only in the delivery below, so it
    // includes thinks still waiting or computing.
    ++m_running;
    m_pool.start([this, player, view, seed, budgetMicroseconds, done = std::move(done)]() mutable {
        // A steady clock in microseconds, which the search measures its budget against.
        const auto clock = [] {
            return std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        int position = 0;
        if (player == Player::Master) {
            MasterOptions options;
            options.seed = seed;
            options.budgetMicroseconds = budgetMicroseconds;
            options.clockMicroseconds = clock;
            // The master search runs its own threads: as many as the machine reports, kept between
            // 1 and kMostMasterThreads.
            options.threads = std::clamp(QThread::idealThreadCount(), 1, kMostMasterThreads);
            position = ChooseMasterPosition(view, options).position;
        } else {
            ExpertOptions options;
            options.seed = seed;
            options.budgetMicroseconds = budgetMicroseconds;
            options.clockMicroseconds = clock;
            position = ChooseExpertPosition(view, options).position;
        }
        // The result is queued to this object's thread, so both the m_running update and done run
        // there rather than on the worker.
        QMetaObject::invokeMethod(
            this,
            [this, position, done = std::move(done)] {
                --m_running;
                done(position);
            },
            Qt::QueuedConnection);
    });
}

} // namespace varko
