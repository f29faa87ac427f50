#pragma once
// What the server's default data offers: the club's sister games for the list of other games,
// and the radio stations with the tracks each one loops over.

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace varko::contentgen {

enum class Motif { Lantern, Anchor, Crown, Owl, Paddle };

struct SisterGame {
    QString page; // file stem of its banner and page under games/
    QString name;
    QString summary; // one sentence for its page
    QColor colour;
    Motif motif;
};

struct Station {
    QString countryCode; // as in the radio's country table
    QString key;         // seven letters or digits
    QString name;
    QString country;
    QStringList titles; // tune titles in playing order
};

const std::vector<SisterGame>& SisterGames();
const std::vector<Station>& Stations();

} // namespace varko::contentgen
