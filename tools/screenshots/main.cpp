// Takes the README's screenshots: the menu screen and a game in progress at the window sizes
// given on the command line, and the named sets ("lan", "count", "boards", "designs", "newcomer",
// "radio", "languages", "online", "tourtop", "tournament", "stats", "help", "hint", or "dense"
// alone), written as PNG files into the folder given first.

#include "appcontext.h"
#include "balloonhint.h"
#include "gamecommands.h"
#include "gamecontroller.h"
#include "handpicture.h"
#include "lansession.h"
#include "shots.h"
#include "tablewidget.h"
#include "tform1.h"
#include "tformcount.h"
#include "tformpassword.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace varko {

// Runs the event loop in 10 ms slices for at least ms milliseconds and for as long as the
// controller's queue stays busy, but never past 8000 ms. With ms = 0 and an idle queue it returns
// at once; with ms = 300 it waits the full 300 ms even when idle; a queue that never empties ends
// the wait at 8 s.
void settle(TForm1& window, int ms) {
    QElapsedTimer clock;
    clock.start();
    while ((window.controller().queue().busy() || clock.elapsed() < ms) && clock.elapsed() < 8000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Sends only a left-button press, with no release, at (10, 10) in the window's own coordinates,
// and delivers it synchronously rather than posting it.
void leaveIntro(QWidget& window) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
}

// QImage::save picks the file format from the path's suffix, so every caller passes a ".png" path;
// the printed line reports success or failure for each file.
bool saveImage(const QImage& image, const QString& path) {
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// grab() renders the widget into a pixmap as it would paint now, whether or not it is covered on
// the screen.
bool saveWidget(QWidget& widget, const QString& path) {
    return saveImage(widget.grab().toImage(), path);
}

// Waits for the controller's queue to empty first, so the picture does not catch something
// half-way through.
bool save(TForm1& window, const QString& path) {
    settle(window);
    return saveWidget(window, path);
}

// The timer is started before the click so that it can fire while the Welcome window is the active
// modal widget; it stops on the first answer, so the name is typed and confirmed only once. It is
// destroyed when this function returns.
void startNewPlayerGame(TForm1& window) {
    // The Welcome window is answered once it shows, however long that takes.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        if (auto* welcome = qobject_cast<TFormPassword*>(QApplication::activeModalWidget())) {
            answer.stop();
            welcome->nameField()->setText(QStringLiteral("Ann"));
            welcome->okButton()->click();
        }
    });
    answer.start(50);
    window.newPlayerButton()->click();
}

// One move as a person would make it: the first legal card, an enabled button, or the
// computer's move on the tick.
void step(TForm1& window, const GameSession& s) {
    // A zero wait only lets a busy queue drain before the session's state is read.
    settle(window, 0);
    QPushButton* first = window.table().button(TableButton::First);
    // The user's turn: cards are tried in hand order, positions 1 to HandCount, and the first one
    // the controller accepts is played; if it accepts none, this step does nothing.
    if (s.Turn == TurnState::Seat2ToPlay && s.DealStarted == 2) {
        for (int p = 1; p <= s.HandCount[kSeatUser]; ++p)
            if (window.controller().handAccepts(s.Hands[kSeatUser].card(p))) {
                window.controller().handClicked(false, s.Hands[kSeatUser].card(p));
                return;
            }
    } else if (s.Turn == TurnState::Seat1ToPlay && s.DealStarted == 2) {
        // The computer's turn is driven by calling the controller's tick directly instead of
        // waiting for its timer.
        window.controller().tick();
    } else if (first->isEnabled() && first->isVisible()) {
        // In any other state the step presses the table's first button, but only if it is enabled
        // and visible; otherwise nothing happens, which is why every caller loops a bounded number
        // of times.
        first->click();
    }
}

// Unlike startNewPlayerGame, the Welcome window is answered by one single-shot try at 100 ms; if
// no TFormPassword is the active modal widget then, nothing is typed.
void playToFourthTrick(TForm1& window, AppContext& context) {
    QTimer::singleShot(100, [] {
        if (auto* welcome = qobject_cast<TFormPassword*>(QApplication::activeModalWidget())) {
            welcome->nameField()->setText(QStringLiteral("Ann"));
            welcome->okButton()->click();
        }
    });
    window.newPlayerButton()->click();
    const GameSession& s = context.session;
    // Stops at the first state where a trick is complete and TrickNo is 5, or after 200 steps,
    // whichever comes first.
    for (int i = 0; i < 200; ++i) {
        settle(window, 0);
        if (s.Turn == TurnState::TrickComplete && s.TrickNo == 5)
            break;
        step(window, s);
    }
}

