/*
 * Runs a private PulseAudio server with a null sink and records that sink's monitor with parec to
 * measure how loud the program plays. start() points XDG_RUNTIME_DIR at a temporary folder, starts
 * the daemon there and makes the null sink the default. stop() kills the daemon and waits for its
 * pid file to disappear. record() starts parec, runs the caller's action once the stream delivers
 * data, then pumps the event loop while keeping the loudest 16-bit sample.
 */
#include "pulsesink.h"

#include <limits>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

// Succeeds only if the program finishes within 10 seconds, exits normally and returns code 0.
bool PulseSink::run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool PulseSink::start(QString* why) {
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty() ||
        QStandardPaths::findExecutable("parec").isEmpty()) {
        *why = QStringLiteral("pulseaudio or parec is not installed");
        return false;
    }
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    // Clearing any server address set earlier makes clients find this server through the runtime
    // folder.
    qunsetenv("PULSE_SERVER");
    // Should the tests crash, the server still goes on its own once no client is left.
    if (!run("pulseaudio", {"-n", "--daemonize=yes", "--exit-idle-time=10", "--disable-shm=yes",
                            "--load=module-native-protocol-unix",
                            "--load=module-null-sink sink_name=" + kSink})) {
        *why = QStringLiteral("pulseaudio did not start");
        return false;
    }
    // Set before the pactl step so that stop(), called when that step fails, still kills the
    // daemon.
    m_running = true;
    if (!run("pactl", {"set-default-sink", kSink})) {
        *why = QStringLiteral("the null sink did not come up");
        stop();
        return false;
    }
    return true;
}

void PulseSink::stop() {
    if (!m_running)
        return;
    m_running = false;
    const QString pidFile = m_runtime.filePath("pulse/pid");
    // If "--kill" fails, falls back to SIGKILL on the pid read from the server's pid file.
    if (!run("pulseaudio", {"--kill"})) {
        QFile pid(pidFile);
        if (pid.open(QIODevice::ReadOnly))
            ::kill(pid.readAll().trimmed().toInt(), SIGKILL);
    }
    // The server removes its files as it goes; the runtime folder can go only after that.
    const QDeadlineTimer deadline(3000);
    while (QFile::exists(pidFile) && !deadline.hasExpired())
        QThread::msleep(10);
}

int PulseSink::peakWhile(int ms, const std::function<void()>& action) {
    return record(ms, action, std::numeric_limits<int>::max());
}

int PulseSink::peakWithin(int limitMs, int threshold) {
    return record(limitMs, [] {}, threshold);
}

// With stopAbove at INT_MAX the peak can never exceed it, so the loop runs for the full ms.
int PulseSink::record(int ms, const std::function<void()>& action, int stopAbove) {
    QProcess recorder;
    recorder.start("parec", {"-d", kSink + ".monitor", "--format=s16le", "--rate=22050",
                             "--channels=1", "--latency-msec=20"});
    if (!recorder.waitForStarted(5000))
        return -1;
    // The monitor sends silence as soon as the stream is connected: only then can it hear.
    if (!recorder.waitForReadyRead(5000))
        return -1;
    action();
    int peak = 0;
    QByteArray pending;
    const auto listen = [&] {
        pending += recorder.readAllStandardOutput();
        const auto* samples = reinterpret_cast<const qint16*>(pending.constData());
        // An odd trailing byte is not counted. It stays in pending until the byte that completes
        // its sample arrives.
        const qsizetype whole = pending.size() / 2;
        for (qsizetype i = 0; i < whole; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        pending.remove(0, whole * 2);
    };
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && peak <= stopAbove) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        listen();
    }
    recorder.terminate();
    recorder.waitForFinished(3000);
    // Picks up whatever parec wrote before it ended.
    listen();
    return peak;
}
