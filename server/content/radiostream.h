#pragma once
// One listener's radio station: an endless MP3 stream that loops over the station's tracks and
// hands out whole frames only as fast as they play, so a player that joins sees a frame
// boundary first and its buffer neither starves nor swells.

#include <QElapsedTimer>
#include <QIODevice>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace varko {

struct Mp3Track;

class RadioStream : public QIODevice {
    Q_OBJECT
  public:
    // Sound played ahead of the clock at the start, so a player can fill its buffer at once.
    static constexpr qint64 kLeadUs = 2'000'000;
    // Sound kept for a reader that does not keep up; older frames are dropped, as a live
    // station would.
    static constexpr qint64 kBacklogUs = 10'000'000;

    // Microseconds since the stream started; the default is the steady clock.
    using Clock = std::function<qint64()>;

    // trackFiles: the station's MP3 files in playing order; opened read-only.
    explicit RadioStream(QStringList trackFiles, QObject* parent = nullptr, Clock clock = {});
    ~RadioStream() override;

    bool isSequential() const override { return true; }
    // The stream never ends while it is open, even in the moment when no frame is due.
    bool atEnd() const override { return !isOpen(); }
    qint64 bytesAvailable() const override;

    // Moves to the frame that plays at the given time of the station's loop, counted from the
    // loop's first start at time 0 (a time of day, say), and hands out the lead from there.
    void tuneIn(qint64 stationUs);

    // True when at least one track holds a playable frame.
    bool hasSound();

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    void releaseDueFrames();
    bool appendNextFrame();
    void dropBacklog();

    QStringList m_trackFiles;
    int m_trackIndex = -1;
    std::shared_ptr<const Mp3Track> m_track;
    std::size_t m_frameIndex = 0;

    QElapsedTimer m_elapsed;
    Clock m_clock;
    QTimer m_tick;
    qint64 m_releasedUs = 0;
    qint64 m_framesReleased = 0;
    qint64 m_retryAtUs = 0;

    // Released frames not yet read, each kept as a place in its track, whose bytes it holds.
    struct PendingFrame {
        std::shared_ptr<const Mp3Track> track;
        qsizetype offset;
        qsizetype length;
        qint64 durationUs;
    };
    std::deque<PendingFrame> m_pending;
    qsizetype m_pendingBytes = 0;
    qint64 m_pendingUs = 0;
    qsizetype m_readInFront = 0; // bytes of the front frame already read
};

} // namespace varko
