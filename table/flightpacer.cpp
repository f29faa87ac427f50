/*
 * Plans each step of a card flight from its speed. Out-of-range speeds become 4. Speed 1 waits 2
 * ms and speed 2 waits 1 ms after every step, speed 3 every second step and speed 4 every third.
 * Speed 5 never waits, and speed 6 also hides the first step of each flight.
 */
#include "flightpacer.h"

namespace varko {

FlightStep FlightPacer::nextStep(int speed) {
    if (speed < kSlowest || speed > kFastest) {
        speed = kDefaultSpeed;
    }
    const bool first = m_firstStep;
    // Any call clears the flag, so speed 6 hides only the step right after beginFlight.
    m_firstStep = false;
    FlightStep step;
    switch (speed) {
    case 1:
        step.sleepMs = 2;
        break;
    case 2:
        step.sleepMs = 1;
        break;
    case 3:
        // The counter is kept between flights: at speed 3 the 2nd, 4th, 6th step overall waits,
        // wherever flights begin.
        if (++m_speed3Steps >= 2) {
            m_speed3Steps = 0;
            step.sleepMs = 1;
        }
        break;
    case 4:
        if (++m_speed4Steps >= 3) {
            m_speed4Steps = 0;
            step.sleepMs = 1;
        }
        break;
    case 6:
        step.draw = !first;
        break;
    default:
        break;
    }
    return step;
}

} // namespace varko
