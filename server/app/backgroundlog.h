#pragma once
// The server's log lines, one per request, are handed to a thread of their own that writes them
// to standard error: a request never waits for the file, terminal or journal behind it, which
// can stall a write for tens of milliseconds when the disk is busy. A sink that falls far behind
// loses lines rather than memory, and says how many.

#include <QByteArray>
#include <QList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace varko {

class BackgroundLog {
  public:
    using Sink = std::function<void(const QByteArray& lines)>;

    // Takes over Qt's messages until destroyed; then writes what is left and gives them back.
    explicit BackgroundLog(Sink sink = {}, qsizetype maxPendingBytes = 4 * 1024 * 1024);
    ~BackgroundLog();
    BackgroundLog(const BackgroundLog&) = delete;
    BackgroundLog& operator=(const BackgroundLog&) = delete;

    // One line (without its line break) to write after the ones before it.
    void append(const QByteArray& line);
    // Returns when everything appended so far has reached the sink.
    void flush();

  private:
    void run(std::stop_token stop);

    Sink m_sink;
    qsizetype m_maxPending;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_written;
    QByteArray m_pending;
    qint64 m_dropped = 0;
    bool m_flushing = false;
    qint64 m_appended = 0; // lines, counted to tell flush() when its lines are out
    qint64 m_done = 0;
    std::jthread m_thread;
};

} // namespace varko
