#pragma once
// The program's own background tune: a little waltz in D minor for flute, nylon guitar and bass,
// written as a standard MIDI file (format 0) whose end leads back into its start, so it loops.

#include <cstdint>
#include <vector>

namespace varko::soundgen {

std::vector<std::uint8_t> makeMelodyMidi();

} // namespace varko::soundgen
