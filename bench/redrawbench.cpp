// A full redraw of the table window in the middle of a deal, at every window size.

#include "appcontext.h"
#include "gamecontroller.h"
#include "tablewidget.h"
#include "tform1.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace varko;

namespace {

void FullTableRedraw(benchmark::State& state) {
    AppContext context;
    context.words = WordTable::builtIn();
    // The benchmark argument selects the window size; the registered sizes are 1, 3, 4 and 5.
    context.options.windowSize = static_cast<int>(state.range(0));
    TForm1 window(context);
    window.show();
    window.controller().queue().setPacing(false);
    window.controller().StartNewPlayerGame(QStringLiteral("Ann"));
    window.table().show();
    window.controller().firstButton(); // To Begin
    // The image is allocated once, outside the timed loop, so each iteration measures only the
    // table's render into it.
    QImage target(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.table().render(&target);
        // This keeps the rendered pixels observed, so the render is not dropped as unused.
        benchmark::DoNotOptimize(target.constBits());
    }
    // The counter reports the resulting window width, so each row shows which pixel size it
    // measured.
    state.counters["width"] = window.width();
}

} // namespace

BENCHMARK(FullTableRedraw)->Arg(1)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
