#include "tunes.h"

#include "miditrack.h"

#include <algorithm>
#include <array>

namespace varko::contentgen {

namespace {

using soundgen::MidiTrack;

constexpr int kTicksPerBeat = 480;
constexpr int kMelody = 0, kChords = 1, kBass = 2, kDrums = 9;

enum class Accompaniment { Waltz, Oompah, Arpeggio, Pad, Swing };

struct Style {
    const char* performer;
    const char* title;
    int beatsPerMinute;
    int beatsPerBar;
    int tonic; // MIDI key of the melody's home note
    bool minor;
    std::array<int, 8> progression; // scale degree of each bar's chord, 0 = tonic
    std::array<int, 8> bridge;      // the middle section's chords
    int melodyProgram, chordProgram, bassProgram;
    Accompaniment accompaniment;
    bool drums;
    unsigned seed;
};

// Columns: performer, title, tempo, beats a bar, tonic, minor, chords of the theme and of the
// bridge, General MIDI programs of melody, chords and bass, accompaniment, drums, seed.
// clang-format off
using enum Accompaniment;
const Style kStyles[] = {
    {"Varko_Salon_Trio", "Morning_Waltz", 156, 3, 74, false,
     {0, 3, 4, 0, 5, 1, 4, 0}, {3, 3, 0, 0, 1, 4, 0, 4}, 73, 24, 32, Waltz, false, 11},
    {"Varko_Salon_Trio", "Harbour_Lights", 88, 4, 69, true,
     {0, 5, 3, 4, 0, 5, 3, 4}, {2, 5, 3, 0, 5, 3, 4, 4}, 4, 48, 33, Pad, false, 23},
    {"Lantern_Street_Band", "Card_Table_Polka", 132, 2, 72, false,
     {0, 0, 4, 4, 4, 4, 0, 0}, {3, 3, 0, 0, 4, 4, 0, 0}, 21, 21, 58, Oompah, true, 37},
    {"Lantern_Street_Band", "Trump_Seven_March", 116, 4, 70, false,
     {0, 3, 4, 0, 0, 1, 4, 0}, {5, 1, 4, 0, 5, 3, 4, 4}, 56, 61, 58, Oompah, true, 41},
    {"Blue_Talon", "Midnight_Deal", 100, 4, 67, true,
     {0, 0, 3, 0, 4, 3, 0, 4}, {3, 3, 0, 0, 4, 3, 0, 4}, 11, 0, 32, Swing, true, 53},
    {"Blue_Talon", "Last_Trick_Lullaby", 84, 3, 79, false,
     {0, 3, 0, 4, 0, 3, 4, 0}, {5, 3, 0, 4, 5, 1, 4, 4}, 10, 46, 32, Arpeggio, false, 67},
};
// clang-format on

// A small generator of our own: the notes must not depend on the standard library's
// distributions, which differ between implementations.
class Dice {
  public:
    explicit Dice(unsigned seed) : m_state(seed * 2654435761u + 1) {}
    int roll(int sides) {
        m_state = m_state * 1103515245u + 12345u;
        return int((m_state >> 16) % unsigned(sides));
    }

  private:
    unsigned m_state;
};

class Harmony {
  public:
    Harmony(int tonic, bool minor) : m_tonic(tonic), m_minor(minor) {}

    // The key of a scale step counted from the tonic (negative steps go down).
    int step(int n) const {
        static constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
        static constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
        const int octave = n >= 0 ? n / 7 : -((6 - n) / 7);
        const int degree = n - octave * 7;
        return m_tonic + 12 * octave + (m_minor ? kMinor : kMajor)[degree];
    }
    // The three keys of the triad on a degree, around the given octave shift; the dominant of
    // a minor key takes the leading note.
    std::array<int, 3> triad(int degree, int octaves) const {
        std::array<int, 3> keys{step(degree), step(degree + 2), step(degree + 4)};
        if (m_minor && degree == 4)
            ++keys[1];
        for (int& k : keys)
            k += 12 * octaves;
        return keys;
    }
    bool inTriad(int scaleStep, int degree) const {
        const int d = ((scaleStep - degree) % 7 + 7) % 7;
        return d == 0 || d == 2 || d == 4;
    }

