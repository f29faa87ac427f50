/*
 * Builds the text documents the server offers: a news page, a game list in a keyed line format,
 * one HTML page per sister game, the station list and each station's track list. Links that must
 * be absolute begin with kBase, and all the HTML pages share one template.
 */
#include "documents.h"

#include "content.h"
#include "cp1251.h"

#include <algorithm>

namespace varko::contentgen {

namespace {

const QString kBase = QString::fromLatin1(kPublicUrlPlaceholder);

// The title is escaped here, but the body goes in as given, so callers escape their own text
// before building the body.
QString page(const QString& title, const QString& body) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%1</title>\n<style>\n"
                          "body { font-family: sans-serif; max-width: 44em; margin: 2em auto; "
                          "background: #f6eedb; color: #2a1a08; }\n"
                          "h1 { color: #8a1a1a; }\n"
                          "</style>\n</head>\n<body>\n%2</body>\n</html>\n")
        .arg(title.toHtmlEscaped(), body);
}

} // namespace

QByteArray NewsPage() {
    // The program compares the five digits after the marker with the last number it showed.
    const QString body =
        QStringLiteral("<!-- QelNews00001: raise this number with every new item, and the "
                       "players' programs show the news sign again. -->\n"
                       "<h1>Varko club news</h1>\n"
                       "<h2>The club server is open</h2>\n"
                       "<p>Accounts, ratings, the world top ten, statistics, the chat and the "
                       "tournament tables all run on this server. Sign in from the account "
                       "icon of the menu screen.</p>\n"
                       "<h2>Music and radio</h2>\n"
                       "<p>The music player of the menu screen plays the club's own tunes, and "
                       "the radio window lists the club's stations.</p>\n"
                       "<h2>Tournament tables</h2>\n"
                       "<p>Ten tables wait for players. The server keeps the score of every "
                       "tournament game itself.</p>\n");
    return page(QStringLiteral("Varko club news"), body).toUtf8();
}

QByteArray GameListDocument(const std::vector<SisterGame>& games) {
    // The width 3 is a minimum: five games give SecAdv0000=005##, and a count above 999 would
    // print four digits.
    QString doc = QStringLiteral("SecAdv0000=%1##\n").arg(games.size(), 3, 10, QLatin1Char('0'));
    for (std::size_t k = 0; k < games.size(); ++k) {
        const QString n = QStringLiteral("%1").arg(k + 1, 3, 10, QLatin1Char('0'));
        const SisterGame& g = games[k];
        // For the first game n is 001, and its three lines are SecAdv001I, SecAdv001N and
        // SecAdv001L, holding the banner address, the name and the page address.
        doc += QStringLiteral("SecAdv%1I=%2/games/%3.png##\n").arg(n, kBase, g.page);
        doc += QStringLiteral("SecAdv%1N=%2##\n").arg(n, g.name);
        doc += QStringLiteral("SecAdv%1L=%2/games/%3.html##\n").arg(n, kBase, g.page);
    }
    return doc.toUtf8();
}

QByteArray GamePage(const SisterGame& game) {
    // The image source is relative, so the page finds its banner beside it under games/. The name
    // and summary are escaped, but the page stem is not.
    const QString body =
        QStringLiteral("<h1>%1</h1>\n<p><img src=\"%2.png\" alt=\"\"></p>\n"
                       "<p>%3</p>\n<p>One of the games of the Varko club.</p>\n")
            .arg(game.name.toHtmlEscaped(), game.page, game.summary.toHtmlEscaped());
    return page(game.name, body).toUtf8();
}

QByteArray StationList(const std::vector<Station>& stations) {
    QString list = QStringLiteral(
        "# The club's radio stations: code#key#name#country#address#logo\n"
        "# The server streams each station at /radio/<key>; it fills in its own address.\n");
    // The key fills both %2 slots, so VRKBLUE yields USA#VRKBLUE#Blue Talon
    // Radio#USA#<base>/radio/VRKBLUE#RRADIO_LOGO_VRKBLUE.
    for (const Station& s : stations)
        list += QStringLiteral("%1#%2#%3#%4#%5/radio/%2#RRADIO_LOGO_%2\n")
                    .arg(s.countryCode, s.key, s.name, s.country, kBase);
    return ToCp1251(list);
}

QByteArray StationTracks(const Station& station, const std::vector<Tune>& tunes) {
    // The header line carries the station name in UTF-8, unlike the station list, which goes
    // through ToCp1251.
    QByteArray lines = "# " + station.name.toUtf8() + "\n";
    for (const QString& title : station.titles) {
        const auto tune = std::find_if(tunes.begin(), tunes.end(), [&](const Tune& t) {
            return QString::fromStdString(t.title) == title;
        });
        // A single title with no matching tune discards the lines gathered so far and returns an
        // empty array.
        if (tune == tunes.end())
            return {};
        lines += QByteArray::fromStdString(tune->fileName()) + '\n';
    }
    return lines;
}

} // namespace varko::contentgen
