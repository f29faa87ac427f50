// Screenshots of the online windows against a varko-server of their own with a small sample
// club: the account window's six pages, the profile window, the statistics and the message
// window, in two window designs, and in Russian and Japanese; the main window's start-up message.

#include "shots.h"
#include "shotserver.h"

#include "advbanners.h"
#include "chatnewschecks.h"
#include "chatnewsindicators.h"
#include "countrytables.h"
#include "cp1251.h"
#include "dresswindow.h"
#include "fontsettings.h"
#include "menuscreen.h"
#include "onlinesession.h"
#include "onlinewiring.h"
#include "serviceendpoints.h"
#include "tfacc1.h"
#include "tfacc2.h"
#include "tformchat.h"
#include "tformlink.h"
#include "tformserverinfo.h"
#include "tformserverread.h"
#include "tformserverwrite.h"
#include "tfstat.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

namespace varko {

namespace {

// Runs the event loop for a fixed time whatever is happening, 200 ms by default, unlike settle,
// which also watches the game queue.
void settleDialog(int ms = 200) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

// Draws a 200 x 250 portrait: a vertical gradient from a lighter to a darker shade of the colour,
// an oval face, a rounded body in a darker shade and the initial in white bold 40 px on the body.
// It returns the picture as JPEG bytes at quality 85, written into an in-memory buffer.
QByteArray SamplePhoto(QColor colour, QChar initial) {
    QImage image(QSize(200, 250), QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0, colour.lighter(160));
    sky.setColorAt(1, colour.darker(130));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 225, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(60, 45, 80, 95));
    p.setBrush(colour.darker(170));
    p.drawRoundedRect(QRectF(35, 150, 130, 120), 40, 40);
    QFont font = p.font();
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 175, 200, 60), Qt::AlignCenter, QString(initial));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

