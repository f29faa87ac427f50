// Screenshots of the tournament against a varko-server of its own: twelve members play one game
// each at its tables, three sit down again, and a member who has not played yet looks at the
// lobby, the tournament top ten and the world top ten's tournament table; the lobby and the top
// ten in Russian and Japanese too.

#include "shots.h"
#include "shotserver.h"

#include "dresswindow.h"
#include "fontsettings.h"
#include "onlinesession.h"
#include "scriptedtournamentclient.h"
#include "serviceendpoints.h"
#include "tformserverread.h"
#include "tformtourtop10.h"
#include "tftour.h"
#include "tourseatphotos.h"
#include "tourtoptenpanel.h"
#include "tqelcardsbutton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRadioButton>

#include <utility>

#include <cstdio>

namespace varko {

namespace {

// Fills a freshly started varko-server with thirteen sample members, then photographs the
// tournament windows against it. tourTopScreens starts the server with a raised sign-in limit and
// waits for its directory. It then calls populate, which creates the accounts and photos, seats
// twelve members at six tables and lets scripted clients play those games out. Three members sit
// down again and Diego signs in on the shared OnlineSession. shots then runs once per window
// design and once per language, waiting on each window's waiting() flag before saving it, and
// every step folds into one ok flag so a failure does not stop the later shots.
struct Player {
    const char* nick;
    const char* city;
    const char* country;
    char sex;
    QColor colour;
};

// Order matters: populate seats the first twelve in pairs, so table 1 is Ann against Hugo and
// table 6 is Emma against Sven, and Diego, last, never plays and is the member who looks on.
const Player kPlayers[] = {
    {"Ann", "Oslo", "1-035", 'W', QColor(170, 80, 120)},
    {"Hugo", "Lyon", "1-015", 'M', QColor(80, 120, 160)},
    {"Boris", "Moscow", "1-001", 'M', QColor(70, 110, 170)},
    {"Felix", "Wien", "1-004", 'M', QColor(120, 140, 60)},
    {"Clara", "Berlin", "1-016", 'W', QColor(90, 150, 90)},
    {"Greta", "Malmo", "1-044", 'W', QColor(160, 100, 60)},
    {"Karel", "Praha", "1-010", 'M', QColor(60, 130, 140)},
    {"Ivan", "Kazan", "1-001", 'M', QColor(130, 70, 70)},
    {"Giulia", "Roma", "1-024", 'W', QColor(180, 120, 50)},
    {"Jonas", "Bergen", "1-035", 'M', QColor(90, 90, 160)},
    {"Emma", "Madrid", "1-043", 'W', QColor(120, 90, 170)},
    {"Sven", "Uppsala", "1-044", 'M', QColor(100, 150, 130)},
    {"Diego", "Madrid", "1-043", 'M', QColor(150, 110, 80)},
};

// The password is derived from the nick, e.g. "Ann" gives "pw-Ann", so account creation, seating
// and sign-in agree without storing it anywhere.
QByteArray Pw(const char* nick) {
    return QByteArray("pw-") + nick;
}

// Blocks until the seating callback reports. result starts at -1 so any reply ends the wait, and
// only a reply of 0 counts as seated; a refusal or a wait that gives up prints the member and the
// code and returns false.
bool sit(OnlineSession& online, int table, int seat, const Player& p) {
    int result = -1;
    const TQelClient who{p.nick, 0, 0, 0, p.country, p.city, p.sex, "127.0.0.1"};
    online.calls().takeSeat(table, seat, '1', who, Pw(p.nick), nullptr, [&](int r) { result = r; });
    if (WaitUntil([&] { return result >= 0; }) && result == 0)
        return true;
    std::printf("%s could not sit down at table %d (%d)\n", p.nick, table, result);
    return false;
}

// Members join with photos; the first twelve play six whole games.
bool populate(OnlineSession& online, quint16 basePort) {
    // Counts the callbacks still outstanding, two per member (account and photo), so thirteen
    // members make 26 and the wait below ends only once all of them have answered.
    int pending = 0;
    bool ok = true;
    for (const Player& p : kPlayers) {
        TQelUser user;
        user.Nick = p.nick;
        user.Pw = Pw(p.nick);
        user.City = p.city;
        user.Country2 = p.country;
        user.Sex = p.sex;
        // The address is the nick in lower case before a fixed domain.
        user.EMail = QByteArray(p.nick).toLower() + "@mail.org";
        pending += 2;
        online.calls().createAccount(user, nullptr, [&](int r) {
            ok &= r == 0;
            --pending;
        });
        online.calls().uploadPhoto(p.nick, Pw(p.nick), SamplePhoto(p.colour, QChar(p.nick[0])),
                                   nullptr, [&](bool good) {
                                       ok &= good;
                                       --pending;
                                   });
    }
    // Allows up to 60000 ms for all 26 replies; a timeout only clears ok, and seating still goes
    // ahead.
    ok &= WaitUntil([&] { return pending == 0; }, 60000);
    std::vector<std::unique_ptr<ScriptedTournamentClient>> players;
    for (int table = 1; table <= 6; ++table) {
        for (int seat = 1; seat <= 2; ++seat) {
            // Seat s at table t takes kPlayers[2 * (t - 1) + s - 1], e.g. table 3 seat 2 gives
            // index 5, Greta.
            ok &= sit(online, table, seat, kPlayers[2 * (table - 1) + seat - 1]);
            // The second number differs for each of the twelve clients, e.g. 17 for table 3 seat
            // 2.
            players.push_back(std::make_unique<ScriptedTournamentClient>(seat, 5 * table + seat));
            // Table t's game listens on basePort + t - 1, so the six tables use six consecutive
            // ports starting at the server's tablesBase().
            players.back()->connectTo(QStringLiteral("127.0.0.1"), quint16(basePort + table - 1));
        }
    }
    // The scripted players play their games to the end; the tables close after them.
    return WaitUntil(
               [&] {
                   // The wait ends only when every scripted client reports itself disconnected,
                   // and populate succeeds only if ok also held through account creation and
                   // seating.
                   return std::all_of(players.begin(), players.end(),
                                      [](const auto& p) { return p->disconnected(); });
               },
               60000) &&
           ok;
}

// Photographs one look in this order: the lobby with a seat photo, the tournament top ten sorted
// by the radio button named by order, and, if world is set, the world table. Each window is closed
// before the next opens, so each saved image holds one window. prefix begins every file name.
bool shots(AppContext& context, OnlineSession& online, const QString& prefix, const char* order,
           bool world) {
    bool ok = true;
    TFTour lobby(online, context.words, context.pictures, context.graphics);
    DressWindow(context, lobby, {QStringLiteral("Tour"), QStringLiteral("Tour")});
    bool refreshed = false;
    // Connected before show so the first refresh cannot be missed; the wait below needs both the
    // signal and the lobby no longer waiting.
    QObject::connect(&lobby, &TFTour::refreshed, [&refreshed] { refreshed = true; });
    lobby.move(0, 0);
    lobby.show();
    ok &= WaitUntil([&] { return refreshed && !lobby.waiting(); });
    // Emitting mouseEntered on the seat button at (2, 1) makes the lobby fetch that seat's photo,
    // and the following wait lets the photo arrive before the shot.
    emit lobby.seatButton(2, 1)->mouseEntered();
    ok &= WaitUntil([&] { return !lobby.seatPhotos()->waiting(); });
    ok &= saveWidget(lobby, prefix + QStringLiteral("lobby.png"));

    // The top button opens the top-ten window as a child of the lobby, so findChild is polled
    // until it appears; if it never does, top stays null and that shot is skipped with ok already
    // false.
    lobby.topButton()->click();
    TFormTourTop10* top = nullptr;
    ok &= WaitUntil([&] { return (top = lobby.findChild<TFormTourTop10*>()) != nullptr; });
    if (top) {
        top->move(0, 0);
        // order is the object name of the radio button to press, "Score" or "Games" from the
        // callers.
        top->findChild<QRadioButton*>(QLatin1String(order))->click();
        ok &= WaitUntil([&] { return !top->panel()->waiting(); });
        ok &= saveWidget(*top, prefix + QStringLiteral("topten.png"));
        top->close();
    }
    lobby.close();
    // The language runs pass world as false and end here.
    if (!world)
        return ok;

    // Uses the same session, so Diego's sign-in applies here too.
    TFormServerRead worldTop(online, context.options, context.words, context.pictures, 5, false);
    DressWindow(context, worldTop, {QStringLiteral("Acc1"), QStringLiteral("Acc")});
    worldTop.move(0, 0);
    worldTop.show();
    ok &= WaitUntil([&] { return !worldTop.waiting(); });
    ok &= saveWidget(worldTop, prefix + QStringLiteral("worldtop5.png"));
    return ok;
}

} // namespace

// Returns false at once if the server did not start; otherwise it takes every shot and returns
// true only if each step and each image succeeded.
bool tourTopScreens(const QString& folder) {
    // Thirteen members sign up and sit down from one address within the minute.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VARKO_SIGNIN_LIMIT"), QStringLiteral("1000"));
    const ShotServer server(environment);
    if (!server.started())
        return false;
    const QString programFolder = server.folder(QStringLiteral("games/Varko"));
    // The address file is written before the session is built on the same program folder.
    SaveServerAddressFile(programFolder, server.directoryUrl());
    OnlineSession online(programFolder);
    const quint16 tables = server.tablesBase();
    // populate runs only once the directory answers; if either fails the message is printed but
    // the shots are still taken.
    bool ok = ReadDirectoryWhenItAnswers(online) && populate(online, tables);
    if (!ok)
        std::printf("the tournament's sample club could not be filled\n");
    // Ann and Boris sit at table 2, Clara waits at table 5; Diego looks on.
    ok &= sit(online, 2, 1, kPlayers[0]) && sit(online, 2, 2, kPlayers[2]) &&
          sit(online, 5, 1, kPlayers[4]);
    // Set only inside the callback. A failed read leaves it false, so the wait below gives up and
    // clears ok; a good read hands Diego's account to the session as signed in for every window
    // that follows.
    bool signedIn = false;
    online.calls().readAccount("Diego", Pw("Diego"), nullptr,
                               [&](const ServiceRead<TQelUser>& read) {
                                   if (read.ok)
                                       online.takeSignedIn(read.value, AccountState::SignedIn);
                                   signedIn = read.ok;
                               });
    ok &= WaitUntil([&] { return signedIn; });

    // Two designs, each with its own sort order: design 2 sorted by score and design 0 by games,
    // both with the world table.
    const std::pair<ShotDesign, const char*> looks[] = {{kShotDesigns[2], "Score"},
                                                        {kShotDesigns[0], "Games"}};
    for (const auto& [design, order] : looks) {
        // Each look gets a fresh AppContext, so no option from one run carries into the next.
        AppContext context;
        context.words = WordTable::builtIn();
        context.graphics = WindowGraphics(LibraryFolder());
        context.pictures.setProgramFolder(LibraryFolder());
        context.options.purpleWindows = design.purple;
        context.options.windowDesign = design.gray;
        ok &= shots(context, online, QStringLiteral("%1/tour-%2-").arg(folder, design.name), order,
                    true);
    }
    // The lobby and the top ten in Russian and Japanese, where the fonts draw other scripts.
    for (const auto& [language, code] : {std::pair{1, "rus"}, std::pair{8, "jap"}}) {
        AppContext context;
        context.words = WordTable::builtIn();
        // The same index sets both the word table and the options: 1 for the "rus" files and 8 for
        // the "jap" files.
        context.words.SetLanguage(language);
        context.options.languageIndex = language;
        context.graphics = WindowGraphics(LibraryFolder());
        context.pictures.setProgramFolder(LibraryFolder());
        CopyFontSettings(context.options, context.pictures.Fonts());
        // Language runs always sort by score and skip the world table.
        ok &= shots(context, online, QStringLiteral("%1/tour-%2-").arg(folder, QLatin1String(code)),
                    "Score", false);
    }
    return ok;
}

} // namespace varko
