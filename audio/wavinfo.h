#pragma once
// What the program needs to know of a PCM WAV image: its sample format, where the samples are,
// and how long it plays.

#include <QByteArray>

namespace varko {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qsizetype dataOffset = 0;
    qsizetype dataBytes = 0;

    bool valid() const { return channels > 0 && sampleRate > 0 && bitsPerSample > 0; }
    // The playing time, rounded up so that a waited sound is never cut short.
    int lengthMs() const;
};

// Walks the RIFF chunks; an invalid result for anything that is not a PCM WAV image. A data
// chunk that claims more than the image holds is taken as far as it goes.
WavInfo ParseWav(const QByteArray& image);

} // namespace varko
