/*
 * Implements the synthesis kit's voices and its WAV writer. Each voice turns its start time and
 * length into sample indices with sampleAt, computes one value per sample, and mixes it in through
 * add, which drops indices outside the buffer. Voices driven by noise draw from a seeded xorshift
 * generator, so the same seed always gives the same samples. finish scales by the peak of whatever
 * is already mixed, so voices added after it are not scaled. writeWav then quantises each sample
 * to 16 bits.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace varko::soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// xorshift32: tiny, seeded, and the same on every compiler.
class Noise {
  public:
    // A zero state would keep xorshift at zero forever, so a zero seed is replaced by a fixed
    // non-zero constant.
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}
    double next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // Dividing the 32-bit state by 2^31 gives 0 up to just under 2, and subtracting 1 maps
        // that to about -1..1. The state is never zero, so exactly -1 never occurs.
        return static_cast<double>(m_state) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t m_state;
};

// Rounds to the nearest sample at kRate; for example, 0.002 s gives lround(44.1) = 44.
int sampleAt(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

void putLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int b = 0; b < bytes; ++b)
        out.put(static_cast<char>((value >> (8 * b)) & 0xff));
}

} // namespace

// The length is rounded to whole samples and filled with silence; 1.5 s gives 33075 samples.
Buffer::Buffer(double seconds) : m_samples(static_cast<std::size_t>(sampleAt(seconds)), 0.0f) {}

// Writes outside the buffer are dropped, so a voice may start before zero or run past the end
// without checks.
void Buffer::add(int i, double value) {
    if (i >= 0 && i < size())
        at(i) += static_cast<float>(value);
}

void Buffer::noiseBurst(double at, double decay, double gain, double brightness,
                        std::uint32_t seed) {
    Noise noise(seed);
    const int start = sampleAt(at);
    // The burst lasts five decay times, by which point exp(-5), about 0.7% of the start level,
    // remains; the rest is cut off.
    const int length = sampleAt(decay * 5);
    const int attack = std::max(1, sampleAt(0.002));
    // Two one-pole low-passes in a row give a gentle slope, like cloth and paper.
    const double cut = 300.0 + brightness * 7000.0;
    // One-pole coefficient: brightness 0 gives a 300 Hz cut and a ≈ 0.082, while brightness 1
    // gives 7300 Hz and a ≈ 0.875.
    const double a = 1.0 - std::exp(-kTwoPi * cut / kRate);
    double lp1 = 0, lp2 = 0;
    for (int n = 0; n < length; ++n) {
        lp1 += a * (noise.next() - lp1);
        lp2 += a * (lp1 - lp2);
        // A linear rise over the 44 attack samples, multiplied by an exponential fall whose time
        // constant is decay seconds.
        const double envelope = std::min(1.0, double(n) / attack) * std::exp(-n / (decay * kRate));
        add(start + n, gain * envelope * lp2);
    }
}

void Buffer::knock(double at, double frequency, double decay, double gain, std::uint32_t seed) {
    const int start = sampleAt(at);
    const int length = sampleAt(decay * 6);
    for (int n = 0; n < length; ++n) {
        const double t = double(n) / kRate;
        // The pitch falls a little, as a struck board does.
        const double f = frequency * (1.0 + 0.25 * std::exp(-t / 0.01));
        add(start + n, gain * std::exp(-t / decay) * std::sin(kTwoPi * f * t));
    }
    // A 3 ms noise click at 60% of the knock's gain, mixed in at the same start.
    noiseBurst(at, 0.003, gain * 0.6, 0.6, seed);
}

void Buffer::pluck(double at, double frequency, double length, double gain, std::uint32_t seed) {
    Noise noise(seed);
    // The delay line's length sets the pitch, and it is never shorter than 2 samples; 220 Hz gives
    // lround(100.23) = 100 samples.
    const int period = std::max(2, static_cast<int>(std::lround(kRate / frequency)));
    std::vector<double> line(static_cast<std::size_t>(period));
    // A softened excitation keeps the attack round rather than buzzy.
    double smooth = 0;
    for (double& v : line) {
        // Smooths the noise by half toward each new value before it fills the line.
        smooth += 0.5 * (noise.next() - smooth);
        v = smooth;
    }
    const int start = sampleAt(at);
    const int count = sampleAt(length);
    const int release = std::max(1, sampleAt(0.05));
    // The string is at full swing at once; a few milliseconds of attack keep that from clicking.
    const int attack = std::max(1, sampleAt(0.003));
    std::size_t k = 0;
    double previous = 0;
    for (int n = 0; n < count; ++n) {
        const double current = line[k];
        // Each sample read is replaced by the average of itself and the one read before, times
        // 0.996. Every pass through the line therefore loses level, and the high partials fade
        // faster.
        line[k] = 0.996 * 0.5 * (current + previous);
        previous = current;
        k = (k + 1) % line.size();
        const double fade =
            std::min(1.0, double(n) / attack) * std::min(1.0, double(count - n) / release);
        add(start + n, gain * current * fade);
    }
}

void Buffer::bell(double at, double frequency, double length, double gain) {
    struct Partial {
        double ratio, level, decay;
    };
    static constexpr Partial kPartials[] = {{1.0, 1.0, 1.0},
                                            {2.0, 0.45, 0.6},
                                            {2.76, 0.25, 0.35},
                                            {4.07, 0.12, 0.2},
                                            {5.4, 0.06, 0.12}};
    const int start = sampleAt(at);
    const int count = sampleAt(length);
    const int attack = std::max(1, sampleAt(0.004));
    const int release = std::max(1, sampleAt(0.04));
    for (int n = 0; n < count; ++n) {
        const double t = double(n) / kRate;
        double v = 0;
        // Each partial's time constant is its decay × length × 0.5; for a 2 s bell that is 1 s for
        // the fundamental and 0.12 s for the top partial.
        for (const Partial& p : kPartials)
            v += p.level * std::exp(-t / (p.decay * length * 0.5)) *
                 std::sin(kTwoPi * frequency * p.ratio * t);
        const double envelope =
            std::min(1.0, double(n) / attack) * std::min(1.0, double(count - n) / release);
        add(start + n, gain * envelope * v);
    }
}

void Buffer::pad(double at, double frequency, double length, double gain) {
    const int start = sampleAt(at);
    const int count = sampleAt(length);
    const int attack = std::max(1, sampleAt(0.03));
    // The release is half the length, so the tone starts falling at its midpoint.
    const int release = std::max(1, sampleAt(length * 0.5));
    for (int n = 0; n < count; ++n) {
        const double t = double(n) / kRate;
        const double envelope =
            std::min(1.0, double(n) / attack) * std::min(1.0, double(count - n) / release);
        add(start + n,
            gain * envelope *
                (std::sin(kTwoPi * frequency * t) + 0.2 * std::sin(kTwoPi * 2 * frequency * t)));
    }
}

void Buffer::finish(double peak) {
    float top = 0;
    for (float v : m_samples)
        top = std::max(top, std::abs(v));
    // A silent buffer is left untouched, which avoids a division by zero.
    if (top > 0)
        for (float& v : m_samples)
            v = static_cast<float>(v * peak / top);
    // The fade covers 8 ms (176 samples), or the whole buffer if it is shorter. The last sample is
    // multiplied by 0, and the sample 176 from the end is left as it is.
    const int fade = std::min(size(), sampleAt(0.008));
    for (int n = 0; n < fade; ++n)
        at(size() - 1 - n) *= static_cast<float>(double(n) / fade);
}

double noteHz(int midiNote) {
    // Each semitone multiplies by 2^(1/12); note 60 gives 440 × 2^(-9/12) ≈ 261.63 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

bool writeWav(const std::string& path, const Buffer& buffer) {
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    // Each mono 16-bit sample takes two bytes.
    const auto dataBytes = static_cast<std::uint32_t>(buffer.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: "WAVE", the 24-byte fmt chunk and the
    // 8-byte data header make 36, plus the data.
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, 1, 2); // mono
    putLe(out, kRate, 4);
    // Byte rate, followed by block align and bits per sample, all for one two-byte frame.
    putLe(out, kRate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (float v : buffer.samples()) {
        // Samples are clamped first, so -1 maps to -32767, never to -32768.
        const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        // Going through int16 gives the two's-complement pattern; -1 becomes 0xFFFF.
        putLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(s)) & 0xffff, 2);
    }
    // False if any write on the stream failed.
    return static_cast<bool>(out);
}

} // namespace varko::soundgen
