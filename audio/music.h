#pragma once
// The background melody of the menu screen: the program's tune is written once to the
// temporary folder, turned into sound in the background, and played in an endless loop while it
// is wanted. A one-second watchdog starts it again when it stopped without being asked to.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class QAudioOutput;
class QBuffer;
class QMediaPlayer;
class QThread;

namespace varko {

class Music : public QObject {
    Q_OBJECT
  public:
    explicit Music(QObject* parent = nullptr);
    ~Music() override;

    // "temp83_25.mid" in the given folder.
    static QString melodyFileName(const QString& tempFolder);

    // Writes the tune resource "MidiSong" to the temporary folder unless the file is there
    // already. False when it cannot be written: the melody then stays off.
    bool PrepareMelody(const QString& tempFolder);
    const QString& fileName() const { return m_file; }

    // On: plays from where it was (the first time once the tune has been rendered); off: stops.
    void PlayMelody(bool on);
    // The watchdog's tick (`Timer2`, one second).
    void watchdog();
    // The program closes: stop and let go of the output.
    void close();

    bool wanted() const { return m_wanted; }
    bool playing() const;
    // For tests: the player, once the melody has started at least once.
    QMediaPlayer* player() const { return m_player; }

  signals:
    // The player was asked to play (first start, resume or restart by the watchdog).
    void started();

  private:
    bool audible();
    void render();
    void rendered();
    void start();

    QString m_file;
    bool m_prepared = false;
    bool m_wanted = false;
    std::optional<bool> m_audible;
    QByteArray m_sound;   // the rendered tune as a WAV image
    QByteArray m_pending; // filled by the renderer's thread, taken over when it finishes
    QThread* m_renderer = nullptr;
    QBuffer* m_buffer = nullptr;
    QAudioOutput* m_output = nullptr;
    QMediaPlayer* m_player = nullptr;
};

} // namespace varko
