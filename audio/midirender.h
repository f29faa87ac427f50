#pragma once
// Turns a MIDI file into sound once, in memory, so that the tune plays through the same audio
// output as everything else and loops without a gap.

#include <QByteArray>
#include <QString>

namespace varko {

// The General MIDI sound font of the system; empty when none is installed.
QString DefaultSoundFont();

// A 16-bit stereo PCM WAV image of the whole MIDI file image at the given rate; empty when the
// synthesiser is missing or the tune or sound font cannot be read. Safe to run off the UI thread.
QByteArray RenderMidiToWav(const QByteArray& midi, const QString& soundFont, int sampleRate);

} // namespace varko
