#include "radio.h"

#include "audiologging.h"
#include "librarydownload.h"
#include "libraryfiles.h"
#include "resourcelibrary.h"
#include "wordtable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varko {

namespace {

// A station list is a few kilobytes; far more is not one.
constexpr qint64 kListReadLimit = 4 * 1024 * 1024;

} // namespace

Radio::Radio(AudioStreams& streams, QString programFolder, QObject* parent)
    : QObject(parent), m_streams(streams), m_programFolder(std::move(programFolder)),
      m_listUrl(DownloadUrl(DownloadBase(), kRadioListFile)) {}

Radio::~Radio() = default;

QString Radio::settingsPath() const {
    return DownloadTarget(m_programFolder, kRadioSettingsFile);
}

QString Radio::listPath() const {
    if (!m_listFromDisk)
        return DownloadTarget(m_programFolder, kRadioServerListFile);
    // The list a player installed by hand may lie beside the program or one folder up.
    const QDir folder(m_programFolder);
    for (const QString& path :
         {folder.filePath(kRadioListFile), DownloadTarget(m_programFolder, kRadioListFile),
          folder.filePath(QStringLiteral("../") + kRadioListFile)})
        if (QFileInfo(path).isFile())
            return path;
    return {};
}

bool Radio::libraryOpens() const {
    return OpenLibrary(kRadioLibrary, m_programFolder) != nullptr;
}

QImage Radio::picture(const QString& name) const {
    const auto library = OpenLibrary(kRadioLibrary, m_programFolder);
    return library ? LoadResourcePng(name, library.get()) : QImage();
}

bool Radio::checking() const {
    return m_download && m_download->running();
}

void Radio::CheckRadio(bool listFromDisk) {
    m_listFromDisk = listFromDisk;
    if (!libraryOpens()) {
        finishCheck(false);
        return;
    }
    if (listFromDisk) {
        finishCheck(!listPath().isEmpty());
        return;
    }
    if (!m_download) {
        m_download = new LibraryDownload(this);
        // A download that ends after the list was switched to the disk's says nothing any more.
        connect(m_download, &LibraryDownload::finished, this, [this](bool ok) {
            if (!m_listFromDisk)
                finishCheck(ok);
        });
    }
    // A check already under way reports for this one too.
    if (!m_download->running())
        m_download->start(m_listUrl, listPath());
}

void Radio::finishCheck(bool listAtHand) {
    const bool wasLoaded = m_loaded;
    const bool wasAvailable = m_available;
    const RadioSettings before = m_settings;
    m_available = listAtHand;
    if (m_available && !m_loaded) {
        m_settings = LoadRadioSettings(settingsPath());
        m_loaded = true;
    }
    if (m_available) {
        takeStationFromList();
    } else {
        // A radio that cannot be used is off: no green lamp over silence, and the file keeps
        // that it was switched off.
        m_streams.release(m_stream);
        m_stream = 0;
        m_settings.on = false;
    }
    qCDebug(lcAudio) << "radio available:" << m_available;
    // The settings were read just now with the radio on: when the intro has already ended,
    // nothing else would start it.
    const bool startNow = m_available && !wasAvailable && m_settings.on && m_introOver;
    if (startNow)
        restartStream();
    emit checked(m_available);
    if (m_loaded != wasLoaded || m_settings != before)
        emit changed();
    if (startNow)
        emit resumed();
}

void Radio::takeStationFromList() {
    if (!m_settings.address.isEmpty())
        return;
    const QString path = listPath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    // The built-in station by its key, else by its name (the last so named, as the station list
    // selects it); a list with neither offers its first station instead.
    const QList<StationLine> stations = ParseStationList(file.read(kListReadLimit));
    const StationLine* byKey = nullptr;
    const StationLine* byName = nullptr;
    for (const StationLine& station : stations) {
        if (station.address.isEmpty())
            continue;
        if (station.key == kDefaultStationKey)
            byKey = &station;
        if (station.name == m_settings.name)
            byName = &station;
    }
    const StationLine* chosen = byKey ? byKey : byName;
    if (!chosen && !stations.isEmpty())
        chosen = &stations.front();
    if (!chosen)
        return;
    m_settings.name = chosen->name;
    m_settings.address = chosen->address;
    m_settings.country = chosen->country;
    m_settings.logo = chosen->logo;
}

bool Radio::SaveRadioSettings() const {
    // Settings that were never read stand for nothing the player chose: the file keeps what it
    // has rather than being overwritten with the defaults after a run without the radio.
    if (!m_loaded)
        return true;
    return StoreRadioSettings(settingsPath(), m_settings);
}

std::optional<Radio::StationChoice> Radio::FillStationList(int countryIndex) {
    const int country = qBound(0, countryIndex, kRadioCountryCount - 1);
    m_settings.countryFilter = country;
    const QString path = listPath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    StationChoice choice;
    choice.stations = StationsOfCountry(ParseStationList(file.read(kListReadLimit)),
                                        RadioCountries()[country].code);
    for (int i = 0; i < choice.stations.size(); ++i)
        if (choice.stations[i].name == m_settings.name)
            choice.selected = i;
    if (choice.selected < 0 && !choice.stations.isEmpty()) {
        choice.selected = 0;
        SelectStation(choice.stations.front().key);
    }
    return choice;
}

void Radio::SelectStation(const QString& key) {
    const QString path = listPath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    bool found = false;
    for (const StationLine& station : ParseStationList(file.read(kListReadLimit))) {
        if (station.key != key)
            continue;
        m_settings.name = station.name;
        m_settings.address = station.address;
        m_settings.country = station.country;
        m_settings.logo = station.logo;
        found = true;
    }
    if (!found)
        m_settings.logo = QStringLiteral("RRADIO_LOGO_RADIOUN");
    if (m_stream)
        m_streams.stop(m_stream);
    if (m_settings.on)
        restartStream();
    emit changed();
}

void Radio::ToggleRadio(bool fromWindow) {
    if (!m_available)
        return; // the commands say why instead
    m_switchedFromWindow = fromWindow;
    m_settings.on = !m_settings.on;
    if (m_settings.on) {
        restartStream();
    } else if (m_stream) {
        m_streams.stop(m_stream);
    }
    emit changed();
}

void Radio::stepVolume(bool up) {
    m_settings.volume = StepRadioVolume(m_settings.volume, up);
    m_streams.setVolume(m_stream, m_settings.volume);
    emit changed();
}

bool Radio::resume() {
    m_introOver = true;
    if (!m_available || !m_settings.on)
        return false;
    restartStream();
    return true;
}

void Radio::stop() {
    m_streams.release(m_stream);
    m_stream = 0;
}

void Radio::restartStream() {
    // A station without an address (no list named one) has nothing to play.
    if (m_settings.address.isEmpty())
        return;
    m_stream = m_streams.createFromUrl(m_settings.address, m_stream);
    m_streams.setVolume(m_stream, m_settings.volume);
    m_streams.play(m_stream);
}

QString Radio::hint(const WordTable& words) const {
    return words.Word("QelInternetRadio") + QStringLiteral(": ") + m_settings.name;
}

QString Radio::UnavailableMessage(const WordTable& words) {
    return words.Word("CantFind") + kRadioListFile + QStringLiteral(" + ") + kRadioLibrary;
}

} // namespace varko
