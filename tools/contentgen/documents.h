#pragma once
// The text documents of the server's default data: the news page, the list of the other games
// with a page per game, the radio station list and each station's track list. Addresses of the
// server itself are written as the placeholder the server fills in when it serves them.

#include "catalogue.h"
#include "tunes.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace varko::contentgen {

QByteArray NewsPage();
QByteArray GameListDocument(const std::vector<SisterGame>& games);
QByteArray GamePage(const SisterGame& game);
// The station list in code page 1251, one line per station.
QByteArray StationList(const std::vector<Station>& stations);
// A station's tracks as music file names, one a line; empty when a title names no tune.
QByteArray StationTracks(const Station& station, const std::vector<Tune>& tunes);

} // namespace varko::contentgen
