#pragma once
// The background melody of the menu screen: the program's tune is turned into sound in memory in
// the background (no file is written, so nothing outside the program can swap or block it), and
// played in an endless loop while it is wanted. A one-second watchdog starts it again when it
// stopped without being asked to.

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

    // Takes the tune resource "MidiSong". False when the program has none: the melody then
    // stays off.
    bool PrepareMelody();
    // The tune as a MIDI file image; empty before PrepareMelody.
    const QByteArray& tune() const { return m_tune; }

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

    QByteArray m_tune;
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