namespace {

// A LAN game between two windows of this process over loopback, with a few chat lines, and the
// Welcome window's network layout.
bool lanScreens(const QString& folder) {
    // Both windows get the built-in word table and flight speed 6, so the two sides play at the
    // same pace.
    AppContext hostContext, guestContext;
    for (AppContext* c : {&hostContext, &guestContext}) {
        c->words = WordTable::builtIn();
        c->options.flightSpeed = 6;
    }
    // The Welcome window is built on its own, filled with remembered values and switched to the
    // guest layout; one processEvents pass lays it out before it is grabbed.
    TFormPassword welcome(hostContext.words, QStringLiteral("Ann"), true);
    welcome.setRemembered(QStringLiteral("192.168.1.20"), QStringLiteral("25666"));
    welcome.chooseGuest(true);
    welcome.show();
    QApplication::processEvents();
    bool ok = welcome.grab().save(folder + QStringLiteral("/welcome-network.png"));
    welcome.hide();

    TForm1 host(hostContext), guest(guestContext);
    host.move(0, 0);
    guest.move(800, 0);
    host.show();
    guest.show();
    for (TForm1* w : {&host, &guest})
        leaveIntro(*w);
    // The guest joins on loopback at the port the host's session reports as listening.
    host.lanSession().host(0, "Ann");
    guest.lanSession().join(QStringLiteral("127.0.0.1"), host.lanSession().listeningPort(), "Bob");
    QElapsedTimer clock;
    clock.start();
    // Waits up to 5 s for the guest to reach PeerConnected; if it never does, the run goes on and
    // the shot shows whatever state was reached.
    while (guest.lanSession().state() != LanSession::State::PeerConnected && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    // Shows and raises each window's table so it lies above the menu screen left after the intro.
    for (TForm1* w : {&host, &guest}) {
        w->table().show();
        w->table().raise();
    }
    guest.controller().StartLanGame(guest.lanSession(), QStringLiteral("Bob"));
    host.controller().StartLanGame(host.lanSession(), QStringLiteral("Ann"));
    host.controller().sendChat(QStringLiteral("Good luck!"));
    // Each pass steps both windows; a step only acts when its own window has a move or an enabled
    // button, so the two sides advance in turn. The guest's chat line goes out on pass 20, and the
    // loop ends once the host sees trick 4 complete, or after 300 passes.
    for (int i = 0; i < 300; ++i) {
        if (hostContext.session.Turn == TurnState::TrickComplete &&
            hostContext.session.TrickNo == 4)
            break;
        step(host, hostContext.session);
        step(guest, guestContext.session);
        if (i == 20)
            guest.controller().sendChat(QStringLiteral("Thanks, you too"));
    }
    settle(host, 300);
    ok &= save(host, folder + QStringLiteral("/lan-host.png"));
    for (TForm1* w : {&host, &guest}) {
        w->confirm = [](const QString&) { return true; };
        w->close();
    }
    return ok;
}

// The general count window of a game in progress in its four designs, and the deal counter's
// balloon.
bool countScreens(const QString& folder) {
    AppContext context;
    context.words = WordTable::builtIn();
    context.options.flightSpeed = 6;
    context.graphics = WindowGraphics(LibraryFolder());
    TForm1 window(context);
    window.move(0, 0);
    window.show();
    leaveIntro(window);
    playToFourthTrick(window, context);
    settle(window);

    bool ok = true;
    // The design options are changed on the live context before each opening, so every count
    // window is built in the next design.
    for (const ShotDesign& design : kShotDesigns) {
        context.options.purpleWindows = design.purple;
        context.options.windowDesign = design.gray;
        bool saved = false;
        const QString path = folder + QStringLiteral("/count-%1.png").arg(design.name);
        // The single shot looks for the count window 400 ms later; if the active modal widget is
        // not a TFormCount, nothing is saved, saved stays false and ok becomes false. Rejecting
        // the window ends the trigger below.
        QTimer::singleShot(400, [&saved, path] {
            if (auto* count = qobject_cast<TFormCount*>(QApplication::activeModalWidget())) {
                saved = saveWidget(*count, path);
                count->reject();
            }
        });
        window.generalScoreAction()->trigger();
        ok &= saved;
    }

    // The balloon as the mouse rests on the deal counter, in the window's corner.
    TableWidget& table = window.table();
    // A synthetic move with no button held, given with both the local and the global position of
    // the deal counter's centre, as a resting mouse would produce.
    QMouseEvent move(QEvent::MouseMove, QPointF(table.layout().dealCounter.center()),
                     QPointF(table.mapToGlobal(table.layout().dealCounter.center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&table, &move);
    settle(window);
    // The balloon is optional: when none is shown, no file is written and ok is left unchanged.
    if (BalloonHint* balloon = window.gameCommands().balloon()) {
        const QString path = folder + QStringLiteral("/count-balloon.png");
        const bool saved = balloon->grab().save(path);
        std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
        ok &= saved;
    }
    window.confirm = [](const QString&) { return true; };
    window.close();
    return ok;
}

// The score boards on their board pictures with the deal counter between them, cut from a game in
// progress at the small and the large window size.
bool boardScreens(const QString& folder) {
    bool ok = true;
    // Window size 1 is the small size and 4 the large one, the same values the size arguments of
    // main take.
    for (int size : {1, 4}) {
        SampleWindow shot(size);
        TForm1& window = *shot.window;
        AppContext& context = shot.context;
        leaveIntro(window);
        playToFourthTrick(window, context);
        // The trick collected, so that the pointing hand shows who leads the next.
        window.table().button(TableButton::First)->click();
        settle(window, 300);
        const TableLayout& l = window.table().layout();
        // The margin is 12 scaled by the table's scale, so at a scale that doubles lengths the cut
        // grows by 24 px on each side.
        const int margin = l.scale.len(12);
        // The smallest rectangle holding both score boards and the deal counter, grown by the
        // margin on all four sides; grab() with a rectangle copies only that part of the window.
        const QRect boards = l.scoreBoard[1]
                                 .united(l.scoreBoard[2])
                                 .united(l.dealCounter)
                                 .adjusted(-margin, -margin, margin, margin);
        const QString path = QStringLiteral("%1/scoreboards-size%2.png").arg(folder).arg(size);
        const bool saved = window.grab(boards).save(path);
        std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
        ok &= saved;
        window.confirm = [](const QString&) { return true; };
        window.close();
    }
    return ok;
}

// A game at window size 1 on a screen of twice the density, and the user's hand as the table
// draws it at single and at double density.
bool denseScreens(const QString& folder) {
    SampleWindow shot(1);
    TForm1& window = *shot.window;
    leaveIntro(window);
    playToFourthTrick(window, shot.context);
    bool ok = save(window, folder + QStringLiteral("/game-size1-2x.png"));
    const GameSession& s = shot.context.session;
    // Each pass builds a fresh picture store at the small window's scale with the given device
    // pixel ratio, places a hand in the table's own rectangle for the user's hand and draws the
    // live session's cards, giving hand-1x.png and hand-2x.png.
    for (const qreal ratio : {1.0, 2.0}) {
        CardPictureStore store;
        store.setScale(TableScale::forWindowSize(kWindowSmall));
        store.setDevicePixelRatio(ratio);
        PictureSettings settings;
        store.LoadFaces(settings);
        store.LoadBackground(settings);
        HandPicture hand;
        hand.place(window.table().layout().hand[kSeatUser], store);
        hand.draw(store, s.Hands[kSeatUser], s.HandCount[kSeatUser], true);
        ok &=
            saveImage(hand.image(), QStringLiteral("%1/hand-%2x.png").arg(folder).arg(int(ratio)));
    }
    window.confirm = [](const QString&) { return true; };
    window.close();
    return ok;
}

} // namespace
} // namespace varko

using namespace varko;

int main(int argc, char** argv) {
    // The screen's density is fixed when the application starts, so "dense" is a run of its own.
    const bool dense = argc == 3 && QByteArray(argv[2]) == "dense";
    if (dense)
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    // The application is created before the arguments are checked; fewer than two arguments print
    // the usage and exit with code 2.
    if (argc < 3) {
        std::fprintf(stderr, "usage: varko-screenshots FOLDER SIZE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath creates the output folder and any missing parents, and succeeds if it already exists.
    QDir().mkpath(folder);
    bool ok = true;
    if (dense)
        return denseScreens(folder) ? 0 : 1;
    // Each argument after the folder is handled in turn, and ok only falls once any set fails, so
    // the exit code is 1 if any file was not written.
    for (int a = 2; a < argc; ++a) {
        if (QByteArray(argv[a]) == "lan") {
            ok &= lanScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "designs") {
            ok &= designScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "newcomer") {
            ok &= newcomerScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "radio") {
            ok &= radioScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "languages") {
            ok &= languageScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "boards") {
            ok &= boardScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "calendar") {
            ok &= calendarScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "onlinemenu") {
            ok &= onlineMenuScreen(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "tourtop") {
            ok &= tourTopScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "tournament") {
            ok &= tournamentScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "online") {
            ok &= onlineScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "gif") {
            ok &= gifScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "stats") {
            ok &= statsScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "help") {
            ok &= helpScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "hint") {
            ok &= hintScreens(folder);
            continue;
        }
        if (QByteArray(argv[a]) == "count") {
            ok &= countScreens(folder);
            continue;
        }
        // Any argument that is not a set name is read as a window size; std::atoi gives 0 for a
        // word that is not a number.
        const int size = std::atoi(argv[a]);
        SampleWindow shot(size);
        TForm1& window = *shot.window;
        AppContext& context = shot.context;
        // Three pictures per size from one window: the intro, the menu after a press on the intro,
        // and a game after playToFourthTrick.
        settle(window);
        ok &= save(window, QStringLiteral("%1/intro-size%2.png").arg(folder).arg(size));
        window.table().setFocus();
        leaveIntro(window);
        ok &= save(window, QStringLiteral("%1/menu-size%2.png").arg(folder).arg(size));

        playToFourthTrick(window, context);
        ok &= save(window, QStringLiteral("%1/game-size%2.png").arg(folder).arg(size));
        // confirm always answers yes, so closing a window with a game in progress asks no
        // question.
        window.confirm = [](const QString&) { return true; };
        window.close();
    }
    return ok ? 0 : 1;
}
