#pragma once
// Keeps SQLite's checkpoints (copying the write-ahead log into the database file, with a sync of
// the disk) off the serving thread, which checkpoints only as a backstop: a thread of its own, on
// its own connection, copies the log often so that each copy is small. A passive copy never blocks
// readers or writers, but under writes without a pause it never finds the whole log copied, and
// only then does the next write start the log over; so once the log passes `restartFrames` the
// thread copies the rest while holding back writers for that moment, and the log starts over
// instead of growing. When no writes came for a round it shrinks the file to nothing.

#include <QString>

#include <chrono>
#include <mutex>
#include <thread>

namespace varko {

struct CheckpointPlan {
    std::chrono::milliseconds period{100};
    int restartFrames = 16384; // 64 MB of 4 KB pages
};

// Held while the log is started over. A writer of this process takes it before SQLite's write
// lock, so it waits exactly as long as that takes instead of in SQLite's growing sleeps.
std::mutex& SqliteWriteGate();

class SqliteCheckpointer {
  public:
    explicit SqliteCheckpointer(const QString& path, CheckpointPlan plan = {});
    ~SqliteCheckpointer(); // stops the thread

  private:
    std::jthread m_thread;
};

} // namespace varko