namespace {

// One sample account: the country is a code string that CountryByCode must find, sex is one
// character, and colour tints the sample photo.
struct Member {
    const char* nick;
    const char* city;
    const char* country;
    char sex;
    double rating;
    QColor colour;
};

// Fills the sample club through the services, as programs would.
bool populate(OnlineSession& online, const ShotServer& server) {
    const Member members[] = {
        {"Boris", "Moscow", "1-001", 'M', 812.375, QColor(70, 110, 170)},
        {"Ann", "Oslo", "1-035", 'W', 640.5, QColor(170, 80, 120)},
        {"Clara", "Berlin", "1-016", 'W', 415.25, QColor(90, 150, 90)},
        {"Diego", "Madrid", "1-043", 'M', 120, QColor(180, 120, 50)},
        {"Emma", "Boston", "3-034", 'W', -35.125, QColor(120, 90, 170)},
    };
    ServiceCalls& calls = online.calls();
    int pending = 0;
    bool ok = true;
    const auto done = [&](bool good) {
        ok &= good;
        --pending;
    };
    for (const Member& m : members) {
        TQelUser user;
        user.Nick = m.nick;
        user.Pw = "secret1";
        user.City = m.city;
        user.Country2 = m.country;
        // CountryByCode is dereferenced without a check, so every member's country code has to be
        // one the country tables know.
        user.Country1 = CountryKey(*CountryByCode(m.country));
        user.Sex = m.sex;
        user.EMail = QByteArray(m.nick).toLower() + "@mail.org";
        user.DateR = "13.12.2026";
        user.R01 = user.R02 = user.R03 = "xxx";
        ++pending;
        // createAccount reports success with a result of 0.
        calls.createAccount(user, nullptr, [&](int r) { done(r == 0); });
        // The server counts rated games one at a time, and its twentieth closes a cycle.
        TQelGame game;
        game.Best = 1240;
        // Kon runs from 1 to 37 with Sessions 0 up to 20 and 1 after; at Kon 20 the same game is
        // sent a second time with Sessions 1. That is 38 game saves per member before the final
        // one.
        for (qint64 kon = 1; kon <= 37; ++kon) {
            game.Kon = kon;
            game.Sessions = kon > 20 ? 1 : 0;
            ++pending;
            calls.saveGameStats(m.nick, "secret1", game, nullptr, done);
            if (kon == 20) {
                game.Sessions = 1;
                ++pending;
                calls.saveGameStats(m.nick, "secret1", game, nullptr, done);
            }
        }
        // The final save keeps Kon 37 and Sessions 1 from the loop's last pass and adds the
        // member's rating, KonL and score.
        game.Rating = m.rating;
        game.KonL = 17;
        game.Score = 310;
        ++pending;
        calls.saveGameStats(m.nick, "secret1", game, nullptr, done);
        ++pending;
        // The photo's initial is the nick's first character, tinted with the member's colour.
        calls.uploadPhoto(m.nick, "secret1", SamplePhoto(m.colour, QChar(m.nick[0])), nullptr,
                          done);
    }
    // Only the first two members get profile texts, each with a different set of contact fields.
    TInfo14 boris;
    boris.Name1 = "Boris";
    boris.Name2 = "Petrov";
    boris.About = "Varko since 1998, Moscow club";
    boris.EMailO = "boris@mail.org";
    boris.WebSite = "http://boris.example.org";
    boris.Telegram = "@borisvarko";
    TInfo14 ann;
    ann.Name1 = "Ann";
    ann.Name2 = "Berg";
    ann.About = "Five games a day";
    ann.EMailO = "ann@mail.org";
    ann.Skype = "ann.berg";
    for (const auto& [nick, info] : {std::pair{"Boris", boris}, std::pair{"Ann", ann}}) {
        ++pending;
        calls.saveProfile(nick, "secret1", info, nullptr, done);
    }
    // Three start posts are made, the first two with true and the third with false.
    for (int i = 0; i < 3; ++i) {
        ++pending;
        calls.postStatistics(PostStartRequest(kThisGameId, i < 2), nullptr, done);
    }
    ++pending;
    calls.postStatistics(
        PostGameStatsRequest(kThisGameId, GameReport(ReportedGame::AgainstComputer, -35, 40)),
        nullptr, done);
    ++pending;
    calls.postStatistics(PostLikeRequest(kThisGameId, "Clara"), nullptr, done);
    // Nothing later runs until every call above has answered; if the wait ends first, the club is
    // reported as not filled.
    if (!WaitUntil([&] { return pending == 0; }))
        return false;
    // A server administration command naming a member and an amount, run once all the calls have
    // answered.
    ok &= server.admin({"credit", "Ann", "120"});
    bool signedIn = false;
    // The session takes the account as signed in only when the read succeeds; a failed read sets
    // signedIn to false, so the wait runs to its end and populate returns false.
    calls.readAccount("Ann", "secret1", nullptr, [&](const ServiceRead<TQelUser>& read) {
        if (read.ok)
            online.takeSignedIn(read.value, AccountState::SignedIn);
        signedIn = read.ok;
    });
    return WaitUntil([&] { return signedIn; }) && ok;
}

// Gives a freshly shown window 200 ms of events to lay itself out and paint before it is grabbed.
bool saveShown(QWidget& window, const QString& path) {
    settleDialog();
    return saveWidget(window, path);
}

// Waits until the window stops waiting for the server before the first page; each index in pages
// picks both the tab and the file name from names, so page 3 gives "acc1-qels.png".
bool accountScreens(AppContext& context, OnlineSession& online, const QString& prefix,
                    const QList<int>& pages) {
    bool ok = true;
    TFAcc1 window(online, context.words, context.pictures);
    DressWindow(context, window, {QStringLiteral("Acc1"), QStringLiteral("Acc")});
    window.move(0, 0);
    window.show();
    ok &= WaitUntil([&] { return !window.waiting(); });
    const char* const names[] = {"account", "results", "topten", "qels", "aboutme", "president"};
    for (int page : pages) {
        window.pages()->setCurrentIndex(page);
        ok &= saveShown(window,
                        prefix + QStringLiteral("acc1-%1.png").arg(QLatin1String(names[page])));
    }
    window.close();
    return ok;
}

// The last seen chat is set to 2 before the window is built, and the nick and city are set on the
// options it reads. The picture is taken only after the window reports its list drawn; if that
// never happens, no file is written and false is returned.
bool chatScreen(AppContext& context, OnlineSession& online, const QString& programFolder,
                const QString& prefix) {
    ChatNewsChecks checks(online, programFolder);
    checks.setLastSeenChat(2);
    context.options.nick = QStringLiteral("Ann");
    context.options.city = QStringLiteral("Oslo");
    TFormChat chat(online, checks, context.options, context.words, context.pictures);
    DressWindow(context, chat, {QStringLiteral("Acc1"), QStringLiteral("Acc")});
    bool drawn = false;
    QObject::connect(&chat, &TFormChat::listDrawn, [&drawn](bool) { drawn = true; });
    chat.move(0, 0);
    chat.show();
    const bool ok = WaitUntil([&] { return drawn; }) && saveShown(chat, prefix + "chat.png");
    chat.close();
    return ok;
}

// The options are given a member's identity before the windows that read them are built.
bool worldScreens(AppContext& context, OnlineSession& online, const QString& prefix) {
    bool ok = true;
    context.options.nick = QStringLiteral("Petra");
    context.options.city = QStringLiteral("Brno");
    context.options.countryCode = QStringLiteral("1-010");
    context.options.sex = QStringLiteral("W");
    TFormServerRead read(online, context.options, context.words, context.pictures, 3, false);
    // Table 6 is given a local list of three names and scores; tables 1, 3 and 6 are each shown,
    // waited for and saved in turn.
    read.setLocalTable(6, {{QStringLiteral("Anna"), 3120},
                           {QStringLiteral("Mr.X"), 2480},
                           {QStringLiteral("Bartholomew"), 1990}});
    DressWindow(context, read, {QStringLiteral("TopTen"), QStringLiteral("WT")});
    read.move(0, 0);
    read.show();
    for (int table : {1, 3, 6}) {
        read.showTable(table);
        ok &= WaitUntil([&] { return !read.waiting(); });
        ok &= saveShown(read, prefix + QStringLiteral("worldtop-%1.png").arg(table));
    }
    read.close();
    TFormServerWrite write(online, context.options, context.words, context.pictures, 2740);
    DressWindow(context, write, {QStringLiteral("ServerW"), QStringLiteral("WT")});
    write.move(0, 0);
    write.show();
    ok &= saveShown(write, prefix + QStringLiteral("send.png"));
    write.close();
    TFormServerInfo passport(context.options, context.words, context.pictures);
    DressWindow(context, passport, {QStringLiteral("Acc1"), QStringLiteral("Acc")});
    passport.move(0, 0);
    passport.show();
    ok &= saveShown(passport, prefix + QStringLiteral("passport.png"));
    passport.close();
    // A plain dialog holds the banners widget; the banners are parented to it and the layout is
    // built on it, so both go when the dialog is destroyed at the end of the function.
    QDialog games;
    DressWindow(context, games, {QStringLiteral("Acc1"), QStringLiteral("Acc")});
    auto* banners = new AdvBanners(online.calls(), online.endpoints().gamesList, context.words,
                                   context.pictures.Decorations(), &games);
    (new QVBoxLayout(&games))->addWidget(banners);
    games.move(0, 0);
    games.show();
    ok &= WaitUntil([&] { return !banners->waiting(); });
    ok &= saveShown(games, prefix + QStringLiteral("banners.png"));
    return ok;
}

// The profile is shot once as loaded, then edited and closed to catch the question shown for
// unsaved changes.
bool otherScreens(AppContext& context, OnlineSession& online, const QString& prefix) {
    bool ok = true;
    TFAcc2 profile(online, context.words, context.pictures);
    DressWindow(context, profile, {QStringLiteral("Acc1"), QStringLiteral("Acc")});
    profile.move(0, 0);
    profile.show();
    ok &= saveShown(profile, prefix + QStringLiteral("acc2.png"));
    // An edit the server has not taken: closing asks first, and the question is left unsaid.
    QLineEdit* about = profile.field(0);
    // setText does not emit textEdited, which Qt only emits for a user's edits, so the signal is
    // emitted by hand for the window to see a change.
    about->setText(about->text() + QStringLiteral(" (edited)"));
    emit about->textEdited(about->text());
    bool asked = false;
    QTimer answer;
    // Polls every 50 ms for a message box as the active modal widget, saves it and clicks Discard
    // so the close goes through; if no box appears, asked stays false and ok falls.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        asked = saveShown(*box, prefix + QStringLiteral("acc2-unsaved.png"));
        box->button(QMessageBox::Discard)->click();
    });
    answer.start(50);
    profile.close();
    ok &= asked;

    // The statistics window is saved only after it signals statsRead, whatever the read's result.
    TFStat stat(online, context.options, {}, context.words, context.pictures.Fonts());
    DressWindow(context, stat, {QStringLiteral("Stat"), QStringLiteral("Stat")});
    bool read = false;
    QObject::connect(&stat, &TFStat::statsRead, [&read](bool) { read = true; });
    stat.move(0, 0);
    stat.show();
    ok &= WaitUntil([&] { return read; });
    ok &= saveShown(stat, prefix + QStringLiteral("stat.png"));
    stat.close();
    // Only for a prefix containing "aristocratic": likeSent is forced on for a second statistics
    // window and then put back to its earlier value, so later windows are unaffected.
    if (prefix.contains(QLatin1String("aristocratic"))) {
        // Once the like has gone, its button looks disabled.
        const bool liked = std::exchange(context.options.likeSent, true);
        TFStat sent(online, context.options, {}, context.words, context.pictures.Fonts());
        DressWindow(context, sent, {QStringLiteral("Stat"), QStringLiteral("Stat")});
        bool sentRead = false;
        QObject::connect(&sent, &TFStat::statsRead, [&sentRead](bool) { sentRead = true; });
        sent.move(0, 0);
        sent.show();
        ok &= WaitUntil([&] { return sentRead; });
        ok &= saveShown(sent, prefix + QStringLiteral("stat-liked.png"));
        sent.close();
        context.options.likeSent = liked;
    }

    // The link window is given the Account48 picture from the decorations, three strings and true.
    TFormLink link(context.words, context.pictures.Fonts(),
                   context.pictures.Decorations().picture(QStringLiteral("Account48")),
                   {context.words.Word("RefillComment"), context.words.Word("RefillCredited"),
                    QStringLiteral("http://127.0.0.1:8470/news")},
                   true);
    DressWindow(context, link, {QStringLiteral("Link"), {}});
    link.move(0, 0);
    link.show();
    ok &= saveShown(link, prefix + QStringLiteral("link.png"));
    link.close();
    return ok;
}

} // namespace

