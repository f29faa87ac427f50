/*
 * Counts admitted connections in all and per address key, admitting one only while both counts are
 * under their limits; release undoes one admit by its key.
 */
#include "connectionbook.h"

namespace varko {

QString ConnectionBook::admit(const QHostAddress& peer) {
    // An IPv4 client of a dual-stack listener counts as its IPv4 address.
    bool v4 = false;
    const quint32 ipv4 = peer.toIPv4Address(&v4);
    const QString key = v4 ? QHostAddress(ipv4).toString() : peer.toString();
    if (key.isEmpty() || m_total >= m_limits.total)
        return {};
    // A new key enters at zero here; a refused new key is removed again.
    int& count = m_perAddress[key];
    if (count >= m_limits.perAddress) {
        if (count == 0)
            m_perAddress.remove(key);
        return {};
    }
    ++count;
    ++m_total;
    return key;
}

void ConnectionBook::release(const QString& key) {
    const auto it = m_perAddress.find(key);
    if (it == m_perAddress.end())
        return;
    --m_total;
    if (--*it <= 0)
        m_perAddress.erase(it);
}

} // namespace varko
