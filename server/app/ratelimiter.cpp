/*
 * Counts recent wrong passwords and account creations as lists of millisecond times, one list per
 * key, in four hash tables that share one mutex. The may* calls trim a key's list to the window
 * and compare its length with a limit. passwordFailed and created append a time. sweep drops idle
 * keys, at most once a minute.
 */
#include "ratelimiter.h"

#include <QHostAddress>

namespace varko {

namespace {

// The newline separates account and address within one table key.
QString PairKey(const QString& account, const QString& address) {
    return account + QLatin1Char('\n') + address;
}

} // namespace

RateLimiter::RateLimiter(const Limits& limits) : m_limits(limits) {}

QString RateLimiter::AddressKey(const QString& peer) {
    const QHostAddress address(peer);
    if (address.isNull())
        return peer;
    bool v4 = false;
    const quint32 ipv4 = address.toIPv4Address(&v4);
    if (v4)
        return QHostAddress(ipv4).toString();
    // One subscriber usually holds a whole /64: counting each address of it apart would let
    // one machine guess without limit.
    Q_IPV6ADDR bytes = address.toIPv6Address();
    // Bytes 8 to 15 are the interface half of the address; zeroing them gives every address of one
    // /64 the same key.
    for (int i = 8; i < 16; ++i)
        bytes[i] = 0;
    return QHostAddress(bytes).toString() + QStringLiteral("/64");
}

qsizetype RateLimiter::recent(QHash<QString, Times>& table, const QString& key, qint64 nowMs) {
    const auto it = table.find(key);
    if (it == table.end())
        return 0;
    Times& times = it.value();
    // Times are appended in order, so only the front of the list can be older than the window.
    while (!times.isEmpty() && nowMs - times.first() >= m_limits.windowMs)
        times.removeFirst();
    // A key with no recent times is dropped here as well as in sweep.
    if (times.isEmpty()) {
        table.erase(it);
        return 0;
    }
    return times.size();
}

void RateLimiter::note(QHash<QString, Times>& table, const QString& key, qint64 nowMs, int keep) {
    Times& times = table[key];
    times.append(nowMs);
    // Past the limit only the newest times matter: the list stays small whatever comes.
    while (times.size() > keep)
        times.removeFirst();
}

void RateLimiter::sweep(qint64 nowMs) {
    if (nowMs - m_lastSweep < 60'000)
        return;
    m_lastSweep = nowMs;
    // Forget keys that went quiet, so the tables do not grow without bound.
    for (QHash<QString, Times>* table : {&m_byAddress, &m_byPair, &m_byAccount, &m_creations}) {
        for (auto it = table->begin(); it != table->end();) {
            // The last time is the newest, so if even it lies outside the window, the whole list
            // does.
            if (it.value().isEmpty() || nowMs - it.value().last() >= m_limits.windowMs)
                it = table->erase(it);
            else
                ++it;
        }
    }
}

bool RateLimiter::mayTryPassword(const QString& account, const QString& peer, qint64 nowMs) {
    const QString address = AddressKey(peer);
    const QMutexLocker lock(&m_mutex);
    sweep(nowMs);
    if (recent(m_byAddress, address, nowMs) >= m_limits.failuresPerAddress)
        return false;
    if (account.isEmpty())
        return true;
    const qsizetype own = recent(m_byPair, PairKey(account, address), nowMs);
    if (own >= m_limits.failuresPerAccountAndAddress)
        return false;
    // An account under attack stays open to the addresses that have not failed on it.
    return own == 0 || recent(m_byAccount, account, nowMs) < m_limits.failuresPerAccount;
}

void RateLimiter::passwordFailed(const QString& account, const QString& peer, qint64 nowMs) {
    const QString address = AddressKey(peer);
    const QMutexLocker lock(&m_mutex);
    note(m_byAddress, address, nowMs, m_limits.failuresPerAddress);
    if (account.isEmpty())
        return;
    note(m_byPair, PairKey(account, address), nowMs, m_limits.failuresPerAccountAndAddress);
    note(m_byAccount, account, nowMs, m_limits.failuresPerAccount);
}

void RateLimiter::passwordRight(const QString& account, const QString& peer) {
    const QString address = AddressKey(peer);
    const QMutexLocker lock(&m_mutex);
    // Only the pair's failures are forgotten; the address and account counts keep theirs until the
    // window passes.
    m_byPair.remove(PairKey(account, address));
}

bool RateLimiter::mayCreate(const QString& peer, qint64 nowMs) {
    const QString address = AddressKey(peer);
    const QMutexLocker lock(&m_mutex);
    sweep(nowMs);
    return recent(m_creations, address, nowMs) < m_limits.creationsPerAddress;
}

void RateLimiter::created(const QString& peer, qint64 nowMs) {
    const QString address = AddressKey(peer);
    const QMutexLocker lock(&m_mutex);
    note(m_creations, address, nowMs, m_limits.creationsPerAddress);
}

} // namespace varko
