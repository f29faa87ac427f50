#pragma once
// Moves SQLite's checkpoints (copying the write-ahead log into the database file, with a sync of
// the disk) off the serving thread: a thread of its own checkpoints twice a second on its own
// connection, which does not block readers or writers, so no request waits for the disk.

#include <QString>

#include <thread>

namespace varko {

class SqliteCheckpointer {
  public:
    explicit SqliteCheckpointer(const QString& path);
    ~SqliteCheckpointer(); // stops the thread

  private:
    std::jthread m_thread;
};

} // namespace varko
