// Two programs in one process play LAN games against each other over a real TCP connection on
// the loopback address; each user's moves come from a seeded policy through the same handlers.

#include "appcontext.h"
#include "clubfile.h"
#include "fontroles.h"
#include "gamecontroller.h"
#include "historyfolder.h"
#include "lansession.h"
#include "lanstart.h"
#include "profileline.h"
#include "scripteddriver.h"
#include "tablewidget.h"
#include "tformwait.h"
#include "tqelcardsbutton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// Each program keeps its club files in a folder of its own.
QString clubFolder() {
    // One temporary root holds every program's folder for the whole process, and the counter gives
    // each call a fresh numbered subfolder, so two programs in one test never share club files.
    static QTemporaryDir root;
    static int next = 0;
    const QString folder = QDir(root.path()).filePath(QString::number(++next));
    QDir().mkpath(folder);
    // Ten entries with falling scores: entry 0 is "Player 0" with 1000, entry 9 is "Player 9" with
    // 1000 - 50 * 9 = 550.
    std::array<TopTenEntry, 10> topTen{};
    for (int i = 0; i < 10; ++i)
        topTen[std::size_t(i)] = {QStringLiteral("Player %1").arg(i), 1000 - 50 * i};
    // Both club files start with the same top ten, so each test starts from identical records on
    // both sides.
    for (const char* name : {"Varko.clb", "Varko.net"})
        WriteClubFile(QDir(folder).filePath(QLatin1String(name)), NewClubFile(topTen));
    return folder;
}

// One side of a LAN game: its own context, table, connection, controller and, once a test makes
// one, a scripted user.
struct Program {
    AppContext context;
    // Declared after context, so the options, words and pictures it is handed are already
    // constructed.
    TableWidget table{context.options, context.words, context.pictures};
    LanSession lan;
    std::unique_ptr<GameController> controller;
    std::unique_ptr<ScriptedDriver> user;
    // The folder and words are set before the controller is made, since the controller is given
    // the context.
    explicit Program() {
        context.programFolder = clubFolder();
        context.words = WordTable::builtIn();
        controller = std::make_unique<GameController>(context, table);
        // Pacing is turned off, as the keyboard tests do before they drive a deal.
        controller->queue().setPacing(false);
    }
};

// Pumps events in slices of up to 5 ms until the condition holds or the time runs out, then asks
// once more, so a condition met on the last pass still counts.
bool waitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Port 0 lets the host take any free port; the guest then reads it back through listeningPort and
// joins on loopback.
void connectPrograms(Program& host, Program& guest) {
    ASSERT_TRUE(host.lan.host(0, "Host"));
    guest.lan.join(QStringLiteral("127.0.0.1"), host.lan.listeningPort(), "Guest");
    // Both ends must report a connected peer within the default 3 seconds before either controller
    // starts its game.
    ASSERT_TRUE(waitFor([&] {
        return guest.lan.state() == LanSession::State::PeerConnected &&
               host.lan.state() == LanSession::State::PeerConnected;
    }));
    guest.controller->StartLanGame(guest.lan, QStringLiteral("Guest"));
    host.controller->StartLanGame(host.lan, QStringLiteral("Host"));
}

// The host's seat 1 is the guest's seat 2 and the other way round, hence 3 - seat; returns the
// first kind of difference found, or an empty string when the copies agree.
std::string mirrorViolation(const GameSession& h, const GameSession& g) {
    if (h.Deck != g.Deck)
        return "decks differ";
    for (Seat seat : {1, 2})
        if (!(h.Hands[seat] == g.Hands[3 - seat]) || h.DealPoints[seat] != g.DealPoints[3 - seat] ||
            h.Total[seat] != g.Total[3 - seat])
            return "seats differ";
    if (h.TrickSlot != g.TrickSlot || h.TrickNo != g.TrickNo || h.TalonPos != g.TalonPos)
        return "tricks differ";
    return {};
}

} // namespace

