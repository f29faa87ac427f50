#include "storagelogsync.h"

#include "serverlog.h"
#include "storage.h"

namespace varko {

StorageLogSync::StorageLogSync(QString sqlitePath)
    : m_path(std::move(sqlitePath)), m_thread([this](std::stop_token stop) { run(stop); }) {}

StorageLogSync::~StorageLogSync() {
    m_thread.request_stop();
    m_thread.join();
}

void StorageLogSync::afterSync(std::function<void(bool)> then) {
    {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(then));
    }
    m_wake.notify_one();
}

void StorageLogSync::run(std::stop_token stop) {
    while (true) {
        std::vector<std::function<void(bool)>> group;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, stop, [this] { return !m_waiting.empty(); });
            if (m_waiting.empty())
                return; // stopped with nothing waiting
            group.swap(m_waiting);
        }
        const bool synced = SyncSqliteLog(m_path);
        if (!synced)
            qCWarning(lcServer) << "cannot sync the database's log" << m_path + "-wal";
        for (const auto& then : group)
            then(synced);
    }
}

} // namespace varko
