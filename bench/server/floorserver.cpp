// The machine's own floor for the server load benchmark: an HTTP responder that answers every
// request with "ok" after spending a given CPU time on it (the server's own cost per request, so
// that it keeps a core as busy as varko-server does), on one thread with epoll and nothing else:
// no database, no log, no allocation. Whatever tail `wrk` sees against it comes from the
// machine (the cores shared with wrk, the virtual machine's host), not from a server.
// Usage: floor_server PORT [microseconds per request = 100]

#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Spin(std::chrono::microseconds cost) {
    const auto until = std::chrono::steady_clock::now() + cost;
    while (std::chrono::steady_clock::now() < until) {
    }
}

// Requests of the benchmark are small and come one at a time per connection: a read that ends
// with the blank line after the headers, or with a body after them, is one whole request.
bool Answer(int fd, std::chrono::microseconds cost) {
    char buffer[16384];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    Spin(cost);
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
    const std::chrono::microseconds cost(argc > 2 ? std::atoi(argv[2]) : 100);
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
            } else if (!Answer(fd, cost)) {
                ::close(fd);
            }
        }
    }
}
