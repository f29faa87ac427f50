#pragma once
// The online music player's playlist: the music folder's listing, one file name a line of the
// form display-name "~" title ".mp3", and the player's volume button.

#include <QByteArray>
#include <QList>
#include <QString>

namespace varko {

struct MusicTrack {
    QString displayName; // underscores shown as blanks
    QString title;       // the same, without ".mp3"
    QString address;     // the music folder + the line as it stands
};

// The tracks of a listing (UTF-8). Blank lines and lines that are not a plain ".mp3" file name (a
// path, a query, control characters) are left out: the address must stay inside the music
// folder. A page that is not UTF-8 text lists no track.
QList<MusicTrack> ParsePlaylist(const QByteArray& page, const QString& musicFolder);

// The player is offered only for more than four tracks.
inline constexpr int kFewestOfferedTracks = 5;

// A click at x on the volume button: right part (x > 34) five up to 100, left part (x <= 25)
// five down to 0, the middle nothing.
int MusicVolumeAfterClick(int volume, int x);

} // namespace varko
