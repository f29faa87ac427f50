// How long the table takes to redraw all its places, and what loading the pictures costs.

#include "cardpicturestore.h"
#include "dealcounterpicture.h"
#include "handpicture.h"
#include "messagebox.h"
#include "movetimerpicture.h"
#include "nameplate.h"
#include "scoreboardpicture.h"
#include "tablecentrepicture.h"
#include "tablelayout.h"
#include "talonpicture.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace varko {
namespace {

// A table at a window size on a screen of ratio device pixels per table pixel.
struct Table {
    // Loads the faces and the background with default picture settings at the scale for this
    // window size. It lays out the table from that scale and cell, then gives each place its
    // rectangle.
    explicit Table(int windowSize, qreal ratio = 1) {
        store.setScale(TableScale::forWindowSize(windowSize));
        store.setDevicePixelRatio(ratio);
        PictureSettings settings;
        store.LoadFaces(settings);
        store.LoadBackground(settings);
        layout = ComputeTableLayout(store.scale(), store.cell());
        // Seats are 1 and 2, so index 0 of each three-element array is never placed or drawn.
        for (int seat = 1; seat <= 2; ++seat) {
            hands[seat].place(layout.hand[seat], store);
            boards[seat].place(layout.scoreBoard[seat], store);
            plates[seat].place(layout.say[seat], store);
            timers[seat].place(layout.moveTimer[seat], store);
        }
        talon.place(layout.talon, store);
        centre.place(layout.centre, store);
        counter.place(layout.dealCounter, store);
        memo.place(layout.memo, store);
        for (int i = 0; i < 10; ++i) {
            // Ten cards, at positions 5, 8, …, 32; both hands show all ten, and the centre and
            // exhibit take some of them.
            cards.push_back(FaceAtPosition(5 + 3 * i));
        }
        // The surface is sized in device pixels. Setting its ratio lets compose paint in table
        // pixels, so a ratio of 2 doubles each side.
        surface = QImage(store.deviceSize(store.scale().table), QImage::Format_ARGB32_Premultiplied);
        surface.setDevicePixelRatio(ratio);
    }

    // Each place renders its own picture through the store. compose only copies those pictures
    // onto the surface, so this is where the drawing cost lies.
    void drawAll() {
        hands[1].draw(store, cards, 10, false);
        hands[2].draw(store, cards, 10, true);
        talon.draw(store, cardFromShortName("9h"), 15, cp1251::kHearts);
        // Eight exhibit slots, of which only the first four get cards; the rest stay
        // value-initialised.
        std::array<CardCode, 8> exhibit{};
        for (int k = 0; k < 4; ++k) {
            exhibit[k] = cards[k];
        }
        centre.draw(store, layout, {cards[5], cards[6]}, exhibit);
        for (int seat = 1; seat <= 2; ++seat) {
            ScoreBoardView view;
            view.drawPlate = true;
            view.turnMark = ScoreBoardView::TurnMark::Show;
            view.total = 125;
            view.dealPoints = 34;
            view.combination = 40;
            boards[seat].draw(store, seat, view);
            plates[seat].ShowSay(store, QStringLiteral("Player %1").arg(seat), 'y');
            timers[seat].draw(store, 12);
        }
        counter.draw(store, 7);
        memo.redraw(store);
    }

    void compose() {
        QPainter p(&surface);
        // The background goes first. The places are then blitted in list order, so a later one
        // covers an earlier one where they overlap.
        p.drawImage(0, 0, store.Background());
        for (const PlacePicture* place : std::initializer_list<const PlacePicture*>{
                 &hands[1], &hands[2], &talon, &centre, &boards[1], &boards[2], &plates[1],
                 &plates[2], &timers[1], &timers[2], &counter, &memo}) {
            place->blit(p);
        }
    }

    CardPictureStore store;
    TableLayout layout;
    std::array<HandPicture, 3> hands;
    std::array<ScoreBoardPicture, 3> boards;
    std::array<NamePlate, 3> plates;
    std::array<MoveTimerPicture, 3> timers;
    TalonPicture talon;
    TableCentrePicture centre;
    DealCounterPicture counter;
    MessageBoxPicture memo;
    std::vector<CardCode> cards;
    QImage surface;
};

void BM_RedrawAllPlaces(benchmark::State& state) {
    Table table(int(state.range(0)), qreal(state.range(1)));
    // The warm-up draw is kept out of the timed loop, so the loop measures steady redraws.
    table.drawAll(); // cells and stretched decorations are made once
    for (auto _ : state) {
        table.drawAll();
        table.compose();
        // Keeps the compiler from dropping the painting as unused.
        benchmark::DoNotOptimize(table.surface.constBits());
    }
}
// Every pair of size 1, 3 or 5 with ratio 1 or 2: six runs.
BENCHMARK(BM_RedrawAllPlaces)
    ->ArgsProduct({{1, 3, 5}, {1, 2}})
    ->ArgNames({"size", "ratio"})
    ->Unit(benchmark::kMillisecond);

void BM_ComposeOnly(benchmark::State& state) {
    Table table(int(state.range(0)), qreal(state.range(1)));
    table.drawAll();
    // Measures only the blitting of places that are already drawn.
    for (auto _ : state) {
        table.compose();
        benchmark::DoNotOptimize(table.surface.constBits());
    }
}
BENCHMARK(BM_ComposeOnly)
    ->ArgsProduct({{1, 5}, {1, 2}})
    ->ArgNames({"size", "ratio"})
    ->Unit(benchmark::kMillisecond);

// Loading after a change of settings, and the first redraw that makes the cached cells.
void BM_LoadAndFirstRedraw(benchmark::State& state) {
    for (auto _ : state) {
        // A new Table each iteration, so loading and building the cells are timed; nothing is
        // composed.
        Table table(int(state.range(0)), qreal(state.range(1)));
        table.drawAll();
        benchmark::DoNotOptimize(table.surface.constBits());
    }
}
BENCHMARK(BM_LoadAndFirstRedraw)
    ->ArgsProduct({{1, 5}, {1, 2}})
    ->ArgNames({"size", "ratio"})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varko

int main(int argc, char** argv) {
    // Uses the offscreen platform unless one is already set, so the benchmark runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