bool onlineScreens(const QString& folder) {
    const ShotServer server;
    if (!server.started())
        return false;
    // The program folder lies inside the server's own folder, and the address file written there
    // tells the online session where the directory is.
    const QString programFolder = server.folder(QStringLiteral("games/Varko"));
    SaveServerAddressFile(programFolder, server.directoryUrl());
    OnlineSession online(programFolder);
    // populate runs only if the directory has answered, and it leaves a member signed in for all
    // the windows below.
    bool ok = ReadDirectoryWhenItAnswers(online) && populate(online, server);
    // Chat lines are posted as game records under kChatGameId, with the stamp and text converted
    // to CP1251.
    const char* const chat[][4] = {{"Ann", "Oslo", "1-035", "Hello everybody!"},
                                   {"Boris", "Kazan", "1-001", "Good game yesterday, thanks"},
                                   {"Clara", "Lyon", "1-015", "Who plays to 1001 tonight?"},
                                   {"Dmitri", "Minsk", "1-005", "Me! In an hour (after dinner)"}};
    int posted = 0;
    for (const auto& line : chat)
        online.calls().postGameRecord(
            PostGameRecordRequest(kChatGameId, line[0], {}, line[1], line[2], 0,
                                  ToCp1251(ChatStamp("20:15", "12.12.2026", "Varko")),
                                  ToCp1251(EncodeChatText(QString::fromUtf8(line[3]))), "M"),
            nullptr, [&posted](qint64) { ++posted; });
    // Six plain game records, each with a game id, nick, city, country code and score, posted with
    // "#" for the stamp and text.
    const std::tuple<qint64, const char*, const char*, const char*, qint64> records[] = {
        {803, "Petra", "Brno", "1-010", 2740},  {803, "Karel", "Praha", "1-010", 3105},
        {803, "Giulia", "Roma", "1-024", 2990}, {803, "Petra", "Brno", "1-010", 2210},
        {803, "Sven", "Malmo", "1-044", 1870},  {903, "Droid", "Nice", "1-015", 2555}};
    for (const auto& [gid, nick, city, country, score] : records)
        online.calls().postGameRecord(
            PostGameRecordRequest(gid, nick, {}, city, country, score, "#", "#", "M"), nullptr,
            [&posted](qint64) { ++posted; });
    // Waits for all 10 posts: 4 chat lines and 6 records.
    ok &= WaitUntil([&] { return posted == 10; });

    // Designs 2 and 0 get the full set of online windows; designs 1 and 3 below get only the chat
    // and the world tables.
    const ShotDesign designs[] = {kShotDesigns[2], kShotDesigns[0]};
    for (const ShotDesign& design : designs) {
        AppContext context;
        context.words = WordTable::builtIn();
        context.graphics = WindowGraphics(LibraryFolder());
        context.pictures.setProgramFolder(LibraryFolder());
        context.options.purpleWindows = design.purple;
        context.options.windowDesign = design.gray;
        const QString prefix = QStringLiteral("%1/online-%2-").arg(folder, design.name);
        ok &= accountScreens(context, online, prefix, {0, 1, 2, 3, 4, 5});
        ok &= otherScreens(context, online, prefix);
        ok &= chatScreen(context, online, programFolder, prefix);
        ok &= worldScreens(context, online, prefix);
    }
    // The other two designs: the chat and the world tables' windows.
    for (const ShotDesign& design : {kShotDesigns[1], kShotDesigns[3]}) {
        AppContext context;
        context.words = WordTable::builtIn();
        context.graphics = WindowGraphics(LibraryFolder());
        context.pictures.setProgramFolder(LibraryFolder());
        context.options.purpleWindows = design.purple;
        context.options.windowDesign = design.gray;
        const QString prefix = QStringLiteral("%1/online-%2-").arg(folder, design.name);
        ok &= chatScreen(context, online, programFolder, prefix);
        ok &= worldScreens(context, online, prefix);
    }
    // SetLanguage and languageIndex are both set before CopyFontSettings, so the fonts copied
    // follow the language; only account pages 0 and 3 are shot in each.
    for (const auto& [language, code] : {std::pair{1, "rus"}, std::pair{8, "jap"}}) {
        AppContext context;
        context.words = WordTable::builtIn();
        context.words.SetLanguage(language);
        context.options.languageIndex = language;
        CopyFontSettings(context.options, context.pictures.Fonts());
        context.graphics = WindowGraphics(LibraryFolder());
        context.pictures.setProgramFolder(LibraryFolder());
        const QString prefix = QStringLiteral("%1/online-%2-").arg(folder, QLatin1String(code));
        ok &= accountScreens(context, online, prefix, {0, 3});
        ok &= otherScreens(context, online, prefix);
        ok &= chatScreen(context, online, programFolder, prefix);
    }
    return ok;
}

