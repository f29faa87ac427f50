/*
 * Turns a music folder's listing into tracks and maps clicks on the volume button to volume steps.
 */
#include "musicplaylist.h"

#include <QStringDecoder>

namespace varko {

namespace {

// Rejects empty names, "." and "..", control characters, both slashes, and "?", "#" and "%", which
// would leave the folder or change the address.
bool plainFileName(const QString& name) {
    if (name.isEmpty() || name == u'.' || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == u'/' || c == u'\\' || c == u'?' ||
            c == u'#' || c == u'%')
            return false;
    return true;
}

} // namespace

QList<MusicTrack> ParsePlaylist(const QByteArray& page, const QString& musicFolder) {
    QList<MusicTrack> tracks;
    QString folder = musicFolder;
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    // A listing is UTF-8 text; bytes that are not (an error page in another code, junk) list
    // nothing, so they never replace the music.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(page);
    if (utf8.hasError() || text.contains(QChar(0)))
        return tracks;
    for (const QString& raw : text.split(u'\n')) {
        QString line = raw;
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A line with leading or trailing blanks is refused rather than trimmed, so the address is
        // the line exactly.
        if (!plainFileName(line.trimmed()) || line.trimmed() != line ||
            !line.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive))
            continue;
        MusicTrack track;
        // Only the first tilde splits: "Some_Band~Good_Song.mp3" gives display name "Some Band"
        // and title "Good Song". A line without a tilde has an empty display name.
        const qsizetype tilde = line.indexOf(u'~');
        QString title = tilde < 0 ? line : line.mid(tilde + 1);
        if (const qsizetype mp3 = title.lastIndexOf(QLatin1String(".mp3"), -1, Qt::CaseInsensitive);
            mp3 >= 0)
            title.truncate(mp3);
        track.displayName = (tilde < 0 ? QString() : line.left(tilde)).replace(u'_', u' ');
        track.title = title.replace(u'_', u' ');
        track.address = folder + line;
        tracks.append(track);
    }
    return tracks;
}

int MusicVolumeAfterClick(int volume, int x) {
    // An x from 26 to 34 leaves the volume as it is; 98 with x 40 gives 100.
    if (x > 34)
        return qMin(volume + 5, 100);
    if (x <= 25)
        return qMax(volume - 5, 0);
    return volume;
}

} // namespace varko
