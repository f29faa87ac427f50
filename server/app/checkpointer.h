#pragma once
// Keeps SQLite's checkpoints (copying the write-ahead log into the database file, with a sync of
// the disk) off the serving thread, which checkpoints only as a backstop: a thread of its own, on
// its own connection, copies the log often so that each copy is small. A passive copy never blocks
// readers or writers. The log starts over when a writer finds it fully copied, and the writer
// then syncs the new log's header, so between rounds the thread holds a read snapshot of its own
// that keeps writers from starting the log over; once the log passes `restartFrames` it lets go,
// copies the rest while holding back writers for that moment, and the log starts over instead of
// growing. When no writes came for a round it shrinks the file to nothing.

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
