#pragma once
// Makes SQLite's commits durable in groups, off the thread that answers requests: the serving
// connection commits without waiting for the disk, hands the reply here, and this thread syncs
// the log once for everything handed over since the last sync and then lets the replies go.
// While one sync runs, the next group gathers.

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace varko {

class StorageLogSync {
  public:
    explicit StorageLogSync(QString sqlitePath);
    ~StorageLogSync(); // syncs what is waiting, then stops the thread

    // Calls `then` on this object's thread once every commit made before this call is on disk,
    // with false when the sync failed.
    void afterSync(std::function<void(bool synced)> then);

  private:
    void run(std::stop_token stop);

    QString m_path;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::vector<std::function<void(bool)>> m_waiting;
    std::jthread m_thread;
};

} // namespace varko
