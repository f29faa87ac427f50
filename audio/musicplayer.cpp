/*
 * Runs the menu's online music player over the shared AudioStreams. A playlist page is fetched or
 * passed in and parsed into tracks, and only a list of at least five tracks is kept. A random
 * track is then prepared paused, and a one-second timer watches for its end. playPause, next and
 * volumeClick act on the one stream handle, and each change emits changed().
 */
#include "musicplayer.h"

#include "audiologging.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace varko {

namespace {
constexpr int kListTimeoutMs = 10000;
constexpr int kWatchMs = 1000;
// A listing is a few kilobytes; a page far larger is not one.
constexpr qint64 kListLimit = 1024 * 1024;
} // namespace

MusicPlayer::MusicPlayer(AudioStreams& streams, QObject* parent, quint32 seed)
    : QObject(parent), m_streams(streams), m_random(seed), m_watch(new QTimer(this)) {
    m_watch->setInterval(kWatchMs);
    connect(m_watch, &QTimer::timeout, this, &MusicPlayer::watch);
}

MusicPlayer::~MusicPlayer() {
    m_streams.release(m_stream);
}

void MusicPlayer::readPlaylist(const QUrl& listing, const QString& musicFolder) {
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(listing);
    request.setTransferTimeout(kListTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    // The lambda schedules the reply's deletion. Anything but a clean 200 answer reports
    // listed(false) and leaves the tracks as they were.
    connect(reply, &QNetworkReply::finished, this, [this, reply, musicFolder] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // At most one MiB is read; a longer page is cut short rather than refused.
        const QByteArray page = reply->read(kListLimit);
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            qCDebug(lcAudio) << "no playlist:" << reply->errorString();
            emit listed(false);
            return;
        }
        takePlaylist(page, musicFolder);
    });
}

void MusicPlayer::takePlaylist(const QByteArray& page, const QString& musicFolder) {
    m_tracks = ParsePlaylist(page, musicFolder);
    if (offered()) {
        prepare(false);
        m_watch->start();
    } else {
        // A list too short to offer is dropped whole, so tracks() stays empty.
        m_tracks.clear();
    }
    emit listed(offered());
}

const MusicTrack* MusicPlayer::current() const {
    return m_track >= 0 && m_track < m_tracks.size() ? &m_tracks[m_track] : nullptr;
}

QString MusicPlayer::hint() const {
    const MusicTrack* track = current();
    return track ? track->displayName + QStringLiteral("  :  ") + track->title : QString();
}

void MusicPlayer::prepare(bool start) {
    // Any track of the list, possibly the same one again.
    m_track = int(m_random.bounded(quint32(m_tracks.size())));
    m_stream = m_streams.createFromUrl(m_tracks[m_track].address, m_stream);
    m_streams.setVolume(m_stream, m_volume);
    m_playing = start;
    if (start)
        m_streams.play(m_stream);
    emit changed();
}

void MusicPlayer::playPause() {
    if (!offered())
        return;
    m_playing = !m_playing;
    if (m_playing)
        m_streams.play(m_stream);
    else
        m_streams.stop(m_stream);
    emit changed();
}

void MusicPlayer::next() {
    if (!offered())
        return;
    m_streams.stop(m_stream);
    prepare(true);
}

void MusicPlayer::volumeClick(int x) {
    m_volume = MusicVolumeAfterClick(m_volume, x);
    m_streams.setVolume(m_stream, m_volume);
    emit changed();
}

void MusicPlayer::watch() {
    if (!m_playing || !m_stream)
        return;
    const qint64 length = m_streams.length(m_stream);
    const qint64 position = m_streams.position(m_stream);
    // A length of 0 or less is taken as unknown, and then only the stream's own end counts.
    if (m_streams.ended(m_stream) || (length > 0 && position >= length))
        next();
}

} // namespace varko