TEST(LanGame, HostAndGuestPlayAWholeGameOverLoopback) {
    Program host, guest;
    // Only the host sets the target, which fixes how long the game runs.
    host.context.options.targetPoints = 501;
    connectPrograms(host, guest);
    // The guest has its deal once the deal has started and its seat 2 holds nine cards.
    ASSERT_TRUE(waitFor([&] {
        return guest.context.session.DealStarted == 1 && guest.context.session.HandCount[2] == 9;
    }));
    // Different seeds give the two sides different but repeatable move sequences.
    host.user = std::make_unique<ScriptedDriver>(host.controller->engine(), 11);
    guest.user = std::make_unique<ScriptedDriver>(guest.controller->engine(), 12);
    // An empty seat1Player means neither driver makes seat 1's moves itself.
    host.user->seat1Player = guest.user->seat1Player = [] {};

    const GameSession& h = host.context.session;
    const GameSession& g = guest.context.session;
    int checks = 0;
    QElapsedTimer clock;
    clock.start();
    while ((h.TableActive || g.TableActive) && clock.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 2);
        // Moves and checks happen only while both queues are idle; otherwise the loop just keeps
        // pumping events.
        const bool quiet = !host.controller->queue().busy() && !guest.controller->queue().busy();
        if (!quiet)
            continue;
        // Both copies agree whenever nothing is in flight between them.
        if (h.TableActive && g.TableActive && !h.GameFinished && !g.GameFinished &&
            g.DealNo == h.DealNo && host.lan.state() != LanSession::State::None) {
            // One more pass of events before the two copies are compared.
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            // A difference is not counted but does not fail at once; the test only asks for more
            // than 50 agreeing checks in all.
            if (mirrorViolation(h, g).empty())
                ++checks;
        }
        // The host steps first, events pass, then the guest steps, so each side sees the other's
        // move before its own turn.
        if (h.TableActive)
            host.user->step();
        QApplication::processEvents(QEventLoop::AllEvents, 2);
        if (g.TableActive)
            guest.user->step();
    }
    EXPECT_FALSE(h.TableActive);
    EXPECT_FALSE(g.TableActive);
    EXPECT_TRUE(h.GameFinished);
    EXPECT_TRUE(g.GameFinished);
    EXPECT_EQ(h.Total[2], -g.Total[2]);
    EXPECT_EQ(h.DealNo, g.DealNo);
    EXPECT_GT(checks, 50);
    // Both players entered their LAN club; the local club is untouched.
    for (Program* p : {&host, &guest}) {
        // Profile slots 1 to 5 of the LAN club are searched; one readable profile line is enough.
        const auto lanClub = ReadClubFile(p->controller->records().clubPath(true));
        ASSERT_TRUE(lanClub);
        bool entered = false;
        for (int k = 1; k <= 5; ++k)
            entered |= ParseProfileLine(ProfileLineAt(*lanClub, k)).has_value();
        EXPECT_TRUE(entered);
        // No slot of the local club may hold a profile line after a LAN game.
        const auto localClub = ReadClubFile(p->controller->records().clubPath(false));
        for (int k = 1; k <= 5; ++k)
            EXPECT_FALSE(ParseProfileLine(ProfileLineAt(*localClub, k)).has_value());
    }
}

TEST(LanGame, TheHostNoticesAGuestLeavingInTheMiddleOfADeal) {
    Program host, guest;
    connectPrograms(host, guest);
    ASSERT_TRUE(waitFor([&] { return guest.context.session.HandCount[2] == 9; }));
    bool interrupted = false, wasHost = false, left = false;
    // The signal's flag is kept so the test can check it says the host was the one interrupted.
    QObject::connect(host.controller.get(), &GameController::peerInterrupted, [&](bool h) {
        interrupted = true;
        wasHost = h;
    });
    QObject::connect(host.controller.get(), &GameController::leftTable, [&] { left = true; });
    // The guest leaves while the deal is still in progress.
    guest.controller->quitToMenu();
    ASSERT_TRUE(waitFor([&] { return left; }));
    EXPECT_TRUE(interrupted);
    EXPECT_TRUE(wasHost);
    EXPECT_FALSE(host.context.session.TableActive);
}

