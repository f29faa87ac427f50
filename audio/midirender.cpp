/*
 * Renders a MIDI file image to an in-memory 16-bit stereo WAV image with the FluidSynth library,
 * which is opened by name at run time the first time a tune is rendered and then kept.
 * RenderMidiToWav builds settings, a synthesiser and a player, lets the player drive the
 * synthesiser block by block into one interleaved sample vector, and wavImage wraps that vector in
 * a RIFF header. DefaultSoundFont supplies the sound font path the renderer needs. Built without
 * the synthesiser, the renderer returns an empty image.
 */
#include "midirender.h"

#include "audiologging.h"

#include <QFileInfo>
#include <QLibrary>
#include <QtEndian>

#ifdef VARKO_HAVE_FLUIDSYNTH
#include <fluidsynth.h>
#endif

#include <memory>
#include <vector>

namespace varko {

namespace {

// Writes the low `bytes` bytes of value, lowest first, as the WAV format requires: 0x12345678 with
// 4 bytes appends 78 56 34 12.
void appendLe(QByteArray& out, quint32 value, int bytes) {
    for (int b = 0; b < bytes; ++b)
        out.append(char((value >> (8 * b)) & 0xff));
}

// Builds the 44-byte header followed by the samples. The RIFF size is 36 + the data bytes, which
// is everything after its first eight bytes. The fmt chunk is 16 bytes of PCM: format 1, two
// channels and 16 bits. The byte rate is rate × 4 and the block align is 4, for two 2-byte
// channels, so at 22050 Hz the byte rate is 88200.
QByteArray wavImage(const std::vector<qint16>& samples, int sampleRate) {
    const auto dataBytes = quint32(samples.size() * sizeof(qint16));
    QByteArray out;
    out.reserve(qsizetype(44 + dataBytes));
    out.append("RIFF");
    appendLe(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    appendLe(out, 16, 4);
    appendLe(out, 1, 2);
    appendLe(out, 2, 2);
    appendLe(out, quint32(sampleRate), 4);
    appendLe(out, quint32(sampleRate) * 4, 4);
    appendLe(out, 4, 2);
    appendLe(out, 16, 2);
    out.append("data");
    appendLe(out, dataBytes, 4);
    // Casting to quint16 keeps the two's-complement bits, so -1 is written as ff ff.
    for (qint16 s : samples)
        appendLe(out, quint16(s), 2);
    return out;
}

} // namespace

// Returns the first of the two paths that exists, in this order. When neither does, it returns an
// empty string, which RenderMidiToWav treats as no sound font.
QString DefaultSoundFont() {
    for (const char* path :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"})
        if (QFileInfo::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    return {};
}

#ifdef VARKO_HAVE_FLUIDSYNTH

namespace {

// The synthesiser's functions, from its library loaded when the first tune is rendered: linked
// to the program, it and the few dozen libraries it needs were loaded before the first window
// and took a good part of the start-up.
struct Synthesiser {
    decltype(&fluid_set_log_function) setLogFunction;
    decltype(&new_fluid_settings) newSettings;
    decltype(&delete_fluid_settings) deleteSettings;
    decltype(&fluid_settings_setnum) setNum;
    decltype(&fluid_settings_setstr) setStr;
    decltype(&fluid_settings_setint) setInt;
    decltype(&new_fluid_synth) newSynth;
    decltype(&delete_fluid_synth) deleteSynth;
    decltype(&fluid_synth_sfload) loadSoundFont;
    decltype(&fluid_synth_write_s16) writeS16;
    decltype(&new_fluid_player) newPlayer;
    decltype(&delete_fluid_player) deletePlayer;
    decltype(&fluid_player_add_mem) addMidi;
    decltype(&fluid_player_play) play;
    decltype(&fluid_player_get_status) status;
};

// Casts the resolved address to the member's own function-pointer type; false when the symbol is
// absent.
template <typename Function> bool Resolve(QLibrary& library, const char* name, Function& to) {
    to = reinterpret_cast<Function>(library.resolve(name));
    return to != nullptr;
}

// Null when the library or one of its functions is missing; the library stays loaded.
const Synthesiser* LoadSynthesiser() {
    // A function-local static is initialised once even when several threads call at the same time,
    // so the renderer thread and any other caller share one load and one result. A failed load is
    // kept as null and is not tried again in this run.
    static const std::unique_ptr<Synthesiser> loaded = [] {
        QLibrary library(QStringLiteral(VARKO_FLUIDSYNTH_LIBRARY));
        auto api = std::make_unique<Synthesiser>();
        // The && chain stops at the first missing symbol, and the warning below then carries the
        // library's last error.
        const bool complete = library.load() &&
                              Resolve(library, "fluid_set_log_function", api->setLogFunction) &&
                              Resolve(library, "new_fluid_settings", api->newSettings) &&
                              Resolve(library, "delete_fluid_settings", api->deleteSettings) &&
                              Resolve(library, "fluid_settings_setnum", api->setNum) &&
                              Resolve(library, "fluid_settings_setstr", api->setStr) &&
                              Resolve(library, "fluid_settings_setint", api->setInt) &&
                              Resolve(library, "new_fluid_synth", api->newSynth) &&
                              Resolve(library, "delete_fluid_synth", api->deleteSynth) &&
                              Resolve(library, "fluid_synth_sfload", api->loadSoundFont) &&
                              Resolve(library, "fluid_synth_write_s16", api->writeS16) &&
                              Resolve(library, "new_fluid_player", api->newPlayer) &&
                              Resolve(library, "delete_fluid_player", api->deletePlayer) &&
                              Resolve(library, "fluid_player_add_mem", api->addMidi) &&
                              Resolve(library, "fluid_player_play", api->play) &&
                              Resolve(library, "fluid_player_get_status", api->status);
        if (!complete) {
            qCWarning(lcAudio) << "no MIDI synthesiser:" << library.errorString();
            api.reset();
        }
        return api;
    }();
    return loaded.get();
}

} // namespace

// Returns an empty image for an empty tune or sound font path, a missing synthesiser, an
// unreadable font or tune, or a tune that produced no samples.
QByteArray RenderMidiToWav(const QByteArray& midi, const QString& soundFont, int sampleRate) {
    if (soundFont.isEmpty() || midi.isEmpty())
        return {};
    const Synthesiser* fluid = LoadSynthesiser();
    if (!fluid)
        return {};
    // The synthesiser's own messages would go to stderr; the log category says what matters.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid->setLogFunction(level, nullptr, nullptr);

    // The three unique_ptrs are destroyed in reverse order: player, then synth, then settings.
    // This way nothing is freed while an object made from it still exists.
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(
        fluid->newSettings(), fluid->deleteSettings);
    fluid->setNum(settings.get(), "synth.sample-rate", sampleRate);
    // The default gain is very quiet next to the effects.
    fluid->setNum(settings.get(), "synth.gain", 0.9);
    // The player's clock follows the samples written rather than wall time, so the tune renders as
    // fast as the loop runs instead of in real time.
    fluid->setStr(settings.get(), "player.timing-source", "sample");
    fluid->setInt(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(
        fluid->newSynth(settings.get()), fluid->deleteSynth);
    if (!synth ||
        fluid->loadSoundFont(synth.get(), soundFont.toLocal8Bit().constData(), 1) == FLUID_FAILED) {
        qCWarning(lcAudio) << "cannot load the sound font" << soundFont;
        return {};
    }
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(
        fluid->newPlayer(synth.get()), fluid->deletePlayer);
    if (!player ||
        fluid->addMidi(player.get(), midi.constData(), std::size_t(midi.size())) != FLUID_OK ||
        fluid->play(player.get()) != FLUID_OK) {
        qCWarning(lcAudio) << "cannot read the tune";
        return {};
    }
    constexpr int kBlock = 1024;
    std::vector<qint16> samples;
    // Ten minutes at most, whatever the file says.
    const std::size_t limit = std::size_t(sampleRate) * 2 * 600;
    while (fluid->status(player.get()) == FLUID_PLAYER_PLAYING && samples.size() < limit) {
        const std::size_t at = samples.size();
        // Each pass grows the vector by 1024 frames, which is 2048 samples. The synth fills them
        // interleaved: left at offset 0 and right at offset 1, each with stride 2.
        samples.resize(at + kBlock * 2);
        fluid->writeS16(synth.get(), kBlock, samples.data() + at, 0, 2, samples.data() + at, 1, 2);
    }
    if (samples.empty())
        return {};
    return wavImage(samples, sampleRate);
}

#else

// Without the synthesiser every tune renders to nothing, and the melody stays silent.
QByteArray RenderMidiToWav(const QByteArray&, const QString&, int) {
    qCInfo(lcAudio) << "built without a MIDI synthesiser: the tune is silent";
    return {};
}

#endif

} // namespace varko
