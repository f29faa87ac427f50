#pragma once
// The online music player of the menu screen: the club server's playlist read once at start-up,
// a random track prepared at volume 50, play/pause, next, the volume button, and a watch that
// starts another random track when one has played to its end. It holds no widget.

#include "audiostream.h"
#include "musicplaylist.h"

#include <QObject>
#include <QRandomGenerator>
#include <QUrl>

class QNetworkAccessManager;
class QTimer;

namespace varko {

class MusicPlayer : public QObject {
    Q_OBJECT
  public:
    explicit MusicPlayer(AudioStreams& streams, QObject* parent = nullptr,
                         quint32 seed = QRandomGenerator::global()->generate());
    ~MusicPlayer() override;

    // Fetches the listing in the background; the music folder is where its names are found.
    // listed() follows, also when the page cannot be read (then the player is not offered).
    void readPlaylist(const QUrl& listing, const QString& musicFolder);
    // The same for a listing already at hand.
    void takePlaylist(const QByteArray& page, const QString& musicFolder);

    bool offered() const { return m_tracks.size() >= kFewestOfferedTracks; }
    const QList<MusicTrack>& tracks() const { return m_tracks; }
    int trackIndex() const { return m_track; }
    const MusicTrack* current() const;
    bool playing() const { return m_playing; }
    int volume() const { return m_volume; }
    AudioStreams::Handle stream() const { return m_stream; }
    // "display-name  :  title", the play button's hint.
    QString hint() const;

    void playPause();
    void next();
    // A click at x on the volume button.
    void volumeClick(int x);
    // The end-of-track watch (runs once a second while the player is offered).
    void watch();

  signals:
    void listed(bool offered);
    // The track, playing or the volume changed.
    void changed();

  private:
    void prepare(bool start);

    AudioStreams& m_streams;
    QRandomGenerator m_random;
    QNetworkAccessManager* m_network = nullptr;
    QTimer* m_watch;
    QList<MusicTrack> m_tracks;
    int m_track = -1;
    int m_volume = 50;
    bool m_playing = false;
    AudioStreams::Handle m_stream = 0;
};

} // namespace varko
