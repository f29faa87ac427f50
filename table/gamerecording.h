#pragma once
// The pictures of the deal being recorded: each one that differs from the one before, stored as
// the rectangle that changed (its unchanged pixels see-through), up to a fixed number of frames.

#include "gifencoder.h"

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace varko {

class GameRecording {
  public:
    static constexpr int kMaxFrames = 250;
    static constexpr int kLastFrameMs = 5000;

    // A new, empty recording whose frames are each shown for delayMs.
    void start(int delayMs);
    bool running() const { return m_running; }
    // Keeps the picture unless it equals the last one kept, or the recording is full. The first
    // picture fixes the size; later ones are cut or padded to it. True when it was kept.
    bool CaptureFrame(const QImage& picture);
    int frameCount() const { return int(m_frames.size()); }
    QSize screen() const { return m_screen; }
    // Ends the recording and hands out its frames, the last one shown kLastFrameMs.
    std::vector<GifFrame> finish();

  private:
    bool m_running = false;
    int m_delayMs = 1000;
    QSize m_screen;
    QImage m_previous;
    std::vector<GifFrame> m_frames;
};

// The smallest rectangle holding every pixel in which two pictures of one size and format
// differ; empty when they are equal.
QRect ChangedRect(const QImage& before, const QImage& after);

// "YYYY.MM.DD-HH.MM.SS.gif" for the first file of a second, "...-2.gif", "-3", ... after it.
QString RecordingFileName(const QDateTime& when, int number = 1);

} // namespace varko
