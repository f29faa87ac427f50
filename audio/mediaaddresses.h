#pragma once
// Where the radio's station list and the music player's playlist come from: the club server
// that serves the service directory, unless the directory names other addresses.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace varko {

struct MediaAddresses {
    QUrl stationList;    // "QelRadio.rad" in the server's download folder
    QUrl playlist;       // the music folder's listing
    QString musicFolder; // the listing's names are found here
};

// The directory server's own addresses, replaced by the directory's "RadioList" and "MusicList"
// entries when they are http or https addresses.
MediaAddresses MediaAddressesFor(const QUrl& directory, const QByteArray& document = {});

} // namespace varko
