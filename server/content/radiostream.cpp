#include "radiostream.h"

#include "content.h"
#include "contentlogging.h"
#include "contentpaths.h"
#include "mp3frame.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cctype>
#include <cstring>

namespace varko {

// A track file read once and shared by every listener of every station that plays it.
struct Mp3Track {
    QByteArray bytes;
    std::vector<Mp3Frame> frames;
};

namespace {

// Tracks larger than this are not loaded: a station is a loop of songs, not an archive.
constexpr qint64 kMaxTrackBytes = 64 * 1024 * 1024;
constexpr int kTickMs = 100;
// After a pass over the station finds no playable frame, disk is tried again this much later.
constexpr qint64 kRetryUs = 5'000'000;

struct CachedTrack {
    QDateTime modified;
    qint64 size = 0;
    std::weak_ptr<const Mp3Track> track;
};

std::shared_ptr<const Mp3Track> loadTrack(const QString& path) {
    static QMutex mutex;
    static QHash<QString, CachedTrack> cache;

    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxTrackBytes)
        return nullptr;
    QMutexLocker lock(&mutex);
    CachedTrack& cached = cache[path];
    if (auto track = cached.track.lock();
        track && cached.modified == info.lastModified() && cached.size == info.size())
        return track;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcContent) << "cannot read the track" << path;
        return nullptr;
    }
    auto track = std::make_shared<Mp3Track>();
    track->bytes = file.read(kMaxTrackBytes);
    track->frames = Mp3Frames(track->bytes);
    if (track->frames.empty())
        qCWarning(lcContent) << "no MP3 frames in" << path;
    cached = {info.lastModified(), info.size(), track};
    return track;
}

} // namespace

RadioStream::RadioStream(QStringList trackFiles, QObject* parent, Clock clock)
    : QIODevice(parent), m_trackFiles(std::move(trackFiles)), m_clock(std::move(clock)) {
    if (!m_clock) {
        m_elapsed.start();
        m_clock = [this] { return m_elapsed.nsecsElapsed() / 1000; };
    }
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        const qint64 before = m_framesReleased;
        releaseDueFrames();
        if (m_framesReleased > before)
            emit readyRead();
    });
    // Unbuffered: what a reader has not taken stays here, where old frames can be dropped.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_tick.start();
    releaseDueFrames();
}

RadioStream::~RadioStream() = default;

qint64 RadioStream::bytesAvailable() const {
    return m_pendingBytes - m_readInFront + QIODevice::bytesAvailable();
}

void RadioStream::tuneIn(qint64 stationUs) {
    std::vector<std::shared_ptr<const Mp3Track>> tracks;
    qint64 loopUs = 0;
    for (const QString& path : m_trackFiles) {
        tracks.push_back(loadTrack(path));
        if (tracks.back())
            for (const Mp3Frame& frame : tracks.back()->frames)
                loopUs += frame.durationUs;
    }
    if (loopUs == 0 || stationUs < 0)
        return;
    qint64 at = stationUs % loopUs;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        if (!tracks[t])
            continue;
        const std::vector<Mp3Frame>& frames = tracks[t]->frames;
        for (std::size_t f = 0; f < frames.size(); at -= frames[f++].durationUs) {
            if (at >= frames[f].durationUs)
                continue;
            m_trackIndex = int(t);
            m_track = tracks[t];
            m_frameIndex = f;
            m_pending.clear();
            m_pendingBytes = 0;
            m_pendingUs = 0;
            m_readInFront = 0;
            m_releasedUs = m_clock();
            releaseDueFrames();
            return;
        }
    }
}

bool RadioStream::hasSound() {
    return !m_pending.empty() || (m_track && m_frameIndex < m_track->frames.size());
}

qint64 RadioStream::readData(char* data, qint64 maxSize) {
    releaseDueFrames();
    qint64 copied = 0;
    while (copied < maxSize && !m_pending.empty()) {
        const PendingFrame& front = m_pending.front();
        const qint64 n = std::min(maxSize - copied, qint64(front.length - m_readInFront));
        std::memcpy(data + copied, front.track->bytes.constData() + front.offset + m_readInFront,
                    std::size_t(n));
        copied += n;
        m_readInFront += n;
        if (m_readInFront == front.length) {
            m_pendingBytes -= front.length;
            m_pendingUs -= front.durationUs;
            m_readInFront = 0;
            m_pending.pop_front();
        }
    }
    return copied;
}

void RadioStream::releaseDueFrames() {
    const qint64 nowUs = m_clock();
    while (m_releasedUs < nowUs + kLeadUs) {
        if (nowUs < m_retryAtUs || !appendNextFrame()) {
            // Nothing to play: the silence passes with the clock instead of piling up.
            m_releasedUs = nowUs + kLeadUs;
            break;
        }
    }
    dropBacklog();
}

bool RadioStream::appendNextFrame() {
    // At most one pass over the station's tracks looking for the next frame.
    for (int tried = 0; tried <= m_trackFiles.size(); ++tried) {
        if (m_track && m_frameIndex < m_track->frames.size()) {
            const Mp3Frame& frame = m_track->frames[m_frameIndex++];
            m_pending.push_back({m_track, frame.offset, frame.length, frame.durationUs});
            m_pendingBytes += frame.length;
            m_pendingUs += frame.durationUs;
            ++m_framesReleased;
            m_releasedUs += frame.durationUs;
            return true;
        }
        if (m_trackFiles.isEmpty())
            break;
        m_trackIndex = (m_trackIndex + 1) % m_trackFiles.size();
        m_track = loadTrack(m_trackFiles[m_trackIndex]);
        m_frameIndex = 0;
    }
    m_retryAtUs = m_clock() + kRetryUs;
    return false;
}

void RadioStream::dropBacklog() {
    // A half-read front frame stays, so the reader never gets a broken frame.
    while (m_pendingUs > kBacklogUs + kLeadUs && m_pending.size() > 1) {
        const auto dropped = m_pending.begin() + (m_readInFront > 0 ? 1 : 0);
        m_pendingBytes -= dropped->length;
        m_pendingUs -= dropped->durationUs;
        m_pending.erase(dropped);
    }
}

QIODevice* OpenRadioStream(const QString& dataDir, const QByteArray& key, QObject* parent) {
    if (key.size() != 7)
        return nullptr;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return nullptr;
    QFile station(dataDir + QStringLiteral("/radio/") + QString::fromLatin1(key) +
                  QStringLiteral(".txt"));
    if (!station.open(QIODevice::ReadOnly | QIODevice::Text))
        return nullptr;
    QStringList tracks;
    // A station file is a short list of names; more than this is not a station file.
    for (int lines = 0; lines < 10000 && !station.atEnd(); ++lines) {
        const QString name = QString::fromUtf8(station.readLine(4096)).trimmed();
        if (name.isEmpty() || name.startsWith(u'#'))
            continue;
        if (!IsPlainFileName(name)) {
            qCWarning(lcContent) << "station" << key << "names no music file:" << name;
            continue;
        }
        tracks << dataDir + QStringLiteral("/music/") + name;
    }
    auto stream = std::make_unique<RadioStream>(tracks, parent);
    // Every listener of a station, on every server sharing the data, hears the same moment.
    stream->tuneIn(QDateTime::currentMSecsSinceEpoch() * 1000);
    if (!stream->hasSound()) {
        qCWarning(lcContent) << "station" << key << "has nothing to play";
        return nullptr;
    }
    return stream.release();
}

} // namespace varko
