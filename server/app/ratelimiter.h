#pragma once
// Limits attempts per address within a sliding minute (sign-in, account creation, wrong
// passwords), so that nobody can guess passwords or fill the club with accounts from one place.
// One limiter serves every thread that answers requests.

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

namespace varko {

class RateLimiter {
  public:
    explicit RateLimiter(int perMinute) : m_perMinute(perMinute) {}
    // Counts an attempt; false when the address has used up its minute.
    bool allow(const QString& address, qint64 nowMs);
    // True when the address has used up its minute; counts nothing.
    bool exhausted(const QString& address, qint64 nowMs) const;

  private:
    int m_perMinute;
    mutable QMutex m_mutex;
    QHash<QString, QList<qint64>> m_attempts;
    qint64 m_lastSweep = 0;
};

} // namespace varko
