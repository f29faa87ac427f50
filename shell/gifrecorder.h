#pragma once
// Records each deal on the table as an animated GIF picture in the folder "GIFGame": `TimerGIF`
// samples the table every 100 ms, and when the deal ends the frames are encoded and written on
// a worker thread while a plate on the window says so, so the game goes on meanwhile.

#include "gamerecording.h"

#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <functional>

class QLabel;
class QTimer;
class QWidget;

namespace varko {

struct AppContext;

class GifRecorder : public QObject {
    Q_OBJECT
  public:
    static constexpr int kIntervalMs = 100;

    // table: the client area that area 1 records; window: the outer rectangle of area 2 and the
    // parent of the plate.
    GifRecorder(AppContext& context, QWidget& table, QWidget& window, QObject* parent = nullptr);
    // Waits for the files still being written: a recording is never lost on closing.
    ~GifRecorder() override;

    // At the start of a deal, once the table is drawn. Saves a recording that is still running.
    void StartRecording();
    // One sample of the table: kept when it differs from the last frame.
    void CaptureFrame();
    // Takes the final picture and writes the file in the background; nothing without a
    // recording.
    void FinishRecording();
    // Leaving the table: the table's own background again instead of the recording's cloth.
    void RestoreTableAfterRecording();

    bool recording() const { return m_recording.running(); }
    int frameCount() const { return m_recording.frameCount(); }
    QTimer* timerGif() const { return m_timerGif; }
    QString folder() const;
    // Blocks until every file started so far is written (closing, tests).
    void waitForFiles();

    // Replaces the capture of the screen (tests, benchmarks).
    std::function<QImage()> grabber;

  signals:
    // A recording was written to path, or could not be (ok false).
    void fileWritten(const QString& path, bool ok);
    // The plate "Creating a GIF..." went up or came down.
    void plateShown(bool shown);

  private:
    QImage grab() const;
    QString reserveFileName();
    // Ends the recording and writes its frames in the background.
    void writeRecording();
    void showPlate();
    void written(const QString& path, bool ok);

    AppContext& m_context;
    QWidget& m_table;
    QWidget& m_window;
    QTimer* m_timerGif;
    QLabel* m_plate;
    GameRecording m_recording;
    bool m_recordingCloth = false;
    // Names taken by files not written yet, so that two deals in one second get two names.
    QSet<QString> m_reserved;
    // One writer at a time keeps the files in the order of the deals.
    QThreadPool m_writer;
};

} // namespace varko
