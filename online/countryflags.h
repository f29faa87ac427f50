#pragma once
// The small flag pictures of the countries, compiled into the program from the system's flag
// collection. Any window that shows a country (top-ten rows, chat, tournament tables, radio
// stations) draws its flag with these.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace varko {

// The flag of an account's country code ("1-001"); a neutral placeholder for "Unknown", a code
// out of range or a country without a flag picture. Never null.
QImage CountryFlag(const QByteArray& countryCode);
// The flag of a two-letter ISO 3166 code ("ru", "GB"); the placeholder when there is none.
QImage FlagOfIsoCode(const QString& iso);
// The flag of a country by its English name as the country tables write it ("United Kingdom");
// the placeholder when the name is not in them.
QImage FlagOfCountryName(const QString& englishName);
// Whether a real flag picture stands for the ISO code.
bool HasFlag(const QString& iso);

} // namespace varko
