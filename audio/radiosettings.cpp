/*
 * Reads and writes the radio's seven-line settings text in code page 1251 and keeps each value in
 * range. ReadRadioSettings lays the file's lines over DefaultRadioSettings. It takes the four
 * station fields only as a whole, and takes the on flag, volume and filter only when they parse
 * and fit. WriteRadioSettings writes the same seven lines with CRLF endings. LoadRadioSettings and
 * StoreRadioSettings tie the two to a file path, while VolumePictureName and StepRadioVolume hold
 * the volume's step rules.
 */
#include "radiosettings.h"

#include "cp1251.h"
#include "radiostations.h"
#include "savefile.h"

#include <QFile>
#include <QList>

namespace varko {

namespace {

// A hand-written volume between the steps is taken to the nearest step.
int snappedVolume(int volume) {
    // Adding 5 before the truncating division rounds to the nearest ten, with halves going up: 34
    // gives 30, 35 gives 40 and 95 gives 100.
    return qBound(0, (volume + 5) / 10 * 10, 100);
}

// One empty field among the four makes the whole station incomplete.
bool stationComplete(const RadioSettings& s) {
    return !s.name.isEmpty() && !s.address.isEmpty() && !s.country.isEmpty() && !s.logo.isEmpty();
}

} // namespace

// The address is left empty, so the default station itself never passes stationComplete; on,
// volume and filter keep the struct's defaults (off, 30, 0).
RadioSettings DefaultRadioSettings() {
    RadioSettings settings;
    settings.name = QStringLiteral("Varko Salon");
    // The address is the club server's: the radio takes it from the station list it serves.
    settings.country = QStringLiteral("Russian Federation");
    settings.logo = QStringLiteral("RRADIO_LOGO_VRKSALN");
    return settings;
}

RadioSettings ReadRadioSettings(const QByteArray& bytes) {
    RadioSettings settings = DefaultRadioSettings();
    // Splitting on LF and then dropping a trailing CR reads LF and CRLF files alike.
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // An index past the end gives an empty line, so a short file reads as missing fields rather
    // than failing.
    const auto line = [&](int index) { return index < lines.size() ? lines[index] : QByteArray(); };

    // The four fields are tried on a copy and adopted together, so no mix of file and default
    // station fields can result.
    RadioSettings station = settings;
    station.name = FromCp1251(line(0));
    station.address = FromCp1251(line(1));
    station.country = FromCp1251(line(2));
    station.logo = FromCp1251(line(3));
    if (stationComplete(station))
        settings = station;

    // Any other text, including an empty line, leaves on at its default.
    if (line(4) == "1" || line(4) == "0")
        settings.on = line(4) == "1";
    bool ok = false;
    // For example, " 75 " parses to 75 and is stored as 80, while "150" or "x" keeps the default
    // 30.
    const int volume = line(5).trimmed().toInt(&ok);
    if (ok && volume >= 0 && volume <= 100)
        settings.volume = snappedVolume(volume);
    const int filter = line(6).trimmed().toInt(&ok);
    // The filter must index RadioCountries; anything else keeps 0.
    if (ok && filter >= 0 && filter < kRadioCountryCount)
        settings.countryFilter = filter;
    return settings;
}

QByteArray WriteRadioSettings(const RadioSettings& settings) {
    // Example: with an empty address, even on, volume and filter are written as their defaults,
    // not as passed.
    const RadioSettings s = stationComplete(settings) ? settings : DefaultRadioSettings();
    QByteArray text;
    for (const QString& field : {s.name, s.address, s.country, s.logo})
        text += ToCp1251(field) + "\r\n";
    text += QByteArray(s.on ? "1" : "0") + "\r\n";
    text += QByteArray::number(s.volume) + "\r\n";
    text += QByteArray::number(s.countryFilter) + "\r\n";
    return text;
}

RadioSettings LoadRadioSettings(const QString& path) {
    QFile file(path);
    // A file that cannot be opened, a missing one included, yields the defaults with nothing
    // reported.
    if (!file.open(QIODevice::ReadOnly))
        return DefaultRadioSettings();
    // A settings file is a few lines; anything far larger is not one.
    return ReadRadioSettings(file.read(64 * 1024));
}

bool StoreRadioSettings(const QString& path, const RadioSettings& settings) {
    return ReplaceFileContents(path, WriteRadioSettings(settings));
}

QString VolumePictureName(int volume) {
    // Clamps first, then rounds up to a step: 0 gives 0, 1..10 give 1, and 35 gives (35+9)/10 = 4,
    // so "RRADIO_VOLUME04".
    const int step = (qBound(0, volume, 100) + 9) / 10;
    return QStringLiteral("RRADIO_VOLUME%1").arg(step, 2, 10, QLatin1Char('0'));
}

int StepRadioVolume(int volume, bool up) {
    if (up)
        return volume < 100 ? qMin(volume + 10, 100) : volume;
    return volume > 0 ? qMax(volume - 10, 0) : volume;
}

} // namespace varko
