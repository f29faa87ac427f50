// Start-up cost of the sounds: the first effect (index, device check, loading the clip), a later
// effect, writing the melody file, and rendering the tune into memory (the time until the
// melody can start). Runs with whatever audio output the machine has.

#include "midirender.h"
#include "music.h"
#include "soundeffects.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace varko;

static void FirstEffect(benchmark::State& state) {
    for (auto _ : state) {
        SoundEffects sounds;
        benchmark::DoNotOptimize(sounds.PlaySoundEffect("WHodsDo", false, true));
    }
}
BENCHMARK(FirstEffect)->Unit(benchmark::kMillisecond);

static void LaterEffect(benchmark::State& state) {
    SoundEffects sounds;
    sounds.PlaySoundEffect("WHodsDo", false, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(sounds.PlaySoundEffect("WHodsDo", false, true));
}
BENCHMARK(LaterEffect)->Unit(benchmark::kMicrosecond);

static void PrepareMelody(benchmark::State& state) {
    for (auto _ : state) {
        Music music;
        benchmark::DoNotOptimize(music.PrepareMelody());
    }
}
BENCHMARK(PrepareMelody)->Unit(benchmark::kMillisecond);

static void RenderMelody(benchmark::State& state) {
    Music music;
    music.PrepareMelody();
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderMidiToWav(music.tune(), DefaultSoundFont(), 22050));
}
BENCHMARK(RenderMelody)->Unit(benchmark::kMillisecond)->Iterations(3);

// From PlayMelody(true) until the player plays: rendering the tune and opening the output.
static void MelodyToPlaying(benchmark::State& state) {
    for (auto _ : state) {
        Music music;
        music.PrepareMelody();
        music.PlayMelody(true);
        QElapsedTimer clock;
        clock.start();
        while (!music.playing() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!music.playing()) {
            state.SkipWithError("no audio output: the melody stays silent");
            break;
        }
    }
}
BENCHMARK(MelodyToPlaying)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
