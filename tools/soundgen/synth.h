#pragma once
// Small synthesis kit for the program's sounds: a mono buffer of samples in -1..1 and the
// voices mixed into it (noise bursts, filtered clicks, plucked strings, bells), all from fixed
// seeds so every build writes the same files.

#include <cstdint>
#include <string>
#include <vector>

namespace varko::soundgen {

inline constexpr int kRate = 22050;

class Buffer {
  public:
    explicit Buffer(double seconds);

    int size() const { return static_cast<int>(m_samples.size()); }
    float& at(int i) { return m_samples[static_cast<std::size_t>(i)]; }
    const std::vector<float>& samples() const { return m_samples; }

    // Each voice starts at `at` seconds and adds into the buffer.
    // Filtered noise with a fast attack and exponential decay; `brightness` 0..1 sets the
    // low-pass (0 muffled, 1 open), `decay` is the time to fall to about a third.
    void noiseBurst(double at, double decay, double gain, double brightness, std::uint32_t seed);
    // A short resonant knock: a damped sine with a click of noise on its front.
    void knock(double at, double frequency, double decay, double gain, std::uint32_t seed);
    // A plucked string (Karplus-Strong), warm and short.
    void pluck(double at, double frequency, double length, double gain, std::uint32_t seed);
    // A bell: a few inharmonic partials with their own decays.
    void bell(double at, double frequency, double length, double gain);
    // A soft sine tone with attack and release, for chords under the bells.
    void pad(double at, double frequency, double length, double gain);

    // Scales the whole buffer so its peak is `peak`, then fades the last milliseconds to zero.
    void finish(double peak);

  private:
    void add(int i, double value);
    std::vector<float> m_samples;
};

// Equal temperament: MIDI note 69 is 440 Hz.
double noteHz(int midiNote);

// Writes a 16-bit PCM mono WAV file; false when the file cannot be written.
bool writeWav(const std::string& path, const Buffer& buffer);

} // namespace varko::soundgen
