#pragma once
// The internet radio: whether it can be used (its picture library and a station list), the
// current station with its settings, the station lists of the radio window, and the one radio
// stream. Windows and the menu ask it; it holds no widget.

#include "audiostream.h"
#include "radiosettings.h"
#include "radiostations.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace varko {

class LibraryDownload;
class WordTable;

inline const QString kRadioLibrary = QStringLiteral("QelRadio02.dll");
inline const QString kRadioListFile = QStringLiteral("QelRadio.rad");
inline const QString kRadioServerListFile = QStringLiteral("QelRadio.ser");

class Radio : public QObject {
    Q_OBJECT
  public:
    // The program's folder: the library is looked for there and one folder up, and the settings
    // and lists live one folder up.
    Radio(AudioStreams& streams, QString programFolder, QObject* parent = nullptr);
    ~Radio() override;
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }

    // Where "QelRadio.rad" is downloaded from when the list comes from the server.
    void setStationListUrl(const QUrl& url) { m_listUrl = url; }
    const QUrl& stationListUrl() const { return m_listUrl; }

    // Works out RadioAvailable: the library opens, and a list is on disk ("QelRadio.rad" in the
    // program's folder or one up) or, from the server, downloads into "QelRadio.ser". The
    // download runs in the background; checked() follows every call, at once without one. When
    // available, the settings return to the defaults and are read from "QelRadio.ini".
    void CheckRadio(bool listFromDisk);
    bool checking() const;
    bool RadioAvailable() const { return m_available; }

    const RadioSettings& settings() const { return m_settings; }
    QString settingsPath() const;
    // Writes "QelRadio.ini"; false when the file could not be written.
    bool SaveRadioSettings() const;

    // The stations of country c from the list file, and which of them is selected: the last one
    // named like the current station, else the first, which then becomes current. The country
    // becomes the stored filter. Nothing when the list cannot be read (the window's list stays).
    struct StationChoice {
        QList<StationLine> stations;
        int selected = -1;
    };
    std::optional<StationChoice> FillStationList(int countryIndex);
    // The station of that key from the list file becomes current (an unknown key changes only
    // the logo, to "RRADIO_LOGO_RADIOUN"); the stream follows when the radio is on.
    void SelectStation(const QString& key);
    // fromWindow: the radio window's switch did it, and the menu's set shows that switch's
    // picture until it is drawn anew.
    void ToggleRadio(bool fromWindow = false);
    bool switchedFromWindow() const { return m_switchedFromWindow; }
    void forgetWindowSwitch() { m_switchedFromWindow = false; }
    // Plus and minus; the stream follows at once.
    void stepVolume(bool up);
    // The radio that was on when the program closed starts again (the intro has ended). True
    // when it started, so the caller silences the background melody. A station list that is
    // still on its way starts it when it arrives, and resumed() says so.
    bool resume();
    // The program ends: the stream stops for good.
    void stop();

    bool on() const { return m_settings.on; }
    // The current stream while the radio plays, else 0 (for tests and the sound check).
    AudioStreams::Handle stream() const { return m_stream; }
    // A picture of the radio library, null when the library or the name is missing.
    QImage picture(const QString& name) const;
    // "Qel Internet-Radio: " + the station name.
    QString hint(const WordTable& words) const;
    // "Can`t find QelRadio.rad + QelRadio02.dll", shown by every command while unavailable.
    static QString UnavailableMessage(const WordTable& words);

  signals:
    void checked(bool available);
    // The station, the on state or the volume changed.
    void changed();
    // The radio started late, when its station list arrived after the intro had ended.
    void resumed();

  private:
    QString parentFolder() const;
    QString listPath() const;
    bool libraryOpens() const;
    void finishCheck(bool listAtHand);
    void takeStationFromList();
    void restartStream();

    AudioStreams& m_streams;
    QString m_programFolder;
    QUrl m_listUrl;
    bool m_listFromDisk = false;
    bool m_available = false;
    bool m_loaded = false; // the settings file has been read in this run
    bool m_introOver = false;
    bool m_switchedFromWindow = false;
    RadioSettings m_settings = DefaultRadioSettings();
    AudioStreams::Handle m_stream = 0;
    LibraryDownload* m_download = nullptr;
};

} // namespace varko
