#include "workerpool.h"

#include "varkoserver.h"

namespace varko {

WorkerPool::WorkerPool(const DatabaseTarget& target, QList<SchemaPart> parts, QString dataDir,
                       QString publicUrl, RateLimiter& signIns)
    : m_target(target), m_parts(std::move(parts)), m_dataDir(std::move(dataDir)),
      m_publicUrl(std::move(publicUrl)), m_signIns(signIns) {}

WorkerPool::~WorkerPool() {
    for (std::jthread& thread : m_threads)
        thread.request_stop();
    m_threads.clear(); // joins
}

bool WorkerPool::start(int threads, QString* error) {
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this, i](std::stop_token stop) { run(i, stop); });
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [&] { return m_started + m_failures.size() == threads; });
    if (m_failures.isEmpty())
        return true;
    *error = m_failures.join("; ");
    return false;
}

bool WorkerPool::take(const HttpRequest& request, Done done) {
    if (request.method != "POST" ||
        (request.path != "/acc" && request.path != "/stat" && request.path != "/wt"))
        return false;
    {
        const std::lock_guard lock(m_mutex);
        m_queue.emplace_back(request, std::move(done));
    }
    m_wake.notify_one();
    return true;
}

void WorkerPool::run(int index, std::stop_token stop) {
    Storage storage(m_target, "varko-worker-" + QString::number(index));
    storage.setGroupedCommits(true);
    QString error;
    const bool opened = storage.open(m_parts, &error);
    {
        const std::lock_guard lock(m_mutex);
        if (opened)
            ++m_started;
        else
            m_failures.append(error);
    }
    m_wake.notify_all();
    if (!opened)
        return;
    storage.takeWrites();
    // Without hooks: the requests it takes need none.
    VarkoServer server(storage, m_dataDir, m_publicUrl, {}, m_signIns);
    while (true) {
        std::vector<std::pair<HttpRequest, Done>> batch;
        {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait(lock, stop, [this] { return !m_queue.empty(); }))
                return;
            // What arrived while this worker waited for the disk is answered as one group.
            while (!m_queue.empty() && batch.size() < kMaxGroup) {
                batch.push_back(std::move(m_queue.front()));
                m_queue.pop_front();
            }
        }
        answerGroup(server, storage, batch);
    }
}

void WorkerPool::answerGroup(VarkoServer& server, Storage& storage,
                             std::vector<std::pair<HttpRequest, Done>>& batch) {
    // Replies that report a write wait until one sync of the database's log has it on disk;
    // replies that wrote nothing leave at once.
    struct Waiting {
        HttpReply reply;
        Done done;
        quint64 generation;
    };
    std::vector<Waiting> waiting;
    for (auto& [request, done] : batch) {
        HttpReply reply = server.handle(request);
        if (storage.takeWrites())
            waiting.push_back({std::move(reply), std::move(done), storage.generation()});
        else
            done(std::move(reply));
    }
    if (waiting.empty())
        return;
    const bool flushed = storage.flush();
    for (Waiting& w : waiting) {
        // A commit made on a connection that was lost before the flush may be gone with it.
        if (!flushed || w.generation != storage.generation())
            w.reply.body = "no";
        w.done(std::move(w.reply));
    }
}

} // namespace varko
