/*
 * Builds each sound effect in code by layering noise bursts, knocks, bells, plucks and pads onto a
 * Buffer and then calling finish with a peak level. Each private function makes one sound from
 * fixed note numbers, timings and seed numbers. makeEffects pairs every sound with the name that
 * main uses unchanged as its WAV file name and resource alias.
 */
#include "effects.h"

#include "synth.h"

namespace varko::soundgen {

namespace {

// A riffle shuffle: paper clicks that speed up as the halves interleave, a short bridge of
// cards falling together, and the deck settling on the cloth.
Buffer shuffle() {
    Buffer b(0.65);
    double t = 0.02;
    std::uint32_t seed = 11;
    // Thirty clicks whose gap shrinks by 0.5 ms each, from 22 ms down to 7.5 ms, so they run from
    // 0.02 s to about 0.455 s, ahead of the burst at 0.48 s and the knock at 0.5 s.
    for (int k = 0; k < 30; ++k) {
        const double gap = 0.022 - 0.0005 * k;
        // Loudness varies with the seed: seed 11 gives 11*7919 = 87109, remainder 9, gain 0.3725,
        // and the range is 0.35 to 0.5975; seed++ then gives every click its own noise.
        const double gain = 0.35 + 0.25 * ((seed * 7919u) % 100) / 100.0;
        b.noiseBurst(t, 0.004, gain, 0.75, seed++);
        t += gap;
    }
    b.noiseBurst(0.03, 0.15, 0.12, 0.35, 901);
    b.noiseBurst(0.48, 0.03, 0.5, 0.3, 902);
    b.knock(0.5, 150, 0.03, 0.55, 903);
    b.finish(0.7);
    return b;
}

// A card laid on cloth: a muffled slap with a little body under it.
Buffer cardOnCloth() {
    Buffer b(0.14);
    b.noiseBurst(0.0, 0.018, 1.0, 0.35, 21);
    b.noiseBurst(0.0, 0.004, 0.4, 0.85, 22);
    b.knock(0.002, 190, 0.02, 0.45, 23);
    b.finish(0.7);
    return b;
}

Buffer combination() {
    Buffer b(0.6);
    const int notes[] = {72, 76, 79, 84};
    // Each bell starts 0.07 s after the last and its third argument shrinks by the same step, so
    // every start plus that argument comes to 0.6, the buffer's length.
    for (int k = 0; k < 4; ++k)
        b.bell(0.07 * k, noteHz(notes[k]), 0.6 - 0.07 * k, 0.5);
    b.pad(0.0, noteHz(60), 0.6, 0.15);
    b.finish(0.6);
    return b;
}

Buffer talonEmpty() {
    Buffer b(0.5);
    b.bell(0.0, noteHz(79), 0.5, 0.5);
    b.bell(0.14, noteHz(72), 0.36, 0.5);
    b.noiseBurst(0.0, 0.01, 0.3, 0.4, 31);
    b.finish(0.6);
    return b;
}

Buffer dealWon() {
    Buffer b(0.9);
    const int notes[] = {60, 64, 67, 72};
    // Same stagger at 0.1 s: every start plus its third argument is 0.9, the buffer's length.
    for (int k = 0; k < 4; ++k)
        b.pluck(0.1 * k, noteHz(notes[k]), 0.9 - 0.1 * k, 0.6, 40 + k);
    b.bell(0.4, noteHz(76), 0.5, 0.35);
    b.finish(0.65);
    return b;
}

Buffer dealLost() {
    Buffer b(0.9);
    const int notes[] = {69, 65, 62, 57};
    // The 0.12 s stagger also ends each pluck at 0.9, and the pad's 0.36 + 0.54 reaches 0.9 too.
    for (int k = 0; k < 4; ++k)
        b.pluck(0.12 * k, noteHz(notes[k]), 0.9 - 0.12 * k, 0.55, 50 + k);
    b.pad(0.36, noteHz(50), 0.54, 0.12);
    b.finish(0.6);
    return b;
}

Buffer gameWon() {
    Buffer b(1.3);
    const int notes[] = {72, 76, 79};
    for (int k = 0; k < 3; ++k)
        b.bell(0.09 * k, noteHz(notes[k]), 0.4, 0.45);
    // The last bell and the three pads all start at 0.3 with 1.0, which reaches 1.3, the buffer's
    // length.
    b.bell(0.3, noteHz(84), 1.0, 0.55);
    for (int note : {60, 64, 67})
        b.pad(0.3, noteHz(note), 1.0, 0.1);
    b.finish(0.65);
    return b;
}

Buffer gameLost() {
    Buffer b(1.2);
    const int notes[] = {76, 74, 71, 67};
    for (int k = 0; k < 4; ++k)
        b.bell(0.15 * k, noteHz(notes[k]), 1.2 - 0.15 * k, 0.4);
    for (int note : {55, 58, 62})
        b.pad(0.45, noteHz(note), 0.75, 0.1);
    b.finish(0.6);
    return b;
}

Buffer seriesFirst() {
    Buffer b(1.8);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int k = 0; k < 5; ++k) {
        // Each bell is doubled by a pluck 12 note numbers lower, starting at the same moment.
        b.bell(0.08 * k, noteHz(notes[k]), 1.8 - 0.08 * k, 0.4);
        b.pluck(0.08 * k, noteHz(notes[k] - 12), 0.8, 0.35, 60 + k);
    }
    for (int note : {48, 60, 64, 67})
        b.pad(0.4, noteHz(note), 1.4, 0.1);
    b.finish(0.7);
    return b;
}

Buffer seriesPlaced() {
    Buffer b(1.1);
    const int notes[] = {67, 72, 76};
    for (int k = 0; k < 3; ++k)
        b.pluck(0.1 * k, noteHz(notes[k]), 1.1 - 0.1 * k, 0.55, 70 + k);
    b.bell(0.3, noteHz(79), 0.8, 0.4);
    b.finish(0.65);
    return b;
}

Buffer seriesUnplaced() {
    Buffer b(1.0);
    const int notes[] = {64, 63, 60};
    for (int k = 0; k < 3; ++k)
        b.pluck(0.16 * k, noteHz(notes[k]), 1.0 - 0.16 * k, 0.5, 80 + k);
    for (int note : {48, 55, 63})
        b.pad(0.32, noteHz(note), 0.68, 0.1);
    b.finish(0.55);
    return b;
}

// A sheet drawn across the table and a light tap: a window opens.
Buffer windowOpens() {
    Buffer b(0.16);
    b.noiseBurst(0.0, 0.03, 0.7, 0.6, 91);
    b.knock(0.01, 900, 0.012, 0.35, 92);
    b.finish(0.55);
    return b;
}

// Two dull knocks on the table edge: not like that.
Buffer wrong() {
    Buffer b(0.32);
    b.knock(0.0, 150, 0.035, 0.8, 101);
    b.knock(0.13, 130, 0.04, 0.8, 102);
    b.pluck(0.0, noteHz(43), 0.3, 0.25, 103);
    b.finish(0.65);
    return b;
}

Buffer message() {
    Buffer b(0.42);
    b.bell(0.0, noteHz(84), 0.3, 0.45);
    b.bell(0.12, noteHz(79), 0.3, 0.45);
    b.finish(0.5);
    return b;
}

// Two knocks together: one at the given frequency and one at half of it with 1.5 times the decay,
// so the second timer pairs 2600 with 1300.
Buffer tick(double frequency, double decay, double peak, double seconds, std::uint32_t seed) {
    Buffer b(seconds);
    b.knock(0.0, frequency, decay, 0.8, seed);
    b.knock(0.0, frequency * 0.5, decay * 1.5, 0.3, seed + 1);
    b.finish(peak);
    return b;
}

} // namespace

// Every sound is synthesised on each call.
std::vector<Effect> makeEffects() {
    return {
        {"WTasoKo", shuffle()},
        {"WHodsDo", cardOnCloth()},
        {"WPlMore", combination()},
        {"WKoloNo", talonEmpty()},
        {"WKoGutX", dealWon()},
        {"WKoBadX", dealLost()},
        {"WKoGood", gameWon()},
        {"WKoBads", gameLost()},
        {"WFiBest", seriesFirst()},
        {"WFiGood", seriesPlaced()},
        {"WFiBads", seriesUnplaced()},
        {"WOpenFo", windowOpens()},
        {"WWrongs", wrong()},
        {"WToMenK", message()},
        {"STimerA", tick(1800, 0.006, 0.4, 0.05, 111)},
        {"STimerB", tick(2600, 0.008, 0.55, 0.07, 121)},
    };
}

} // namespace varko::soundgen
