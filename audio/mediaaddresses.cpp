/*
 * Takes the radio station list, the music playlist and the playlist's folder from the service
 * directory document. When the document gives no usable web address, it falls back to fixed paths
 * on the directory's own server.
 */
#include "mediaaddresses.h"

#include "servicedirectory.h"

namespace varko {

namespace {

QUrl webAddress(const QByteArray& document, const char* key) {
    const QUrl url(QString::fromUtf8(DirectoryValue(document, key)));
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    // Any scheme other than http or https, or an address without a host, gives an empty URL, and
    // that triggers the fallback.
    return web && !url.host().isEmpty() ? url : QUrl();
}

QUrl withPath(const QUrl& server, const QString& path) {
    QUrl url = server;
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace

MediaAddresses MediaAddressesFor(const QUrl& directory, const QByteArray& document) {
    MediaAddresses addresses;
    addresses.stationList = webAddress(document, kDirRadioList);
    if (addresses.stationList.isEmpty())
        addresses.stationList =
            withPath(directory, QStringLiteral("/downloads/progr/cards/QelRadio.rad"));
    addresses.playlist = webAddress(document, kDirMusicList);
    if (addresses.playlist.isEmpty())
        addresses.playlist = withPath(directory, QStringLiteral("/music/list"));
    // The music folder is the playlist's parent, so "/music/list" resolves to "/music/".
    addresses.musicFolder = addresses.playlist.resolved(QUrl(QStringLiteral("./"))).toString();
    return addresses;
}

} // namespace varko
