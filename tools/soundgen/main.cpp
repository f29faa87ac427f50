// Writes the program's sound effects (16-bit PCM WAV) and its background tune (MIDI) into a
// folder, with the resource collection that names each file as the program looks it up.
// Usage: varko-soundgen <output folder>

#include "effects.h"
#include "melody.h"
#include "synth.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: varko-soundgen <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);

    std::string qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/snd\">\n";
    for (const varko::soundgen::Effect& effect : varko::soundgen::makeEffects()) {
        const std::string file = effect.name + ".wav";
        if (!varko::soundgen::writeWav((folder / file).string(), effect.sound)) {
            std::cerr << "cannot write " << (folder / file) << "\n";
            return 1;
        }
        qrc += "  <file alias=\"" + effect.name + "\">" + file + "</file>\n";
    }

    const std::vector<std::uint8_t> midi = varko::soundgen::makeMelodyMidi();
    std::ofstream song(folder / "MidiSong.mid", std::ios::binary);
    song.write(reinterpret_cast<const char*>(midi.data()), std::streamsize(midi.size()));
    if (!song) {
        std::cerr << "cannot write the tune\n";
        return 1;
    }
    qrc += "  <file alias=\"MidiSong\">MidiSong.mid</file>\n";
    qrc += "</qresource>\n</RCC>\n";

    // Written last, so that a collection on disk always names files that exist.
    std::ofstream out(folder / "varko_sounds.qrc");
    out << qrc;
    return out ? 0 : 1;
}
