#pragma once
// How long a flying card waits after each step at each flight speed. The counters of the
// in-between speeds run on from one flight to the next, so one pacer lives as long as the
// program's table.

namespace varko {

struct FlightStep {
    bool draw = true; // false: the step moves the card but is not shown
    int sleepMs = 0;  // wait after drawing the step
};

class FlightPacer {
  public:
    static constexpr int kSlowest = 1;
    static constexpr int kFastest = 6;
    static constexpr int kDefaultSpeed = 4;

    // Call before the first step of every flight.
    void beginFlight() { m_firstStep = true; }
    // The plan for the next step at speed 1..6 (other values count as the default).
    FlightStep nextStep(int speed);

  private:
    bool m_firstStep = true;
    int m_speed3Steps = 0;
    int m_speed4Steps = 0;
};

} // namespace varko
