#pragma once
// The positions a flying card passes through: one pixel per step along the longer axis.

#include <QPoint>

namespace varko {

class FlightPath {
  public:
    FlightPath(QPoint from, QPoint to) : m_from(from), m_to(to), m_at(from) {}

    // True once the card has reached the end; a path whose ends coincide has no steps.
    bool done() const { return m_at == m_to; }
    // Advances one step and returns the new position; call only while !done().
    QPoint next();
    QPoint position() const { return m_at; }
    QPoint end() const { return m_to; }
    // Number of steps taken so far.
    int taken() const;
    // Number of steps from start to end.
    int length() const;

  private:
    QPoint m_from;
    QPoint m_to;
    QPoint m_at;
};

} // namespace varko
