#pragma once
// Answers the database requests of the HTTP services (/acc, /stat, /wt) on a few threads, each
// with a database connection of its own (a Qt SQL connection belongs to the thread that opened
// it). The front end's thread only parses and writes, so one slow round trip to the database
// holds up one request instead of every request behind it. Each worker answers what has queued
// up as one group: the writes of the group reach the disk with one sync, before their replies.

#include "httpfrontend.h"
#include "ratelimiter.h"
#include "storage.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace varko {

class VarkoServer;

class WorkerPool {
  public:
    using Done = std::function<void(HttpReply)>;

    WorkerPool(const DatabaseTarget& target, QList<SchemaPart> parts, QString dataDir,
               QString publicUrl, RateLimiter& signIns);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Starts `threads` workers and waits until each has its connection.
    bool start(int threads, QString* error);
    // Takes a request it can answer and returns true; `done` is then called once, on a worker
    // thread. Other requests (files, streams, the tournament lobby) stay with the caller.
    bool take(const HttpRequest& request, Done done);

  private:
    static constexpr size_t kMaxGroup = 32;

    void run(int index, std::stop_token stop);
    void answerGroup(VarkoServer& server, Storage& storage,
                     std::vector<std::pair<HttpRequest, Done>>& batch);

    DatabaseTarget m_target;
    QList<SchemaPart> m_parts;
    QString m_dataDir;
    QString m_publicUrl;
    RateLimiter& m_signIns;

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::pair<HttpRequest, Done>> m_queue;
    int m_started = 0;
    QStringList m_failures;
    std::vector<std::jthread> m_threads;
};

} // namespace varko
