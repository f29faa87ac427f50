#pragma once
// A standard MIDI file of one track (format 0) built from notes: the writer behind every tune
// the build generates.

#include <array>
#include <cstdint>
#include <vector>

namespace varko::soundgen {

class MidiTrack {
  public:
    void program(int channel, int program);
    void note(int channel, int key, int velocity, int start, int length);

    // The whole file: tempo, time signature (beatsPerBar quarter notes), the events in time
    // order, and the end of track no earlier than endTick.
    std::vector<std::uint8_t> midiFile(int ticksPerBeat, int tempoMicros, int beatsPerBar,
                                       int endTick) const;

  private:
    struct Event {
        int tick;
        int order; // note-offs before note-ons at the same tick
        std::array<std::uint8_t, 3> bytes;
    };
    std::vector<Event> m_events;
};

} // namespace varko::soundgen
