/*
 * Owns network audio streams behind numeric handles, each mapping to a QMediaPlayer wired to its
 * own QAudioOutput. Until init finds an output device, createFromUrl returns 0. Every other call
 * looks the handle up and does nothing, or returns false or 0, for an unknown handle, so 0 and
 * released handles are harmless.
 */
#include "audiostream.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace varko {

struct AudioStreams::Stream {
    std::unique_ptr<QAudioOutput> output;
    std::unique_ptr<QMediaPlayer> player;
};

AudioStreams::AudioStreams(QObject* parent) : QObject(parent) {}
AudioStreams::~AudioStreams() {
    free();
}

bool AudioStreams::init() {
    m_hasOutput = !QMediaDevices::audioOutputs().isEmpty();
    return m_hasOutput;
}

// The replaced stream is released even when the new address is rejected, which leaves the caller
// with no stream and handle 0.
AudioStreams::Handle AudioStreams::createFromUrl(const QString& url, Handle replacing) {
    release(replacing);
    const QUrl address(url);
    if (!m_hasOutput || !address.isValid() || address.isRelative())
        return 0;
    auto stream = std::make_unique<Stream>();
    stream->output = std::make_unique<QAudioOutput>();
    stream->player = std::make_unique<QMediaPlayer>();
    stream->player->setAudioOutput(stream->output.get());
    stream->player->setSource(address);
    // Handles count up from 1, so 0 never names a stream.
    const Handle handle = m_next++;
    m_streams.emplace(handle, std::move(stream));
    return handle;
}

AudioStreams::Stream* AudioStreams::find(Handle stream) const {
    const auto it = m_streams.find(stream);
    return it == m_streams.end() ? nullptr : it->second.get();
}

void AudioStreams::setVolume(Handle stream, int volumePercent) {
    // The percentage is clamped to 0..100 and then scaled, so 150 gives full volume 1.0 and -5
    // gives 0.
    if (Stream* s = find(stream))
        s->output->setVolume(static_cast<float>(qBound(0, volumePercent, 100)) / 100.0f);
}

void AudioStreams::play(Handle stream) {
    if (Stream* s = find(stream))
        s->player->play();
}

void AudioStreams::stop(Handle stream) {
    // Pausing keeps the position, so that play continues where it stopped.
    if (Stream* s = find(stream))
        s->player->pause();
}

void AudioStreams::release(Handle stream) {
    const auto it = m_streams.find(stream);
    if (it == m_streams.end())
        return;
    // Let go once control is back in the event loop: a player may be the one that signalled.
    it->second->player->stop();
    // Both objects leave their unique_ptrs before the erase, so destroying the Stream deletes
    // neither of them directly.
    it->second->player.release()->deleteLater();
    it->second->output.release()->deleteLater();
    m_streams.erase(it);
}

bool AudioStreams::playing(Handle stream) const {
    const Stream* s = find(stream);
    return s && s->player->playbackState() == QMediaPlayer::PlayingState;
}

bool AudioStreams::ended(Handle stream) const {
    const Stream* s = find(stream);
    return s && s->player->mediaStatus() == QMediaPlayer::EndOfMedia;
}

qint64 AudioStreams::position(Handle stream) const {
    const Stream* s = find(stream);
    return s ? s->player->position() : 0;
}

qint64 AudioStreams::length(Handle stream) const {
    const Stream* s = find(stream);
    return s ? s->player->duration() : 0;
}

void AudioStreams::free() {
    // Unlike release, this stops the players and destroys them at once rather than deferring the
    // deletion.
    for (auto& [handle, stream] : m_streams)
        stream->player->stop();
    m_streams.clear();
}

} // namespace varko
