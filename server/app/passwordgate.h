#pragma once
// Keeps slow password hashes off the thread that serves HTTP. A request that carries a password
// is handled there as far as its first slow hash; the hash runs on one of a few threads of its
// own, and the request is then handled again from its start with the result at hand. A request
// whose handling stops at a hash has changed nothing yet: the checks come before the writes.

#include "httpfrontend.h"
#include "passwords.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace varko {

class PasswordGate : public QObject {
  public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;
    using Done = std::function<void(HttpReply)>;

    // `threads` run the hashes, at a lower priority than the thread that serves HTTP.
    PasswordGate(Handler handler, int threads, QObject* parent = nullptr);
    ~PasswordGate() override;
    PasswordGate(const PasswordGate&) = delete;
    PasswordGate& operator=(const PasswordGate&) = delete;

    // Takes a request that may carry a password and returns true; `done` is then called once,
    // on this object's thread. Other requests stay with the caller.
    bool take(const HttpRequest& request, Done done);

  private:
    struct Job {
        HttpRequest request;
        Done done;
        std::shared_ptr<PasswordWork> work;
        int rounds = 0;
    };
    void handle(std::shared_ptr<Job> job);
    void run(std::stop_token stop);

    Handler m_handler;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::shared_ptr<Job>> m_queue;
    std::vector<std::jthread> m_threads;
};

} // namespace varko
