#include "expertthinker.h"

#include <chrono>

namespace varko {

ExpertThinker::ExpertThinker(QObject* parent) : QObject(parent) {
    m_pool.setMaxThreadCount(1);
}

ExpertThinker::~ExpertThinker() {
    // The worker posts its result to this object; it must be done before the object goes.
    m_pool.waitForDone();
}

void ExpertThinker::think(const InformationSet& view, std::uint64_t seed,
                          std::int64_t budgetMicroseconds,
                          std::function<void(ExpertDecision)> done) {
    ++m_running;
    m_pool.start([this, view, seed, budgetMicroseconds, done = std::move(done)]() mutable {
        ExpertOptions options;
        options.seed = seed;
        options.budgetMicroseconds = budgetMicroseconds;
        options.clockMicroseconds = [] {
            return std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        const ExpertDecision decision = ChooseExpertPosition(view, options);
        QMetaObject::invokeMethod(
            this,
            [this, decision, done = std::move(done)] {
                --m_running;
                done(decision);
            },
            Qt::QueuedConnection);
    });
}

} // namespace varko
