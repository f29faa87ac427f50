#include "melody.h"

#include <algorithm>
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

struct Event {
    int tick;
    int order; // note-offs before note-ons at the same tick
    std::array<std::uint8_t, 3> bytes;
};

class Track {
  public:
    void program(int channel, int program) {
        m_events.push_back({0, 0, {std::uint8_t(0xC0 | channel), std::uint8_t(program), 0}});
    }
    void note(int channel, int key, int velocity, int start, int length) {
        m_events.push_back(
            {start, 1, {std::uint8_t(0x90 | channel), std::uint8_t(key), std::uint8_t(velocity)}});
        m_events.push_back(
            {start + length, 0, {std::uint8_t(0x80 | channel), std::uint8_t(key), 0}});
    }

    std::vector<std::uint8_t> bytes(int endTick) {
        std::stable_sort(m_events.begin(), m_events.end(), [](const Event& a, const Event& b) {
            return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
        });
        std::vector<std::uint8_t> out;
        int now = 0;
        auto delta = [&](int tick) {
            writeVarLen(out, tick - now);
            now = tick;
        };
        delta(0);
        out.insert(out.end(), {0xFF, 0x51, 0x03, std::uint8_t(kTempoMicros >> 16),
                               std::uint8_t(kTempoMicros >> 8), std::uint8_t(kTempoMicros)});
        delta(0);
        out.insert(out.end(), {0xFF, 0x58, 0x04, 3, 2, 24, 8}); // 3/4
        for (const Event& e : m_events) {
            delta(e.tick);
            const bool twoBytes = (e.bytes[0] & 0xF0) == 0xC0;
            out.insert(out.end(), e.bytes.begin(), e.bytes.begin() + (twoBytes ? 2 : 3));
        }
        delta(std::max(endTick, now));
        out.insert(out.end(), {0xFF, 0x2F, 0x00});
        return out;
    }

  private:
    static void writeVarLen(std::vector<std::uint8_t>& out, int value) {
        std::uint8_t groups[5];
        int n = 0;
        do {
            groups[n++] = std::uint8_t(value & 0x7F);
            value >>= 7;
        } while (value > 0);
        while (n > 1)
            out.push_back(groups[--n] | 0x80);
        out.push_back(groups[0]);
    }

    std::vector<Event> m_events;
};

void putBe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int b = bytes - 1; b >= 0; --b)
        out.push_back(std::uint8_t(value >> (8 * b)));
}

} // namespace

std::vector<std::uint8_t> makeMelodyMidi() {
    constexpr int kMelody = 0, kGuitar = 1, kBass = 2;
    Track track;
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
    const std::vector<std::uint8_t> trackBytes = track.bytes(tick);

    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
    putBe(file, 6, 4);
    putBe(file, 0, 2); // format 0
    putBe(file, 1, 2);
    putBe(file, kTicksPerBeat, 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    putBe(file, static_cast<std::uint32_t>(trackBytes.size()), 4);
    file.insert(file.end(), trackBytes.begin(), trackBytes.end());
    return file;
}

} // namespace varko::soundgen