// The menu with news and a chat message waiting: the sirens of a small window and the shelf of a
// large one.
bool signsScreens(const QString& folder, const QString& dataFolder, quint16 port) {
    // A news page is written into the server's data folder before any window starts; if it cannot
    // be opened, no shot is taken.
    QFile news(dataFolder + QStringLiteral("/news.html"));
    if (!news.open(QIODevice::WriteOnly))
        return false;
    news.write("<html><body><h1>QelNews00012</h1></body></html>");
    news.close();
    bool ok = true;
    for (const int size : {1, 4}) {
        SampleWindow shot(size, [port](AppContext& context) {
            // Each window's setup points its address file at the given port, writes the chat state
            // file with three zero lines and removes the news state file.
            SaveServerAddressFile(context.programFolder,
                                  QUrl(QStringLiteral("http://127.0.0.1:%1/directory").arg(port)));
            // The sister games' state files: nothing seen yet.
            QFile chat(QDir(context.programFolder).filePath(QStringLiteral("../QelChatQel.ini")));
            if (chat.open(QIODevice::WriteOnly))
                chat.write("0\r\n0\r\n0\r\n");
            QFile::remove(
                QDir(context.programFolder).filePath(QStringLiteral("../QelNewsQel.ini")));
        });
        // The chat line is posted through the window's own session and waited for before the
        // window leaves its intro.
        OnlineSession& online = shot.window->online().session();
        int posted = 0;
        online.calls().postGameRecord(
            PostGameRecordRequest(kChatGameId, "Boris", {}, "Kazan", "1-001", 0,
                                  ToCp1251(ChatStamp("20:15", "12.12.2026", "Varko")),
                                  ToCp1251(EncodeChatText(QStringLiteral("Anyone for a game?"))),
                                  "M"),
            nullptr, [&posted](qint64) { ++posted; });
        ok &= WaitUntil([&] { return posted == 1; });
        settle(*shot.window);
        leaveIntro(*shot.window);
        // The online start runs only after the intro, and the picture is taken once both the news
        // and the chat indicators are pending.
        shot.window->online().start(true);
        ChatNewsIndicators* signs = shot.window->findChild<MenuScreen*>()->indicators();
        ok &= WaitUntil([&] {
            return signs->pending(ChatNewsIndicators::News) &&
                   signs->pending(ChatNewsIndicators::Chat);
        });
        // Past the message of the directory, which is not part of this shot.
        ok &= save(*shot.window, QStringLiteral("%1/menu-signs-size%2.png").arg(folder).arg(size));
    }
    return ok;
}

