// The machine's own floor for the server load benchmark: an HTTP responder that answers every
// request with "ok" after a given amount of work (what the core does in the server's CPU time per
// request when nothing slows it, so that it keeps a core as busy as varko-server does), on one
// thread with epoll and nothing else:
// no database, no log, no allocation. Whatever tail `wrk` sees against it comes from the
// machine (the cores shared with wrk, the virtual machine's host), not from a server.
// Usage: floor_server PORT [microseconds per request = 100]

#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A fixed amount of work rather than a fixed time: when the virtual machine's core runs slower
// for a while (its host busy), the work takes longer, as the server's own work does.
std::uint64_t Work(std::uint64_t steps) {
    std::uint64_t x = 88172645463325252ull;
    for (std::uint64_t i = 0; i < steps; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
    }
    return x;
}

// Steps per microsecond, the best of several short tries, so a slow moment does not count.
double StepsPerMicrosecond() {
    double best = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t steps = 2'000'000;
        volatile std::uint64_t sink = Work(steps);
        (void)sink;
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count();
        best = std::max(best, steps / us);
    }
    return best;
}

std::uint64_t g_stepsPerRequest = 0;
volatile std::uint64_t g_sink = 0;

// Requests of the benchmark are small and come one at a time per connection: a read that ends
// with the blank line after the headers, or with a body after them, is one whole request.
bool Answer(int fd) {
    char buffer[16384];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    g_sink = Work(g_stepsPerRequest);
    static const char reply[] =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok";
    return ::write(fd, reply, sizeof reply - 1) == ssize_t(sizeof reply - 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: floor_server PORT [microseconds per request]\n");
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int costUs = argc > 2 ? std::atoi(argv[2]) : 100;
    g_stepsPerRequest = std::uint64_t(costUs * StepsPerMicrosecond());
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 512) != 0) {
        std::perror("floor_server");
        return 1;
    }
    const int poller = ::epoll_create1(0);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = listener;
    ::epoll_ctl(poller, EPOLL_CTL_ADD, listener, &event);
    epoll_event ready[64];
    while (true) {
        const int count = ::epoll_wait(poller, ready, 64, -1);
        for (int i = 0; i < count; ++i) {
            const int fd = ready[i].data.fd;
            if (fd == listener) {
                const int connection = ::accept(listener, nullptr, nullptr);
                if (connection < 0)
                    continue;
                epoll_event added{};
                added.events = EPOLLIN;
                added.data.fd = connection;
                ::epoll_ctl(poller, EPOLL_CTL_ADD, connection, &added);
            } else if (!Answer(fd)) {
                ::close(fd);
            }
        }
    }
}
