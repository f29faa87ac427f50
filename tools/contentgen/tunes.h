#pragma once
// The server's own music: short pieces in several styles, composed by rule from a fixed seed so
// every build writes the same notes.

#include <cstdint>
#include <string>
#include <vector>

namespace varko::contentgen {

struct Tune {
    std::string performer; // words joined by '_', as in the playlist
    std::string title;
    std::vector<std::uint8_t> midi;

    // "<performer>~<title>.mp3": the file name and the playlist line.
    std::string fileName() const { return performer + "~" + title + ".mp3"; }
};

std::vector<Tune> composeTunes();

} // namespace varko::contentgen