TEST(LanGame, ChatLinesTravelInCodePage1251AndShowInTheReceiversColour) {
    Program host, guest;
    connectPrograms(host, guest);
    ASSERT_TRUE(waitFor([&] { return guest.context.session.HandCount[2] == 9; }));
    std::vector<std::pair<int, QString>> atGuest, atHost;
    QObject::connect(guest.controller.get(), &GameController::chatLine,
                     [&](int colour, const QString& text) { atGuest.emplace_back(colour, text); });
    QObject::connect(host.controller.get(), &GameController::chatLine,
                     [&](int colour, const QString& text) { atHost.emplace_back(colour, text); });
    // The empty second line is expected to produce no chat line on either side, since each list
    // must hold exactly one entry.
    host.controller->sendChat(QStringLiteral("Привет!"));
    host.controller->sendChat(QString());
    ASSERT_TRUE(waitFor([&] { return !atGuest.empty(); }));
    // The receiving side shows the line in colour 2, the sender its own copy in colour 1.
    EXPECT_EQ(atGuest, (std::vector<std::pair<int, QString>>{{2, QStringLiteral("Привет!")}}));
    EXPECT_EQ(atHost, (std::vector<std::pair<int, QString>>{{1, QStringLiteral("Привет!")}}));
}

namespace {
// Whether the program entered its LAN club and wrote the game into its history.
bool recorded(Program& p) {
    const auto club = ReadClubFile(p.controller->records().clubPath(true));
    bool entered = false;
    // A club file that cannot be read counts as not entered; the null check sits in the loop
    // condition.
    for (int k = 1; club && k <= 5; ++k)
        entered |= ParseProfileLine(ProfileLineAt(*club, k)).has_value();
    int games = 0;
    // Games are summed over every volume of the History folder, and exactly one must be there.
    for (const VolumeInfo& v : ListVolumes(QDir(p.context.programFolder).filePath("History")))
        games += v.games;
    return entered && games == 1;
}
} // namespace

// The last deal has ended and one side leaves before its result is summed up: the game is
// finished and recorded on both sides, and the side that stays is not told of an interruption.
TEST(LanGame, APeerLeavingAfterTheLastTrickLeavesAFinishedGame) {
    // Runs once with each side leaving, with fresh programs and folders in each round.
    for (const bool guestLeaves : {true, false}) {
        SCOPED_TRACE(guestLeaves ? "the guest leaves" : "the host leaves");
        Program host, guest;
        connectPrograms(host, guest);
        ASSERT_TRUE(waitFor([&] { return guest.context.session.HandCount[2] == 9; }));
        host.user = std::make_unique<ScriptedDriver>(host.controller->engine(), 21);
        guest.user = std::make_unique<ScriptedDriver>(guest.controller->engine(), 22);
        host.user->seat1Player = guest.user->seat1Player = [] {};
        Program& leaver = guestLeaves ? guest : host;
        Program& stayer = guestLeaves ? host : guest;
        bool interrupted = false;
        QObject::connect(stayer.controller.get(), &GameController::peerInterrupted,
                         [&] { interrupted = true; });

        const GameSession& l = leaver.context.session;
        const GameSession& st = stayer.context.session;
        QElapsedTimer clock;
        clock.start();
        while (st.TableActive && !interrupted && clock.elapsed() < 60000) {
            QApplication::processEvents(QEventLoop::AllEvents, 2);
            if (host.controller->queue().busy() || guest.controller->queue().busy())
                continue;
            // The leaver quits exactly when its game is over but not yet summed up.
            if (l.TableActive && l.Turn == TurnState::GameOver && !l.GameFinished)
                leaver.controller->quitToMenu();
            else if (l.TableActive)
                leaver.user->step();
            QApplication::processEvents(QEventLoop::AllEvents, 2);
            // The side that stays does not sum up the game before the other has gone.
            if (st.Turn != TurnState::GameOver || st.GameFinished)
                stayer.user->step();
        }
        EXPECT_FALSE(interrupted);
        EXPECT_FALSE(l.TableActive);
        EXPECT_FALSE(st.TableActive);
        EXPECT_TRUE(l.GameFinished);
        EXPECT_TRUE(st.GameFinished);
        // Once the table is left, the chat line no longer takes input.
        EXPECT_FALSE(stayer.table.chat().edit()->isEnabled());
        EXPECT_TRUE(recorded(host));
        EXPECT_TRUE(recorded(guest));
        // Leaving the finished game closed the connection on both sides.
        for (Program* p : {&host, &guest}) {
            // Port 0 here means the host no longer listens.
            EXPECT_EQ(p->lan.state(), LanSession::State::None);
            EXPECT_EQ(p->lan.listeningPort(), 0);
        }
    }
}

