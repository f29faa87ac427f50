#pragma once
// A private PulseAudio server with a null sink for the length of a test run, and a recorder of
// what the program sends to it. Nothing is left running: the server is killed on stop().

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class PulseSink {
  public:
    static inline const QString kSink = QStringLiteral("varkotest");

    // Must run before the application object exists: Qt connects to the server once.
    // False, with the reason, when pulseaudio is missing or does not come up.
    bool start(QString* why);
    void stop();
    ~PulseSink() { stop(); }

    // Runs the event loop for `ms` after `action`, recording the sink, and returns the loudest
    // sample heard (0..32767).
    int peakWhile(int ms, const std::function<void()>& action);
    // Runs the event loop until a sample louder than `threshold` is heard or `limitMs` passed,
    // and returns the loudest sample heard. A loaded machine may take a while to start a stream,
    // so "is it heard" waits for the sound instead of listening for a fixed spell.
    int peakWithin(int limitMs, int threshold);

  private:
    int record(int ms, const std::function<void()>& action, int stopAbove);
    bool run(const QString& program, const QStringList& arguments);

    QTemporaryDir m_runtime;
    bool m_running = false;
};
