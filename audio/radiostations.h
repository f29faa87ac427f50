#pragma once
// The radio's station list: one station a line, "#" comment lines, the country code in
// characters 1..3 and the station key in 5..11, and '#'-separated fields for the name, the
// country, the stream address and the logo picture. Also the fixed table of the countries the
// radio window offers.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <span>

namespace varko {

struct RadioCountry {
    QString name; // as the list and the settings file write it
    QString code; // characters 1..3 of a station line
    // The flag's entry in the account's country tables: continent 1..5 and index.
    int flagContinent;
    int flagNumber;
};

// The 28 countries in the order of the country list; the index is the stored country filter.
std::span<const RadioCountry> RadioCountries();
inline constexpr int kRadioCountryCount = 28;

struct StationLine {
    QString code;
    QString key;
    QString name;
    QString country;
    QString address;
    QString logo;
};

// Nothing for a comment line (one that begins with '#') or a blank one. Fields a short line
// lacks are empty.
std::optional<StationLine> ParseStationLine(const QString& line);
// The station lines of a list file (code page 1251), in file order.
QList<StationLine> ParseStationList(const QByteArray& bytes);

// The stations of one country (by its code), in file order.
QList<StationLine> StationsOfCountry(const QList<StationLine>& stations, const QString& code);

} // namespace varko
