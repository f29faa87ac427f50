/*
 * Collects note and program-change events for one track and turns them into a standard MIDI file
 * in format 0. program and note store each event with its tick and a sort order, so events can be
 * added in any order. midiFile sorts a copy by tick, then order, leaving the stored list
 * unchanged. It writes a tempo and a time-signature event, every event with its delta time and the
 * end of the track, and wraps the result in the MThd header.
 */
#include "miditrack.h"

#include <algorithm>
#include <tuple>

namespace varko::soundgen {

namespace {

// MIDI variable-length number: 7-bit groups, most significant first, with the top bit set on all
// but the last, so 480 becomes 0x83 0x60 and 0 a single 0x00.
void writeVarLen(std::vector<std::uint8_t>& out, int value) {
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

// Big-endian in the given number of bytes: 480 in two bytes is 0x01 0xE0.
void putBe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int b = bytes - 1; b >= 0; --b)
        out.push_back(std::uint8_t(value >> (8 * b)));
}

} // namespace

void MidiTrack::program(int channel, int program) {
    // Order 0 puts a program change at tick 0 ahead of any note starting there.
    m_events.push_back({0, 0, {std::uint8_t(0xC0 | channel), std::uint8_t(program), 0}});
}

void MidiTrack::note(int channel, int key, int velocity, int start, int length) {
    m_events.push_back(
        {start, 1, {std::uint8_t(0x90 | channel), std::uint8_t(key), std::uint8_t(velocity)}});
    // Note-offs take order 0 and note-ons 1, so when one note ends on the tick where the same key
    // starts again, the off is written first and does not cut the new note short.
    m_events.push_back({start + length, 0, {std::uint8_t(0x80 | channel), std::uint8_t(key), 0}});
}

std::vector<std::uint8_t> MidiTrack::midiFile(int ticksPerBeat, int tempoMicros, int beatsPerBar,
                                              int endTick) const {
    std::vector<Event> events = m_events;
    // The stable sort keeps the insertion order among events with equal tick and order.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    std::vector<std::uint8_t> track;
    int now = 0;
    auto delta = [&](int tick) {
        writeVarLen(track, tick - now);
        now = tick;
    };
    delta(0);
    track.insert(track.end(), {0xFF, 0x51, 0x03, std::uint8_t(tempoMicros >> 16),
                               std::uint8_t(tempoMicros >> 8), std::uint8_t(tempoMicros)});
    delta(0);
    // Time signature: beatsPerBar over 2^2, that is quarter notes, 24 MIDI clocks per click and 8
    // thirty-seconds per quarter.
    track.insert(track.end(), {0xFF, 0x58, 0x04, std::uint8_t(beatsPerBar), 2, 24, 8});
    for (const Event& e : events) {
        delta(e.tick);
        // A program change carries one data byte and a note event two.
        const bool twoBytes = (e.bytes[0] & 0xF0) == 0xC0;
        track.insert(track.end(), e.bytes.begin(), e.bytes.begin() + (twoBytes ? 2 : 3));
    }
    // Never earlier than the last event, so the delta stays non-negative and the track lasts until
    // endTick even when its last note stops sooner.
    delta(std::max(endTick, now));
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
    putBe(file, 6, 4);
    putBe(file, 0, 2); // format 0
    putBe(file, 1, 2);
    // The division field: ticks per quarter note.
    putBe(file, std::uint32_t(ticksPerBeat), 2);
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    putBe(file, static_cast<std::uint32_t>(track.size()), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

} // namespace varko::soundgen
