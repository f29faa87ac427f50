#include "passwordgate.h"

#include "serverlog.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace varko {

namespace {

// A request needs at most a few hashes (a seat given up checks the occupant's password, a new
// account hashes one); more rounds than this mean something keeps asking.
constexpr int kMaxRounds = 4;
// Hashes waiting beyond this are not queued: the request is answered "no" at once, instead of
// every later one waiting behind a flood.
constexpr size_t kMaxWaiting = 512;

} // namespace

PasswordGate::PasswordGate(Handler handler, int threads, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {
    for (int i = 0; i < std::max(1, threads); ++i)
        m_threads.emplace_back([this](std::stop_token stop) { run(stop); });
}

PasswordGate::~PasswordGate() {
    for (std::jthread& thread : m_threads)
        thread.request_stop();
    m_threads.clear(); // joins
}

bool PasswordGate::take(const HttpRequest& request, Done done) {
    // Every request that checks or sets a password names a "pw" field.
    if (request.method != "POST" || !request.body.contains("pw"))
        return false;
    auto job = std::make_shared<Job>();
    job->request = request;
    job->done = std::move(done);
    job->work = std::make_shared<PasswordWork>();
    handle(std::move(job));
    return true;
}

void PasswordGate::handle(std::shared_ptr<Job> job) {
    HttpReply reply;
    {
        const PasswordWorkScope scope(*job->work);
        reply = m_handler(job->request);
    }
    if (!job->work->next || ++job->rounds > kMaxRounds) {
        job->done(std::move(reply));
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        if (m_queue.size() < kMaxWaiting) {
            m_queue.push_back(std::move(job));
            job = nullptr;
        }
    }
    if (job) {
        qCWarning(lcServer) << "too many passwords waiting for their hash; refused one from"
                            << job->request.peer;
        job->done(std::move(reply));
        return;
    }
    m_wake.notify_one();
}

void PasswordGate::run(std::stop_token stop) {
    // Hashes give way to the thread that serves HTTP when the cores are busy.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
    while (true) {
        std::unique_lock lock(m_mutex);
        if (!m_wake.wait(lock, stop, [this] { return !m_queue.empty(); }))
            return;
        std::shared_ptr<Job> job = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        job->work->runNext();
        QMetaObject::invokeMethod(
            this, [this, job = std::move(job)]() mutable { handle(std::move(job)); },
            Qt::QueuedConnection);
    }
}

} // namespace varko
