/*
 * Routes every Qt log message through one BackgroundLog: the installed handler appends each
 * formatted line to a shared buffer under a mutex, and a writer thread swaps the buffer out and
 * hands it to the sink outside the lock. Counters of lines appended and lines done let flush()
 * wait for exactly the lines appended before it. Before a log exists, or after it is destroyed,
 * messages go straight to standard error.
 */
#include "backgroundlog.h"

#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace varko {

namespace {

// The writer wakes this often, or sooner when this much is waiting: a wake-up per line would
// cost a switch between threads for every request.
constexpr auto kWritePeriod = std::chrono::milliseconds(50);
constexpr qsizetype kWriteAtBytes = 64 * 1024;

// Read by the handler on any thread; it points at a log only between that log's constructor and
// destructor.
std::atomic<BackgroundLog*> g_log{nullptr};
QtMessageHandler g_previous = nullptr;

void WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A short write is resumed from where it stopped, and an interrupted call is retried.
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // nowhere to write to: the lines are lost, the server goes on
        data += n;
        left -= n;
    }
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    BackgroundLog* log = g_log.load();
    if (!log) {
        WriteAll(2, qFormatLogMessage(type, context, message).toLocal8Bit() + '\n');
        return;
    }
    log->append(qFormatLogMessage(type, context, message).toLocal8Bit());
    if (type == QtFatalMsg)
        log->flush(); // the process ends right after this
}

} // namespace

BackgroundLog::BackgroundLog(Sink sink, qsizetype maxPendingBytes)
    : m_sink(sink ? std::move(sink) : [](const QByteArray& lines) { WriteAll(2, lines); }),
      m_maxPending(maxPendingBytes), m_thread([this](std::stop_token stop) { run(stop); }) {
    g_log.store(this);
    g_previous = qInstallMessageHandler(Handle);
}

BackgroundLog::~BackgroundLog() {
    qInstallMessageHandler(g_previous);
    g_log.store(nullptr);
    m_thread.request_stop();
    m_wake.notify_all();
    m_thread.join(); // writes what is left first
}

void BackgroundLog::append(const QByteArray& line) {
    bool wake = false;
    {
        const std::lock_guard lock(m_mutex);
        ++m_appended;
        // Past the cap the line is lost, but it still counts as done so that a flush() waiting for
        // it returns; the writer reports the number dropped later.
        if (m_pending.size() + line.size() >= m_maxPending) {
            ++m_dropped;
            ++m_done;
            return;
        }
        // Wakes the writer only on the append that crosses the threshold; appends after it find
        // the writer's predicate already true.
        wake = m_pending.size() < kWriteAtBytes && m_pending.size() + line.size() >= kWriteAtBytes;
        m_pending += line;
        m_pending += '\n';
    }
    if (wake)
        m_wake.notify_one();
}

void BackgroundLog::flush() {
    std::unique_lock lock(m_mutex);
    const qint64 target = m_appended;
    // Makes the writer's wait predicate true, so it writes now instead of at the end of its
    // period.
    m_flushing = true;
    m_wake.notify_one();
    m_written.wait(lock, [&] { return m_done >= target; });
}

void BackgroundLog::run(std::stop_token stop) {
    while (true) {
        QByteArray lines;
        qint64 count = 0;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait_for(lock, stop, kWritePeriod,
                            [this] { return m_flushing || m_pending.size() >= kWriteAtBytes; });
            m_flushing = false;
            if (m_dropped > 0) {
                m_pending += "varko-server: " + QByteArray::number(m_dropped) +
                             " log lines dropped, the log could not keep up\n";
                m_dropped = 0;
            }
            lines.swap(m_pending);
            // Every appended line not yet done is in this swap, since dropped lines were counted
            // done when they were dropped.
            count = m_appended - m_done;
        }
        // After a stop the loop goes on until a round finds nothing, so lines appended before
        // destruction still reach the sink.
        if (lines.isEmpty() && stop.stop_requested())
            return;
        if (lines.isEmpty())
            continue;
        m_sink(lines);
        {
            const std::lock_guard lock(m_mutex);
            m_done += count;
        }
        m_written.notify_all();
    }
}

} // namespace varko
