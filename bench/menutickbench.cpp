// One 20 ms tick of the menu screen at each window size: the scroll lights, the animations and
// the clocks advanced and the changed places repainted. A tick must stay far below 2 ms of CPU.

#include "appcontext.h"
#include "menuscreen.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace varko;

namespace {

void MenuTick(benchmark::State& state) {
    AppContext context;
    context.words = WordTable::builtIn();
    const TableScale scale = TableScale::forWindowSize(int(state.range(0)), QSize(1920, 1080));
    context.pictures.setScale(scale);
    PictureSettings settings;
    context.pictures.LoadBackground(settings);
    QWidget window;
    window.resize(scale.table);
    MenuScreen menu(context.options, context.words, context.pictures, &window);
    menu.setScale(scale);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        menu.tick();
        // Paints what the tick invalidated, as the event loop would before the next tick.
        QApplication::processEvents();
    }
    state.counters["width"] = scale.table.width();
}

} // namespace

BENCHMARK(MenuTick)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
