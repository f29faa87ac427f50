#include "midirender.h"

#include "audiologging.h"

#include <QFileInfo>
#include <QtEndian>

#ifdef VARKO_HAVE_FLUIDSYNTH
#include <fluidsynth.h>
#endif

#include <memory>
#include <vector>

namespace varko {

namespace {

void appendLe(QByteArray& out, quint32 value, int bytes) {
    for (int b = 0; b < bytes; ++b)
        out.append(char((value >> (8 * b)) & 0xff));
}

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
    for (qint16 s : samples)
        appendLe(out, quint16(s), 2);
    return out;
}

} // namespace

QString DefaultSoundFont() {
    for (const char* path :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"})
        if (QFileInfo::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    return {};
}

#ifdef VARKO_HAVE_FLUIDSYNTH

QByteArray RenderMidiToWav(const QByteArray& midi, const QString& soundFont, int sampleRate) {
    if (soundFont.isEmpty() || midi.isEmpty())
        return {};
    // The synthesiser's own messages would go to stderr; the log category says what matters.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);

    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(
        new_fluid_settings(), &delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    // The default gain is very quiet next to the effects.
    fluid_settings_setnum(settings.get(), "synth.gain", 0.9);
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(
        new_fluid_synth(settings.get()), &delete_fluid_synth);
    if (!synth ||
        fluid_synth_sfload(synth.get(), soundFont.toLocal8Bit().constData(), 1) == FLUID_FAILED) {
        qCWarning(lcAudio) << "cannot load the sound font" << soundFont;
        return {};
    }
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(
        new_fluid_player(synth.get()), &delete_fluid_player);
    if (!player ||
        fluid_player_add_mem(player.get(), midi.constData(), std::size_t(midi.size())) !=
            FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK) {
        qCWarning(lcAudio) << "cannot read the tune";
        return {};
    }
    constexpr int kBlock = 1024;
    std::vector<qint16> samples;
    // Ten minutes at most, whatever the file says.
    const std::size_t limit = std::size_t(sampleRate) * 2 * 600;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
           samples.size() < limit) {
        const std::size_t at = samples.size();
        samples.resize(at + kBlock * 2);
        fluid_synth_write_s16(synth.get(), kBlock, samples.data() + at, 0, 2, samples.data() + at,
                              1, 2);
    }
    if (samples.empty())
        return {};
    return wavImage(samples, sampleRate);
}

#else

QByteArray RenderMidiToWav(const QByteArray&, const QString&, int) {
    qCInfo(lcAudio) << "built without a MIDI synthesiser: the tune is silent";
    return {};
}

#endif

} // namespace varko
