// Game recording: one sample of the table by TimerGIF (it must stay well inside the timer's
// 100 ms), and encoding a full recording of 250 frames.

#include "appcontext.h"
#include "gamecontroller.h"
#include "gamerecording.h"
#include "gifencoder.h"
#include "gifrecorder.h"
#include "scripteddriver.h"
#include "tablewidget.h"
#include "tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace varko;

namespace {

void waitIdle(TForm1& window) {
    QElapsedTimer clock;
    clock.start();
    while (window.controller().queue().busy() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// range(0): 0 the table is unchanged since the last frame (compared, dropped), 1 a name plate
// changed (compared, cut out, kept).
void CaptureFrame(benchmark::State& state) {
    AppContext context;
    context.words = WordTable::builtIn();
    // The recordings that restarting writes go to a folder of their own.
    QTemporaryDir data;
    context.programFolder = data.path();
    context.options.saveGifs = true;
    TForm1 window(context);
    window.show();
    window.controller().queue().setPacing(false);
    window.controller().StartNewPlayerGame(QStringLiteral("Ann"));
    window.table().show();
    waitIdle(window);
    GifRecorder& recorder = window.gifRecorder();
    const bool changes = state.range(0) == 1;
    int n = 0;
    for (auto _ : state) {
        if (changes) {
            state.PauseTiming();
            if (recorder.frameCount() >= GameRecording::kMaxFrames - 1)
                recorder.StartRecording();
            window.table().showSay(kSeatUser, QString::number(++n), 'y');
            state.ResumeTiming();
        }
        recorder.CaptureFrame();
    }
    state.counters["width"] = window.table().width();
}

// The frames of real deals, sampled after every move until the recording is full.
std::vector<GifFrame> recordedDeals(QSize& screen) {
    AppContext context;
    context.words = WordTable::builtIn();
    TForm1 window(context);
    window.show();
    window.controller().queue().setPacing(false);
    window.controller().StartNewPlayerGame(QStringLiteral("Ann"));
    window.table().show();
    ScriptedDriver user(window.controller().engine(), 11);
    user.seat1Player = [&] { window.controller().tick(); };
    GameRecording recording;
    recording.start(1000);
    for (int step = 0; step < 20000 && recording.frameCount() < GameRecording::kMaxFrames; ++step) {
        waitIdle(window);
        if (!user.step()) {
            window.controller().StartNewPlayerGame(QStringLiteral("Ann"));
            window.table().show();
        }
        waitIdle(window);
        recording.CaptureFrame(window.table().grab().toImage());
    }
    screen = recording.screen();
    return recording.finish();
}

void EncodeFullRecording(benchmark::State& state) {
    QSize screen;
    const std::vector<GifFrame> frames = recordedDeals(screen);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray gif = EncodeGifAnimation(screen, frames);
        bytes = gif.size();
        benchmark::DoNotOptimize(gif.constData());
    }
    state.counters["frames"] = double(frames.size());
    state.counters["KiB"] = double(bytes) / 1024.0;
}

} // namespace

BENCHMARK(CaptureFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeFullRecording)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