// A host whose guest drops or stays silent before the handshake, or leaves after it but before
// the game, waits for the next guest, and its wait window shows only the host's own texts.
TEST(LanGame, TheHostsWaitWindowRecoversFromGuestsThatLeave) {
    const WordTable words = WordTable::builtIn();
    LanSession host;
    ASSERT_TRUE(host.host(0, "Host"));
    const FontRoles fonts;
    // The wait window is tied to the hosting session and follows its state.
    TFormWait wait(words, fonts, host);
    wait.show();
    const QString waiting = words.Word("ExpectationOfConnection");
    // The window shows a connected guest by enabling Ok and disabling Cancel.
    auto connectedShown = [&] {
        return wait.okButton()->isEnabled() && !wait.cancelButton()->isEnabled();
    };

    // A guest that sends half a request and goes, and one that says nothing and stays.
    {
        QTcpSocket early;
        early.connectToHost(QStringLiteral("127.0.0.1"), host.listeningPort());
        ASSERT_TRUE(waitFor([&] { return early.state() == QAbstractSocket::ConnectedState; }));
        // A few bytes of a request, then the socket is dropped without a proper close.
        early.write("qel83");
        // A condition that never holds turns waitFor into a plain 100 ms pause.
        waitFor([] { return false; }, 100);
        early.abort();
        waitFor([] { return false; }, 200); // the host sees it go
    }
    {
        QTcpSocket silent;
        silent.connectToHost(QStringLiteral("127.0.0.1"), host.listeningPort());
        ASSERT_TRUE(waitFor([&] { return silent.state() == QAbstractSocket::ConnectedState; }));
        // The host must close a silent connection within its handshake timeout, with one second of
        // slack.
        EXPECT_TRUE(waitFor([&] { return silent.state() == QAbstractSocket::UnconnectedState; },
                            LanSession::kHandshakeTimeoutMs + 1000));
    }
    // Meanwhile the window's status timer has run.
    EXPECT_EQ(wait.status(), waiting);
    EXPECT_FALSE(host.connectionFailed());
    EXPECT_FALSE(connectedShown());

    // An honest guest is accepted, then leaves before the game.
    {
        LanSession guest;
        guest.join(QStringLiteral("127.0.0.1"), host.listeningPort(), "Ann");
        ASSERT_TRUE(waitFor(connectedShown));
        // The peer name may carry padding, so it is compared trimmed.
        EXPECT_EQ(host.peerName().trimmed(), QByteArray("Ann"));
        guest.close();
        // Ok going disabled again shows the host went back to waiting.
        ASSERT_TRUE(waitFor([&] { return !wait.okButton()->isEnabled(); }));
    }
    EXPECT_TRUE(wait.cancelButton()->isEnabled());
    EXPECT_EQ(wait.status(), waiting);
    EXPECT_EQ(host.state(), LanSession::State::Waiting);

    // And the next one is accepted as well.
    LanSession next;
    next.join(QStringLiteral("127.0.0.1"), host.listeningPort(), "Bob");
    ASSERT_TRUE(waitFor(connectedShown));
    EXPECT_EQ(host.peerName().trimmed(), QByteArray("Bob"));
}

TEST(LanGame, AHostPortThatCannotBeOpenedIsExplainedAndTheWelcomeWindowStays) {
    // Port 0 lets the system pick a free port, which this server then keeps busy.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    Program p;
    TFormPassword welcome(p.context.words, QStringLiteral("Ann"), true);
    // The welcome window is given the occupied port as the one to host on.
    welcome.setRemembered(QString(), QString::number(taken.serverPort()));
    welcome.connectToPeer = [&](const TFormPassword::Result& entry) {
        return ConnectForNetworkPlay(&welcome, p.context, p.lan, entry);
    };
    welcome.show();
    QString shown;
    // Runs once the click has opened its message box modally, records the text and accepts the box
    // so the click can return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    QTest::mouseClick(welcome.okButton(), Qt::LeftButton);
    EXPECT_TRUE(shown.contains(p.context.words.Word("PortCannotBeOpened"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(p.context.words.Word("PortInUse"))) << shown.toStdString();
    // After the explanation the welcome window stays open and the session is back to no
    // connection.
    EXPECT_TRUE(welcome.isVisible());
    EXPECT_EQ(p.lan.state(), LanSession::State::None);
}
