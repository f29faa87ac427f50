#include "ratelimiter.h"

namespace varko {

bool RateLimiter::allow(const QString& address, qint64 nowMs) {
    constexpr qint64 kMinute = 60'000;
    const QMutexLocker lock(&m_mutex);
    if (nowMs - m_lastSweep > kMinute) {
        // Forget addresses that went quiet, so the table does not grow without bound.
        for (auto it = m_attempts.begin(); it != m_attempts.end();) {
            if (it.value().isEmpty() || nowMs - it.value().last() > kMinute)
                it = m_attempts.erase(it);
            else
                ++it;
        }
        m_lastSweep = nowMs;
    }
    QList<qint64>& times = m_attempts[address];
    while (!times.isEmpty() && nowMs - times.first() >= kMinute)
        times.removeFirst();
    if (times.size() >= m_perMinute)
        return false;
    times.append(nowMs);
    return true;
}

bool RateLimiter::exhausted(const QString& address, qint64 nowMs) const {
    const QMutexLocker lock(&m_mutex);
    const auto it = m_attempts.constFind(address);
    if (it == m_attempts.constEnd())
        return false;
    qsizetype recent = 0;
    for (const qint64 t : it.value())
        recent += nowMs - t < 60'000 ? 1 : 0;
    return recent >= m_perMinute;
}

} // namespace varko
