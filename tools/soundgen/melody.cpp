#include "melody.h"

#include "miditrack.h"

#include <array>
#include <tuple>

namespace varko::soundgen {

namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kBeatsPerBar = 3;
constexpr int kTempoMicros = 454545; // 132 beats a minute

enum Chord { Dm, Gm, C, F, Bb, A7, A };

struct Bar {
    Chord chord;
    // Up to three melody notes as (MIDI note, beats); beats add up to three.
    std::array<std::pair<int, int>, 3> notes;
};

// D4 = 62 ... D5 = 74.
const Bar kTheme[] = {
    {Dm, {{{74, 2}, {69, 1}}}},          {Gm, {{{70, 1}, {69, 1}, {67, 1}}}},
    {C, {{{64, 2}, {67, 1}}}},           {F, {{{65, 3}}}},
    {Bb, {{{74, 2}, {65, 1}}}},          {Gm, {{{67, 1}, {70, 1}, {74, 1}}}},
    {A7, {{{73, 2}, {76, 1}}}},          {Dm, {{{74, 3}}}},
    {Dm, {{{77, 2}, {76, 1}}}},          {Gm, {{{74, 1}, {70, 1}, {67, 1}}}},
    {C, {{{72, 1}, {64, 1}, {67, 1}}}},  {F, {{{69, 3}}}},
    {Bb, {{{70, 1}, {74, 1}, {77, 1}}}}, {Gm, {{{74, 2}, {70, 1}}}},
    {A7, {{{69, 1}, {73, 1}, {76, 1}}}}, {Dm, {{{74, 3}}}},
    {F, {{{72, 2}, {69, 1}}}},           {C, {{{67, 1}, {72, 1}, {76, 1}}}},
    {Dm, {{{77, 2}, {74, 1}}}},          {A, {{{73, 2}, {69, 1}}}},
    {Bb, {{{74, 1}, {77, 1}, {74, 1}}}}, {C, {{{76, 2}, {72, 1}}}},
    {A7, {{{76, 1}, {73, 1}, {69, 1}}}}, {Dm, {{{74, 3}}}},
};

// Root of the bass (octave 2-3) and the three chord notes for the guitar (octave 3-4).
std::tuple<int, std::array<int, 3>> voicing(Chord chord) {
    switch (chord) {
    case Dm:
        return {38, {57, 62, 65}};
    case Gm:
        return {43, {55, 58, 62}};
    case C:
        return {36, {55, 60, 64}};
    case F:
        return {41, {57, 60, 65}};
    case Bb:
        return {46, {58, 62, 65}};
    case A7:
        return {45, {55, 61, 64}};
    case A:
        return {45, {57, 61, 64}};
    }
    return {38, {57, 62, 65}};
}

} // namespace

std::vector<std::uint8_t> makeMelodyMidi() {
    constexpr int kMelody = 0, kGuitar = 1, kBass = 2;
    MidiTrack track;
    track.program(kMelody, 73); // flute
    track.program(kGuitar, 24); // nylon guitar
    track.program(kBass, 32);   // acoustic bass
    constexpr int bar = kTicksPerBeat * kBeatsPerBar;
    // The theme, then its first eight bars again so the tune ends where it can start over.
    std::vector<Bar> bars(std::begin(kTheme), std::end(kTheme));
    bars.insert(bars.end(), std::begin(kTheme), std::begin(kTheme) + 8);
    int tick = 0;
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const Bar& b = bars[k];
        int at = tick;
        for (const auto& [key, beats] : b.notes) {
            if (beats == 0)
                continue;
            const int length = beats * kTicksPerBeat;
            // A softer second half of each phrase gives it some breath.
            const int velocity = (k % 8) < 4 ? 92 : 84;
            track.note(kMelody, key, velocity, at, length - 30);
            at += length;
        }
        const auto [root, chord] = voicing(b.chord);
        track.note(kBass, root, 88, tick, kTicksPerBeat - 20);
        for (int beat = 1; beat < kBeatsPerBar; ++beat)
            for (int key : chord)
                track.note(kGuitar, key, 60, tick + beat * kTicksPerBeat, kTicksPerBeat - 60);
        tick += bar;
    }
    return track.midiFile(kTicksPerBeat, kTempoMicros, kBeatsPerBar, tick);
}

} // namespace varko::soundgen
