#pragma once
// Runs the expert's or the master's decisions off the window's thread, one at a time, and hands
// each result back on the thread that asked. Whoever asks checks that the game still stands where
// it stood before using a result; destroying the thinker waits for a decision under way.

#include "expert.h"
#include "informationset.h"
#include "master.h"

#include <QObject>
#include <QThreadPool>

#include <functional>

namespace varko {

class ExpertThinker : public QObject {
    Q_OBJECT
  public:
    // Budgets on a steady clock: the computer's move, and a hint, which must show sooner. The
    // master checks its clock after each round of deals it walks (a few milliseconds); its budget
    // leaves room for a worker that waits for a core on a shared machine.
    static constexpr std::int64_t kMoveBudgetMicroseconds = 150000;
    static constexpr std::int64_t kMasterMoveBudgetMicroseconds = 110000;
    static constexpr std::int64_t kHintBudgetMicroseconds = 80000;
    // The master walks deals on every core up to this many; the window's thread needs little
    // while the computer thinks.
    static constexpr int kMostMasterThreads = 4;

    enum class Player { Expert, Master };

    explicit ExpertThinker(QObject* parent = nullptr);
    ~ExpertThinker() override;

    // Decides from the view on a worker thread; `done` runs later on this object's thread, and
    // not at all once the thinker is gone.
    void think(Player player, const InformationSet& view, std::uint64_t seed,
               std::int64_t budgetMicroseconds, std::function<void(int position)> done);
    bool thinking() const { return m_running > 0; }

  private:
    QThreadPool m_pool;
    int m_running = 0;
};

} // namespace varko
