#pragma once
// The radio's own settings, kept between runs in "QelRadio.ini" (seven lines: station name,
// stream address, country, logo name, "1"/"0" for on, volume, country filter), and the volume's
// rules: steps of ten within 0..100, one display picture per step.

#include <QByteArray>
#include <QString>

namespace varko {

struct RadioSettings {
    QString name;
    QString address;
    QString country;
    QString logo;
    bool on = false;
    int volume = 30;
    int countryFilter = 0;

    bool operator==(const RadioSettings&) const = default;
};

inline const QString kRadioSettingsFile = QStringLiteral("QelRadio.ini");

// The built-in station: the club server's own, found in its station list by this key. It has
// no address of its own: the list names it, wherever the club's server is.
inline const QString kDefaultStationKey = QStringLiteral("VRKSALN");
RadioSettings DefaultRadioSettings();

// The file's fields over the defaults. A field that is missing or cannot be read keeps its
// default; a station whose name, address, country or logo is empty is replaced by the default
// station as a whole, so that the four always belong together.
RadioSettings ReadRadioSettings(const QByteArray& bytes);
// The file's text; with an empty station field every setting returns to its default first.
QByteArray WriteRadioSettings(const RadioSettings& settings);

// The defaults overwritten by the file at path (missing or unreadable: the defaults).
RadioSettings LoadRadioSettings(const QString& path);
// Rewrites the file whole through a temporary file; false when it could not be written.
bool StoreRadioSettings(const QString& path, const RadioSettings& settings);

// "RRADIO_VOLUME" + "00" for 0, "01" for 1..10, ... "10" for 91..100.
QString VolumePictureName(int volume);
// Plus and minus: ten up while below 100, ten down while above 0.
int StepRadioVolume(int volume, bool up);

} // namespace varko
