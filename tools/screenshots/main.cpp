// Takes the README's screenshots: the menu screen and a game in progress at the window sizes
// given on the command line, written as PNG files into the folder given first.

#include "appcontext.h"
#include "gamecontroller.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformpassword.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using namespace varko;

namespace {

void settle(TForm1& window, int ms = 150) {
    QElapsedTimer clock;
    clock.start();
    while ((window.controller().queue().busy() || clock.elapsed() < ms) && clock.elapsed() < 8000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool save(TForm1& window, const QString& path) {
    settle(window);
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// One move as a person would make it: the first legal card, an enabled button, or the
// computer's move on the tick.
void step(TForm1& window, const GameSession& s) {
    settle(window, 0);
    QPushButton* first = window.table().button(TableButton::First);
    if (s.Turn == TurnState::Seat2ToPlay && s.DealStarted == 2) {
        for (int p = 1; p <= s.HandCount[kSeatUser]; ++p)
            if (window.controller().handAccepts(s.Hands[kSeatUser].card(p))) {
                window.controller().handClicked(false, s.Hands[kSeatUser].card(p));
                return;
            }
    } else if (s.Turn == TurnState::Seat1ToPlay && s.DealStarted == 2) {
        window.controller().tick();
    } else if (first->isEnabled() && first->isVisible()) {
        first->click();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: varko-screenshots FOLDER SIZE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = true;
    for (int a = 2; a < argc; ++a) {
        const int size = std::atoi(argv[a]);
        AppContext context;
        context.words = WordTable::builtIn();
        context.options.windowSize = size;
        context.options.flightSpeed = 6;
        TForm1 window(context);
        window.move(0, 0);
        window.show();
        settle(window);
        ok &= save(window, QStringLiteral("%1/intro-size%2.png").arg(folder).arg(size));
        window.table().setFocus();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
        ok &= save(window, QStringLiteral("%1/menu-size%2.png").arg(folder).arg(size));

        QTimer::singleShot(100, [] {
            if (auto* welcome = qobject_cast<TFormPassword*>(QApplication::activeModalWidget())) {
                welcome->nameField()->setText(QStringLiteral("Ann"));
                welcome->okButton()->click();
            }
        });
        window.newPlayerButton()->click();
        // Play on until the fourth trick lies on the table.
        const GameSession& s = context.session;
        for (int i = 0; i < 200; ++i) {
            settle(window, 0);
            if (s.Turn == TurnState::TrickComplete && s.TrickNo == 5)
                break;
            step(window, s);
        }
        ok &= save(window, QStringLiteral("%1/game-size%2.png").arg(folder).arg(size));
        window.confirm = [](const QString&) { return true; };
        window.close();
    }
    return ok ? 0 : 1;
}
