#pragma once
// The limits that stop password guessing and the filling of the club with accounts from one
// place. Only wrong passwords count, never a right one: per address (well above what a household
// mistypes), per account and address, and per account, where an account under attack is still
// open to every address that has not failed on it, so that nobody locks its owner out.
// Addresses are counted per IPv4 address or IPv6 /64 network. One limiter serves every thread
// that answers requests.

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

namespace varko {

class RateLimiter {
  public:
    struct Limits {
        int failuresPerAddress = 100;
        int failuresPerAccountAndAddress = 10;
        int failuresPerAccount = 30;
        int creationsPerAddress = 20;
        qint64 windowMs = 10 * 60'000;
    };

    explicit RateLimiter(const Limits& limits);

    // Whether a password for `account` (its key; empty when the nick is not one) from `address`
    // may be checked at all.
    bool mayTryPassword(const QString& account, const QString& address, qint64 nowMs);
    void passwordFailed(const QString& account, const QString& address, qint64 nowMs);
    // A right password forgets the failures of its address on that account.
    void passwordRight(const QString& account, const QString& address);

    bool mayCreate(const QString& address, qint64 nowMs);
    void created(const QString& address, qint64 nowMs);

    // The address as counted: IPv4 (also when mapped into IPv6) or the /64 of an IPv6 address.
    static QString AddressKey(const QString& peer);

  private:
    using Times = QList<qint64>;
    // Failures within the window, after forgetting older ones.
    qsizetype recent(QHash<QString, Times>& table, const QString& key, qint64 nowMs);
    void note(QHash<QString, Times>& table, const QString& key, qint64 nowMs, int keep);
    void sweep(qint64 nowMs);

    const Limits m_limits;
    QMutex m_mutex;
    QHash<QString, Times> m_byAddress;
    QHash<QString, Times> m_byPair;
    QHash<QString, Times> m_byAccount;
    QHash<QString, Times> m_creations;
    qint64 m_lastSweep = 0;
};

} // namespace varko
