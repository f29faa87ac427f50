#pragma once
// The six continent tables of countries an account names: the English name shown in the list,
// the Russian name, the key form sent to the services, and the two-letter code of its flag.
// A country code "c-nnn" is the continent digit, a separator and the three-digit index.

#include <QByteArray>
#include <QString>

#include <span>

namespace varko {

struct CountryEntry {
    const char* english;
    const char* russian; // UTF-8
    const char* key;     // empty: the English name with '_' for spaces
    const char* flag;    // ISO 3166 code of the flag picture; empty when there is none
};

inline constexpr int kContinentCount = 6;

// Continent 1 Europe, 2 Asia, 3 North America, 4 South America, 5 Oceania, 6 Africa; entry 0 of
// each is "Unknown". Empty for any other digit.
std::span<const CountryEntry> CountryTable(int continent);

// The form stored in Country1 and sent to the services ("United_Kingdom", "CAR").
QByteArray CountryKey(const CountryEntry& entry);

// The entry a country code names; null when the code is malformed or out of range.
const CountryEntry* CountryByCode(const QByteArray& code);
QByteArray CountryCode(int continent, int index);

} // namespace varko