bool onlineMenuScreen(const QString& folder) {
    // The main window started against a club server whose directory carries a message, in
    // English, Russian and Japanese.
    const ShotServer server;
    if (!server.started())
        return false;
    const quint16 port = server.port();
    // The message is set once the server has made its database.
    settleDialog(1000);
    // Each entry gives a language index, the file name's suffix and the two lines of the
    // directory's message.
    const struct {
        int language;
        const char* suffix;
        const char* lines[2];
    } shots[] = {
        {0, "", {"Welcome to the club!", "The spring tournament starts on Saturday."}},
        {1, "-rus", {"Добро пожаловать в клуб!", "Весенний турнир начнётся в субботу, в 10:00."}},
        {8, "-jap", {"Welcome to the club!", "The spring tournament starts on Saturday."}},
    };
    bool ok = true;
    for (const auto& shot : shots) {
        // The message is set on the server before the window is built, so the window's start-up
        // reads the new message.
        server.admin({"news", QString::fromUtf8(shot.lines[0]), QString::fromUtf8(shot.lines[1]),
                      QStringLiteral("http://127.0.0.1:%1/news").arg(port)});
        // The language and the font settings are set in the context before the window is built
        // from it.
        SampleWindow window(4, [&server, &shot](AppContext& context) {
            SaveServerAddressFile(context.programFolder, server.directoryUrl());
            context.options.languageIndex = shot.language;
            context.words.SetLanguage(shot.language);
            CopyFontSettings(context.options, context.pictures.Fonts());
        });
        settle(*window.window);
        leaveIntro(*window.window);
        bool done = false;
        // The connection is made before start, so a startUpDone emitted at once is not missed.
        QObject::connect(&window.window->online().session(), &OnlineSession::startUpDone,
                         [&done] { done = true; });
        window.window->online().start(true);
        ok &= WaitUntil([&] { return done; });
        settleDialog(500);
        // The whole primary screen is grabbed, because the message is a window of its own and a
        // grab of the main window would leave it out.
        ok &= saveImage(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                        QStringLiteral("%1/menu-online%2.png").arg(folder, shot.suffix));
        // The message shown over the window is closed before the window itself.
        if (auto* message = QApplication::activeModalWidget())
            message->close();
        window.window->confirm = [](const QString&) { return true; };
        window.window->close();
    }
    // The shots with news and chat waiting use the same server, its data folder and port.
    ok &= signsScreens(folder, server.dataFolder(), port);
    return ok;
}

} // namespace varko
