/*
 * Holds the fixed table of countries and turns station-list text into StationLine records.
 * ParseStationList decodes each LF-separated line from code page 1251 and keeps the lines
 * ParseStationLine accepts. StationsOfCountry then keeps the lines whose three-character code
 * matches, and that code comes from the RadioCountries entry at the index stored as the country
 * filter.
 */
#include "radiostations.h"

#include "cp1251.h"

#include <array>

namespace varko {

// The table is built once, on first call; because the array is sized by kRadioCountryCount, an
// extra entry fails to compile. An entry's position is the country filter saved in the settings
// file, so reordering entries changes what saved files mean, and entry 0 is the one a default
// filter of 0 picks.
std::span<const RadioCountry> RadioCountries() {
    static const std::array<RadioCountry, kRadioCountryCount> countries{{
        {QStringLiteral("Russian Federation"), QStringLiteral("RUS"), 1, 1},
        {QStringLiteral("Ukraine"), QStringLiteral("UA0"), 1, 46},
        {QStringLiteral("Belarus"), QStringLiteral("BEL"), 1, 5},
        {QStringLiteral("Moldova"), QStringLiteral("MOL"), 1, 32},
        {QStringLiteral("Estonia"), QStringLiteral("EST"), 1, 12},
        {QStringLiteral("Latvia"), QStringLiteral("LAT"), 1, 26},
        {QStringLiteral("Lithuania"), QStringLiteral("LIT"), 1, 28},
        {QStringLiteral("Armenia"), QStringLiteral("ARM"), 2, 2},
        {QStringLiteral("Georgia"), QStringLiteral("GEO"), 2, 13},
        {QStringLiteral("Azerbaijan"), QStringLiteral("AZE"), 2, 3},
        {QStringLiteral("Kazakhstan"), QStringLiteral("KZ0"), 2, 22},
        {QStringLiteral("Uzbekistan"), QStringLiteral("UZ0"), 2, 49},
        {QStringLiteral("USA"), QStringLiteral("USA"), 3, 34},
        {QStringLiteral("Canada"), QStringLiteral("CAN"), 3, 9},
        {QStringLiteral("United Kingdom"), QStringLiteral("UK0"), 1, 48},
        {QStringLiteral("Australia"), QStringLiteral("AUS"), 5, 2},
        {QStringLiteral("Deutschland"), QStringLiteral("DE0"), 1, 16},
        {QStringLiteral("France"), QStringLiteral("FRA"), 1, 15},
        {QStringLiteral("Italy"), QStringLiteral("ITA"), 1, 24},
        {QStringLiteral("Netherlands"), QStringLiteral("NED"), 1, 34},
        {QStringLiteral("Sweden"), QStringLiteral("SWE"), 1, 44},
        {QStringLiteral("Czech Republic"), QStringLiteral("CZ0"), 1, 10},
        {QStringLiteral("Spain"), QStringLiteral("ESP"), 1, 43},
        {QStringLiteral("Brazil"), QStringLiteral("BRA"), 4, 3},
        {QStringLiteral("India"), QStringLiteral("IND"), 2, 15},
        {QStringLiteral("China"), QStringLiteral("CHI"), 2, 10},
        {QStringLiteral("Japan"), QStringLiteral("JAP"), 2, 20},
        {QStringLiteral("South Korea"), QStringLiteral("SK0"), 2, 40},
    }};
    // The span views static storage and stays valid for the rest of the run.
    return countries;
}

std::optional<StationLine> ParseStationLine(const QString& line) {
    QString text = line;
    // Trailing CR and LF are stripped so lines cut from a CRLF file parse cleanly.
    while (text.endsWith(u'\r') || text.endsWith(u'\n'))
        text.chop(1);
    if (text.isEmpty() || text.startsWith(u'#'))
        return std::nullopt;
    // Only fields 2..5 come from the '#' split; the code and key are taken by position instead.
    const QStringList fields = text.split(u'#');
    const auto field = [&](int index) { return index < fields.size() ? fields[index] : QString(); };
    StationLine station;
    // Example: "RUS#VRKSALN#Name#Country#addr#logo" gives code "RUS" (characters 0..2) and key
    // "VRKSALN" (characters 4..10); on a short line left and mid return what is there.
    station.code = text.left(3);
    station.key = text.mid(4, 7);
    station.name = field(2);
    station.country = field(3);
    station.address = field(4);
    station.logo = field(5);
    return station;
}

QList<StationLine> ParseStationList(const QByteArray& bytes) {
    QList<StationLine> stations;
    // Each line is decoded on its own, and the CR that the LF split leaves is removed by
    // ParseStationLine.
    for (const QByteArray& line : bytes.split('\n'))
        if (auto station = ParseStationLine(FromCp1251(line)))
            stations.append(*station);
    return stations;
}

// The match is exact and case-sensitive, and the kept stations stay in list order.
QList<StationLine> StationsOfCountry(const QList<StationLine>& stations, const QString& code) {
    QList<StationLine> kept;
    for (const StationLine& station : stations)
        if (station.code == code)
            kept.append(station);
    return kept;
}

} // namespace varko
