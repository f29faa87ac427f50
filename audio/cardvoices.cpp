/*
 * Speaks a card's name by loading a 16-bit PCM WAV from the voice library into memory and playing
 * it through a QAudioSink. SpeakCard stops any voice already playing and keeps the samples in
 * m_samples behind m_buffer so that they outlive the call. It then replaces the sink, and speaking
 * reports whether that sink is still active.
 */
#include "cardvoices.h"

#include "audiologging.h"
#include "languages.h"
#include "picturenames.h"
#include "resourcelibrary.h"
#include "wavinfo.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>

namespace varko {

CardVoices::CardVoices(QString programFolder) : m_folder(std::move(programFolder)) {}

CardVoices::~CardVoices() {
    if (m_sink)
        m_sink->stop();
}

QString CardVoices::voiceName(CardCode card, int languageIndex) {
    const QString picture = FaceBaseName(card);
    if (picture.isEmpty())
        return {};
    return picture + QStringLiteral("Voice") + LanguageCode(languageIndex);
}

bool CardVoices::audible() {
    // The device check runs only once, and its answer is kept for the object's lifetime.
    if (!m_audible)
        m_audible = !QMediaDevices::audioOutputs().isEmpty();
    return *m_audible;
}

bool CardVoices::speaking() const {
    return m_sink && m_sink->state() == QAudio::ActiveState;
}

bool CardVoices::SpeakCard(CardCode card, int languageIndex) {
    const QString name = voiceName(card, languageIndex);
    if (name.isEmpty())
        return false;
    QByteArray image;
    {
        // The library is open only for the load.
        const std::unique_ptr<ResourceLibrary> library = OpenLibrary(kVoiceLibrary, m_folder);
        if (!library)
            return false;
        QFile file(library->path(name));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        image = file.readAll();
    }
    const WavInfo wav = ParseWav(image);
    if (!wav.valid() || wav.bitsPerSample != 16) {
        qCWarning(lcAudio) << "not a 16-bit PCM voice:" << name;
        return false;
    }
    if (m_sink)
        m_sink->stop();
    // Without an output device the voice still counts as spoken and gives true, even though
    // nothing plays.
    if (!audible())
        return true;
    QAudioFormat format;
    format.setSampleRate(wav.sampleRate);
    format.setChannelCount(wav.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    // Only the data chunk that ParseWav located is kept, without the header, and m_samples must
    // stay alive for as long as m_buffer reads from it.
    m_samples = image.mid(wav.dataOffset, wav.dataBytes);
    m_buffer = std::make_unique<QBuffer>(&m_samples);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink->start(m_buffer.get());
    return true;
}

} // namespace varko
