#include "radiostations.h"

#include "cp1251.h"

#include <array>

namespace varko {

std::span<const RadioCountry> RadioCountries() {
    static const std::array<RadioCountry, kRadioCountryCount> countries{{
        {QStringLiteral("Russian Federation"), QStringLiteral("RUS"), QStringLiteral("Europe"), 1},
        {QStringLiteral("Ukraine"), QStringLiteral("UA0"), QStringLiteral("Europe"), 46},
        {QStringLiteral("Belarus"), QStringLiteral("BEL"), QStringLiteral("Europe"), 5},
        {QStringLiteral("Moldova"), QStringLiteral("MOL"), QStringLiteral("Europe"), 32},
        {QStringLiteral("Estonia"), QStringLiteral("EST"), QStringLiteral("Europe"), 12},
        {QStringLiteral("Latvia"), QStringLiteral("LAT"), QStringLiteral("Europe"), 26},
        {QStringLiteral("Lithuania"), QStringLiteral("LIT"), QStringLiteral("Europe"), 28},
        {QStringLiteral("Armenia"), QStringLiteral("ARM"), QStringLiteral("Asia"), 2},
        {QStringLiteral("Georgia"), QStringLiteral("GEO"), QStringLiteral("Asia"), 13},
        {QStringLiteral("Azerbaijan"), QStringLiteral("AZE"), QStringLiteral("Asia"), 3},
        {QStringLiteral("Kazakhstan"), QStringLiteral("KZ0"), QStringLiteral("Asia"), 22},
        {QStringLiteral("Uzbekistan"), QStringLiteral("UZ0"), QStringLiteral("Asia"), 49},
        {QStringLiteral("USA"), QStringLiteral("USA"), QStringLiteral("North America"), 34},
        {QStringLiteral("Canada"), QStringLiteral("CAN"), QStringLiteral("North America"), 9},
        {QStringLiteral("United Kingdom"), QStringLiteral("UK0"), QStringLiteral("Europe"), 48},
        {QStringLiteral("Australia"), QStringLiteral("AUS"), QStringLiteral("Oceania"), 2},
        {QStringLiteral("Deutschland"), QStringLiteral("DE0"), QStringLiteral("Europe"), 16},
        {QStringLiteral("France"), QStringLiteral("FRA"), QStringLiteral("Europe"), 15},
        {QStringLiteral("Italy"), QStringLiteral("ITA"), QStringLiteral("Europe"), 24},
        {QStringLiteral("Netherlands"), QStringLiteral("NED"), QStringLiteral("Europe"), 34},
        {QStringLiteral("Sweden"), QStringLiteral("SWE"), QStringLiteral("Europe"), 44},
        {QStringLiteral("Czech Republic"), QStringLiteral("CZ0"), QStringLiteral("Europe"), 10},
        {QStringLiteral("Spain"), QStringLiteral("ESP"), QStringLiteral("Europe"), 43},
        {QStringLiteral("Brazil"), QStringLiteral("BRA"), QStringLiteral("South America"), 3},
        {QStringLiteral("India"), QStringLiteral("IND"), QStringLiteral("Asia"), 15},
        {QStringLiteral("China"), QStringLiteral("CHI"), QStringLiteral("Asia"), 10},
        {QStringLiteral("Japan"), QStringLiteral("JAP"), QStringLiteral("Asia"), 20},
        {QStringLiteral("South Korea"), QStringLiteral("SK0"), QStringLiteral("Asia"), 40},
    }};
    return countries;
}

std::optional<StationLine> ParseStationLine(const QString& line) {
    QString text = line;
    while (text.endsWith(u'\r') || text.endsWith(u'\n'))
        text.chop(1);
    if (text.isEmpty() || text.startsWith(u'#'))
        return std::nullopt;
    const QStringList fields = text.split(u'#');
    const auto field = [&](int index) { return index < fields.size() ? fields[index] : QString(); };
    StationLine station;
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
    for (const QByteArray& line : bytes.split('\n'))
        if (auto station = ParseStationLine(FromCp1251(line)))
            stations.append(*station);
    return stations;
}

QList<StationLine> StationsOfCountry(const QList<StationLine>& stations, const QString& code) {
    QList<StationLine> kept;
    for (const StationLine& station : stations)
        if (station.code == code)
            kept.append(station);
    return kept;
}

} // namespace varko
