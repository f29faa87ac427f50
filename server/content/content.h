#pragma once
// What the server hands out as files: the news page, the list of the other games with their
// banners, the music and its playlist, the downloadable libraries with the station list, account
// photos, and the radio stations' streams. Everything lives in one data folder:
//
//   news.html                  the news page ("QelNews" and the number of the newest item)
//   games/list.txt             the list document of the other games; games/<file> its pictures
//                              and pages
//   music/<name>~<title>.mp3   the tracks; the playlist is the folder's listing
//   radio/<key>.txt            a station's tracks, one music file name a line, '#' comments
//   downloads/<file>           the libraries and "QelRadio.rad"
//   avatars/<nick>.jpg         account photos
//
// The text documents may name the server's own address as {PUBLIC_URL}; it is replaced by the
// public address when served, so the same files stay right when the address changes.

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;
class QObject;

namespace varko {

struct ContentReply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
};

inline constexpr char kPublicUrlPlaceholder[] = "{PUBLIC_URL}";

// Copies every file of defaultsDir that dataDir lacks into it (each through a temporary file
// that is renamed), creating folders as needed; files already there are never replaced, so an
// operator's edits stay. False with a reason when the defaults are missing or a copy fails.
bool EnsureDataFolder(const QString& dataDir, const QString& defaultsDir, QString* error);

// The reply to a GET of urlPath (the request's path, percent-decoded, without query): nullopt
// when the path is not one of the content paths, 404 when it is but names nothing servable
// (including every attempt to leave the folder). publicUrl is the server's address as clients
// reach it, e.g. "http://club.example:8470".
std::optional<ContentReply> ServeContent(const QString& dataDir, const QString& urlPath,
                                         const QString& publicUrl);

// The endless stream of the station with the given key (seven letters or digits), served as
// "audio/mpeg"; nullptr when the station is unknown or none of its tracks can be played. The
// device is open, sequential, never at its end, and announces new frames with readyRead().
QIODevice* OpenRadioStream(const QString& dataDir, const QByteArray& key, QObject* parent);

} // namespace varko
