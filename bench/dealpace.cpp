// Measures the pace of one deal against the computer in the real window with pacing on: the
// wall time from "To Begin" to the end of the deal, and how much of it the waited sounds take.
// Usage: deal_pace [flight speed 1..6] [sound 0|1]

#include "appcontext.h"
#include "gamecontroller.h"
#include "tablewidget.h"
#include "tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

using namespace varko;

namespace {

void waitIdle(TForm1& window) {
    while (window.controller().queue().busy())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    AppContext context;
    context.words = WordTable::builtIn();
    context.options.flightSpeed = argc > 1 ? std::atoi(argv[1]) : 4;
    context.options.soundOn = argc > 2 ? std::atoi(argv[2]) != 0 : true;
    TForm1 window(context);
    window.show();
    QApplication::processEvents();
    window.table().show(); // the table screen, as the Welcome window would leave it
    window.controller().StartNewPlayerGame(QStringLiteral("Bench"));
    waitIdle(window);
    const GameSession& s = context.session;
    QElapsedTimer clock;
    clock.start();
    int moves = 0;
    for (int i = 0; i < 2000 && s.Turn != TurnState::DealOver && s.Turn != TurnState::GameOver;
         ++i) {
        waitIdle(window);
        QPushButton* first = window.table().button(TableButton::First);
        if (s.Turn == TurnState::Seat2ToPlay && s.DealStarted == 2) {
            for (int p = 1; p <= s.HandCount[kSeatUser]; ++p)
                if (window.controller().handAccepts(s.Hands[kSeatUser].card(p))) {
                    window.controller().handClicked(false, s.Hands[kSeatUser].card(p));
                    ++moves;
                    break;
                }
        } else if (s.Turn == TurnState::Seat1ToPlay && s.DealStarted == 2) {
            window.controller().tick();
        } else if (!first->isHidden() && first->isEnabled()) {
            first->click();
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    waitIdle(window);
    std::printf("flight speed %d, sound %s: one deal (%d user cards) took %.1f s\n",
                context.options.flightSpeed, context.options.soundOn ? "on" : "off", moves,
                clock.elapsed() / 1000.0);
    return 0;
}