  private:
    int m_tonic;
    bool m_minor;
};

// One bar of melody as (scale step, length in ticks) pairs; strong beats land on the chord.
std::vector<std::pair<int, int>> melodyBar(Dice& dice, const Harmony& harmony, int degree,
                                           int beats, int& current, bool cadence) {
    std::vector<std::pair<int, int>> notes;
    if (cadence) {
        current = 0;
        notes.emplace_back(0, beats * kTicksPerBeat);
        return notes;
    }
    for (int beat = 0; beat < beats; ++beat) {
        const int pieces = dice.roll(3) == 0 ? 2 : 1; // now and then two eighths
        for (int piece = 0; piece < pieces; ++piece) {
            int next = current + dice.roll(5) - 2;
            if (beat == 0 && piece == 0) {
                // Walk to the nearest chord note.
                for (int shift : {0, 1, -1, 2, -2})
                    if (harmony.inTriad(current + shift, degree)) {
                        next = current + shift;
                        break;
                    }
            }
            next = std::clamp(next, -3, 9);
            current = next;
            notes.emplace_back(next, kTicksPerBeat / pieces);
        }
    }
    return notes;
}

void accompany(MidiTrack& track, Dice& dice, const Style& style, const Harmony& harmony, int degree,
               int barStart) {
    const int beat = kTicksPerBeat;
    const auto chord = harmony.triad(degree, -1);
    const int root = harmony.step(degree) - 24 - (harmony.step(degree) - 24 > 50 ? 12 : 0);
    const int fifth = root + 7;
    switch (style.accompaniment) {
    case Accompaniment::Waltz:
        track.note(kBass, root, 90, barStart, beat - 40);
        for (int b = 1; b < style.beatsPerBar; ++b)
            for (int key : chord)
                track.note(kChords, key, 58, barStart + b * beat, beat - 80);
        break;
    case Accompaniment::Oompah:
        for (int b = 0; b < style.beatsPerBar; ++b) {
            if (b % 2 == 0)
                track.note(kBass, b % 4 == 0 ? root : fifth, 92, barStart + b * beat, beat - 60);
            for (int key : chord)
                track.note(kChords, key, b % 2 ? 66 : 50, barStart + b * beat + beat / 2,
                           beat / 2 - 40);
        }
        break;
    case Accompaniment::Arpeggio:
        for (int e = 0; e < style.beatsPerBar * 2; ++e)
            track.note(kChords, chord[std::size_t(e % 3)] + (e % 6 >= 3 ? 12 : 0), 52,
                       barStart + e * beat / 2, beat);
        track.note(kBass, root, 70, barStart, style.beatsPerBar * beat - 40);
        break;
    case Accompaniment::Pad:
        for (int key : chord)
            track.note(kChords, key, 48, barStart, style.beatsPerBar * beat - 20);
        track.note(kBass, root, 84, barStart, 2 * beat - 40);
        track.note(kBass, dice.roll(2) ? fifth : root, 76, barStart + 2 * beat, 2 * beat - 40);
        break;
    case Accompaniment::Swing:
        for (int b = 0; b < style.beatsPerBar; ++b) {
            // A walking bass: chord notes with a passing note on the last beat.
            static constexpr int kWalk[4] = {0, 4, 7, 10};
            track.note(kBass, root + kWalk[b % 4] - (b == 3 ? 1 : 0), 88, barStart + b * beat,
                       beat - 30);
            if (b % 2 == 1)
                for (int key : chord)
                    track.note(kChords, key + 12, 60, barStart + b * beat, beat / 2);
        }
        break;
    }
    if (!style.drums)
        return;
    for (int b = 0; b < style.beatsPerBar; ++b) {
        const int at = barStart + b * beat;
        if (style.accompaniment == Accompaniment::Swing) {
            track.note(kDrums, 51, 70, at, beat / 3);
            track.note(kDrums, 51, 50, at + beat * 2 / 3, beat / 3);
            if (b % 2 == 1)
                track.note(kDrums, 38, 40, at, beat / 4);
        } else {
            track.note(kDrums, b % 2 == 0 ? 36 : 38, b % 2 == 0 ? 90 : 70, at, beat / 4);
            track.note(kDrums, 42, 45, at + beat / 2, beat / 4);
        }
    }
}

Tune compose(const Style& style) {
    MidiTrack track;
    track.program(kMelody, style.melodyProgram);
    track.program(kChords, style.chordProgram);
    track.program(kBass, style.bassProgram);
    const Harmony harmony(style.tonic, style.minor);
    Dice dice(style.seed);
    const int bar = kTicksPerBeat * style.beatsPerBar;

    // The theme, the theme again with its own ending, a bridge, and the answer to close.
    std::vector<std::vector<std::pair<int, int>>> theme, answer, bridge;
    int current = 2;
    for (std::size_t k = 0; k < 8; ++k)
        theme.push_back(
            melodyBar(dice, harmony, style.progression[k], style.beatsPerBar, current, k == 7));
    answer = theme;
    current = theme[5].back().first;
    for (std::size_t k = 6; k < 8; ++k)
        answer[k] =
            melodyBar(dice, harmony, style.progression[k], style.beatsPerBar, current, k == 7);
    current = 4;
    for (std::size_t k = 0; k < 8; ++k)
        bridge.push_back(
            melodyBar(dice, harmony, style.bridge[k], style.beatsPerBar, current, false));

    int tick = 0;
    auto play = [&](const std::vector<std::vector<std::pair<int, int>>>& phrase,
                    const std::array<int, 8>& chords, int velocity) {
        for (std::size_t k = 0; k < phrase.size(); ++k) {
            int at = tick;
            for (const auto& [stepNumber, length] : phrase[k]) {
                track.note(kMelody, harmony.step(stepNumber), velocity, at, length - 25);
                at += length;
            }
            accompany(track, dice, style, harmony, chords[k], tick);
            tick += bar;
        }
    };
    // As many phrases as fit in about fifty seconds, at least the theme and its answer.
    const int phraseMs = 8 * style.beatsPerBar * 60'000 / style.beatsPerMinute;
    const int phrases = std::clamp(50'000 / phraseMs, 2, 4);
    play(theme, style.progression, 92);
    if (phrases >= 3)
        play(phrases == 4 ? answer : bridge, phrases == 4 ? style.progression : style.bridge, 88);
    if (phrases == 4)
        play(bridge, style.bridge, 84);
    play(answer, style.progression, 92);
    // The last chord rings for one more bar.
    for (int key : harmony.triad(0, -1))
        track.note(kChords, key, 56, tick, bar);
    track.note(kMelody, harmony.step(0), 70, tick, bar);
    tick += bar;

    const int tempoMicros = 60'000'000 / style.beatsPerMinute;
    return {style.performer, style.title,
            track.midiFile(kTicksPerBeat, tempoMicros, style.beatsPerBar, tick)};
}

} // namespace

std::vector<Tune> composeTunes() {
    std::vector<Tune> tunes;
    for (const Style& style : kStyles)
        tunes.push_back(compose(style));
    return tunes;
}

} // namespace varko::contentgen
