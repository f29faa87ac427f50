/*
 * Runs a tournament service on a thread of its own for the benchmarks. The service is moved onto
 * that thread, and every later call to it goes through run, which waits until the call has
 * finished there. The constructor finds a free loopback port, takeSeat seats players at a table,
 * and the destructor deletes the service on its own thread before stopping the thread. Percentile
 * picks an order statistic from the measured latencies.
 */
#pragma once
// The tournament benchmarks' own tournament service: its tables answer on loopback ports in a
// thread of their own, so that the players' programs in the main thread do not wait on them.

#include "memorytournamentstore.h"
#include "tournamentservice.h"

#include <QMetaObject>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <vector>

namespace varko {

class BenchTournamentServer {
  public:
    BenchTournamentServer() {
        m_service->moveToThread(&m_thread);
        m_thread.start();
        // Up to 30 tries, each on a random port in 20000..59999, until one listens; listening()
        // reports whether any try did.
        run([this] {
            for (int attempt = 0; attempt < 30 && !m_listening; ++attempt)
                m_listening =
                    m_service->listen(QHostAddress::LocalHost,
                                      quint16(QRandomGenerator::global()->bounded(20000, 60000)),
                                      QStringLiteral("127.0.0.1"), nullptr);
        });
    }
    ~BenchTournamentServer() {
        // The service is deleted on its own thread while that thread still runs, because run needs
        // the thread's event loop to carry out the call.
        run([this] { delete m_service; });
        m_thread.quit();
        m_thread.wait();
    }
    BenchTournamentServer(const BenchTournamentServer&) = delete;
    BenchTournamentServer& operator=(const BenchTournamentServer&) = delete;

    bool listening() const { return m_listening; }
    // Tables take consecutive ports from the base port, so table 1 is on basePort and table 10 is
    // on basePort + 9.
    quint16 tablePort(int table) const { return quint16(m_service->basePort() + table - 1); }

    // Seats a player as the lobby would, on the service's thread.
    void takeSeat(int table, int seat, const QByteArray& nick) {
        const QByteArray n = QByteArray::number(seat);
        // Capturing by reference is sound here because run returns only after the lambda has
        // finished.
        run([&] {
            m_service->handleRequest({{"clienton" + n, "0"},
                                      {"gid", "83"},
                                      {"num", QByteArray::number(table)},
                                      {"can", "1"},
                                      {"nick" + n, nick},
                                      {"pw", "x"}},
                                     QStringLiteral("127.0.0.1"));
        });
    }

  private:
    template <typename F> void run(F f) {
        // With a blocking queued connection the caller waits for the service's thread, so calling
        // run from that thread itself would deadlock.
        QMetaObject::invokeMethod(m_service, f, Qt::BlockingQueuedConnection);
    }

    // The store's check returns true for any nick, password and address.
    MemoryTournamentStore m_store{
        [](const QByteArray&, const QByteArray&, const QString&) { return true; }};
    QThread m_thread;
    // Declared after m_store, so the store exists when the service is built; the service is moved
    // to m_thread only in the constructor body.
    TournamentService* m_service = new TournamentService(m_store);
    bool m_listening = false;
};

inline double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    // Takes the element at index floor(p·n), capped at the last: with n = 200, p = 0.99 gives
    // index 198, and p = 1.0 gives 200, capped to 199, which is the maximum. The callers return
    // early when they have no latencies.
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

} // namespace varko
