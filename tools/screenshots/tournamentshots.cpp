// Screenshots of the online tournament against a varko-server of its own: the tournament window
// with occupied tables, and a tournament game between two windows of this process as each player
// sees it, with the move clocks.

#include "shots.h"
#include "shotserver.h"

#include "balloonhint.h"
#include "gamecontroller.h"
#include "onlinesession.h"
#include "onlinewiring.h"
#include "tablewidget.h"
#include "tftour.h"
#include "tourplay.h"
#include "tqelcardsbutton.h"
#include "userfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QPainter>

#include <cstdio>

namespace varko {

namespace {

// A test account with a fixed password and an address made from the lowercased nick.
TQelUser Member(const QByteArray& nick, const QByteArray& city, char sex) {
    TQelUser user;
    user.Nick = nick;
    user.Pw = "secret1";
    user.City = city;
    user.Sex = sex;
    user.EMail = nick.toLower() + "@mail.org";
    return user;
}

// Account creation and sign-in are sent back to back without waiting in between. The result is
// true only if the read succeeded within the default wait and creation had already reported 0;
// otherwise `created` is still −1.
bool signIn(OnlineSession& online, const TQelUser& member) {
    int created = -1;
    online.calls().createAccount(member, nullptr, [&created](int r) { created = r; });
    bool signedIn = false;
    online.calls().readAccount(member.Nick, member.Pw, nullptr,
                               [&](const ServiceRead<TQelUser>& read) {
                                   if (read.ok)
                                       online.takeSignedIn(read.value, AccountState::SignedIn);
                                   signedIn = read.ok;
                               });
    return WaitUntil([&] { return signedIn; }) && created == 0;
}

// Sits a member of the club who plays from elsewhere: the lobby shows the seat as taken.
void occupy(OnlineSession& online, int table, int seat, const TQelUser& member, qint64 score) {
    signIn(online, member);
    TQelClient client{member.Nick, score, 12, 0, "1-016", member.City, member.Sex, "10.0.0.7"};
    bool done = false;
    // The callback ignores the reply code and only ends the wait.
    online.calls().takeSeat(table, seat, '1', client, member.Pw, nullptr,
                            [&done](int) { done = true; });
    WaitUntil([&] { return done; });
}

TFTour* openLobby(TForm1& window) {
    window.tourPlay().OpenTournament();
    TFTour* lobby = window.tourPlay().lobby();
    if (lobby) {
        lobby->move(window.pos());
        // The lobby is pictured only once it has stopped waiting and holds a welcome text, plus
        // 300 ms of settling.
        WaitUntil([lobby] { return !lobby->waiting() && lobby->welcomeText() != QString(); });
        settle(window, 300);
    }
    return lobby;
}

// The lobby with the rules balloon of a table's seat, drawn where it stands over the window.
QImage withRules(TFTour& lobby, int table) {
    TQelCardsButton* seat = lobby.seatButton(table, 2);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(seat, &enter);
    QApplication::processEvents();
    QImage shot = lobby.grab().toImage();
    BalloonHint* rules = lobby.rulesBalloon();
    if (rules->isVisible()) {
        QPainter p(&shot);
        p.drawPixmap(lobby.mapFromGlobal(rules->pos()), rules->grab());
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(seat, &leave);
    return shot;
}

} // namespace

bool tournamentScreens(const QString& folder) {
    // Declared before the two windows, so the server outlives them and stops only after they
    // close.
    const ShotServer server;
    if (!server.started())
        return false;
    // Runs before each window is made, pointing its program folder at this server's directory.
    const auto useServer = [&server](AppContext& context) {
        SaveServerAddressFile(context.programFolder, server.directoryUrl());
    };
    SampleWindow ann(1, useServer), bob(1, useServer);
    // Moves Bob's window aside so the two windows do not cover each other.
    bob.window->move(800, 0);
    bool ok = true;
    for (SampleWindow* w : {&ann, &bob}) {
        settle(*w->window);
        leaveIntro(*w->window);
        bool started = false;
        QObject::connect(&w->window->online().session(), &OnlineSession::startUpDone,
                         [&started] { started = true; });
        w->window->online().start(true);
        ok &= WaitUntil([&] { return started; });
    }
    OnlineSession& annOnline = ann.window->online().session();
    OnlineSession& bobOnline = bob.window->online().session();
    ok &= signIn(annOnline, Member("Ann", "Oslo", 'W'));
    {
        // Others of the club who sit at other tables.
        const QString othersFolder = server.folder(QStringLiteral("others"));
        SaveServerAddressFile(othersFolder, server.directoryUrl());
        // A third session in its own folder fills tables 3 and 6. It is scoped to this block, so
        // it is gone before Ann opens her lobby.
        OnlineSession others(othersFolder);
        bool started = false;
        QObject::connect(&others, &OnlineSession::startUpDone, [&started] { started = true; });
        others.startUp(true);
        WaitUntil([&] { return started; });
        occupy(others, 3, 1, Member("Clara", "Berlin", 'W'), 0);
        occupy(others, 3, 2, Member("Diego", "Madrid", 'M'), 0);
        occupy(others, 6, 1, Member("Emma", "Boston", 'W'), 0);
    }
    TFTour* annLobby = openLobby(*ann.window);
    ok &= annLobby != nullptr;
    if (annLobby) {
        ok &= saveImage(withRules(*annLobby, 5), folder + QStringLiteral("/tournament-rules.png"));
        // Ann takes table 1, seat 1, and Bob later takes seat 2 of the same table, so the two
        // windows share one tournament game.
        annLobby->seatButton(1, 1)->click();
        ok &=
            WaitUntil([&] { return ann.window->tourPlay().state() >= TourPlay::State::Connected; });
        WaitUntil([annLobby] { return !annLobby->waiting(); });
        settle(*ann.window, 300);
        ok &= saveWidget(*annLobby, folder + QStringLiteral("/tournament-lobby-seated.png"));
    }
    ok &= signIn(bobOnline, Member("Bob", "Rome", 'M'));
    TFTour* bobLobby = openLobby(*bob.window);
    ok &= bobLobby != nullptr;
    if (bobLobby) {
        ok &= saveWidget(*bobLobby, folder + QStringLiteral("/tournament-lobby.png"));
        bobLobby->seatButton(1, 2)->click();
    }
    const GameSession& a = ann.context.session;
    const GameSession& b = bob.context.session;
    // Play can start only when both sessions report an active tournament table.
    ok &= WaitUntil([&] { return a.TableActive && a.Tournament && b.TableActive && b.Tournament; });
    // Each round lets Ann and then Bob move, at most 200 rounds. It stops early once `a.TrickNo`
    // is 4 and `a.NextSlot` is 2, or as soon as an earlier step has failed.
    for (int i = 0; i < 200 && ok; ++i) {
        if (a.TrickNo == 4 && a.NextSlot == 2)
            break;
        step(*ann.window, a);
        settle(*ann.window, 0);
        step(*bob.window, b);
        settle(*bob.window, 0);
    }
    // A few seconds of the move clock have passed.
    settle(*ann.window, 2500);
    ok &= save(*ann.window, folder + QStringLiteral("/tournament-game-seat1.png"));
    ok &= save(*bob.window, folder + QStringLiteral("/tournament-game-seat2.png"));
    return ok;
}

} // namespace varko
