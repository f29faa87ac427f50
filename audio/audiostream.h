#pragma once
// The audio output for network streams (radio and the online music player): each user keeps one
// stream and replaces it by the next, so at most two play at once; streams are played, stopped,
// resumed, with a volume applied at once, a position and a length. An address that cannot be
// opened gives silence, never a message.

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace varko {

class AudioStreams : public QObject {
    Q_OBJECT
  public:
    using Handle = quint32; // 0 means no stream

    explicit AudioStreams(QObject* parent = nullptr);
    ~AudioStreams() override;

    // Opens the output; false (and silence) when the system has no audio output device.
    bool init();
    bool hasOutput() const { return m_hasOutput; }
    // A stream for the address, not started yet; 0 without an output device or for an address
    // that is not one. The stream `replacing` (the caller's previous one) is let go first.
    Handle createFromUrl(const QString& url, Handle replacing = 0);
    void release(Handle stream);
    int count() const { return int(m_streams.size()); }
    bool playing(Handle stream) const;
    // A finite stream has played to its end.
    bool ended(Handle stream) const;
    void setVolume(Handle stream, int volumePercent);
    void play(Handle stream);
    void stop(Handle stream);
    // Bytes are not known for a network stream; positions and lengths are in milliseconds,
    // which serves the same purpose (finding the end of a track). Length 0: an endless stream.
    qint64 position(Handle stream) const;
    qint64 length(Handle stream) const;
    void free();

  private:
    struct Stream;
    Stream* find(Handle stream) const;

    std::map<Handle, std::unique_ptr<Stream>> m_streams;
    Handle m_next = 1;
    bool m_hasOutput = false;
};

} // namespace varko
