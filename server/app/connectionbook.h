#pragma once
// The open connections of the HTTP front end, in all and per client address, so that one client
// (or a crowd) cannot take every connection, or every open file of the process.

#include <QHash>
#include <QHostAddress>
#include <QString>

namespace varko {

struct ConnectionLimits {
    int total = 4000;
    int perAddress = 100;
};

class ConnectionBook {
  public:
    explicit ConnectionBook(ConnectionLimits limits = {}) : m_limits(limits) {}
    void setLimits(ConnectionLimits limits) { m_limits = limits; }

    // Counts a connection from `peer` and returns the key to release it with, or an empty key
    // when a limit is reached.
    QString admit(const QHostAddress& peer);
    void release(const QString& key);
    int open() const { return m_total; }

  private:
    ConnectionLimits m_limits;
    QHash<QString, int> m_perAddress;
    int m_total = 0;
};

} // namespace varko
