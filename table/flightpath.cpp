/*
 * Moves the card one pixel along the axis with the larger distance and works out the other
 * coordinate from the straight line. taken and length count in steps along that same axis.
 */
#include "flightpath.h"

#include "rounding.h"

#include <algorithm>
#include <cstdlib>

namespace varko {

QPoint FlightPath::next() {
    if (done()) {
        return m_at;
    }
    const int dx = m_to.x() - m_from.x();
    const int dy = m_to.y() - m_from.y();
    // Equal distances step along x.
    if (std::abs(dx) >= std::abs(dy)) {
        const int x = m_at.x() + (dx < 0 ? -1 : 1);
        // The other coordinate comes from the start point, not from the last step, so rounding
        // never builds up: from (0,0) to (4,1), x = 3 gives 0.75 before Round.
        m_at = QPoint(x, Round(double(dy) * (x - m_from.x()) / dx + m_from.y()));
    } else {
        const int y = m_at.y() + (dy < 0 ? -1 : 1);
        m_at = QPoint(Round(double(dx) * (y - m_from.y()) / dy + m_from.x()), y);
    }
    return m_at;
}

int FlightPath::taken() const {
    // Equals the number of next() calls so far, since each call moves exactly one pixel along the
    // longer axis.
    return std::max(std::abs(m_at.x() - m_from.x()), std::abs(m_at.y() - m_from.y()));
}

int FlightPath::length() const {
    return std::max(std::abs(m_to.x() - m_from.x()), std::abs(m_to.y() - m_from.y()));
}

} // namespace varko
