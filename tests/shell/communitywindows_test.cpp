// The chat, the news, the world tables and the maker's pages in the running program: the main
// window against the real varko-server on loopback, opened from the menu as a person would.

#include "advbanners.h"
#include "appcontext.h"
#include "chatnewschecks.h"
#include "chatnewsindicators.h"
#include "chatnewswiring.h"
#include "helpwindow.h"
#include "menucalendar.h"
#include "menuscreen.h"
#include "modalwatcher.h"
#include "onlinesession.h"
#include "onlinewiring.h"
#include "playthrough.h"
#include "serverkit.h"
#include "servicerequests.h"
#include "spinuntil.h"
#include "tablescale.h"
#include "tform1.h"
#include "tformchat.h"
#include "tformlink.h"
#include "tformserverread.h"
#include "tformthank.h"
#include "tftour.h"
#include "tqelcardsbutton.h"
#include "windowopener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Takes the addresses the program would open in the system's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Each address handed to the handler is kept in order. The tests clear the list between rounds
    // so that they can count the addresses.
    QList<QUrl> urls;
  public slots:
    // QDesktopServices calls this slot by the name "open" that is given to setUrlHandler, so the
    // slot must keep that name and stay a slot.
    void open(const QUrl& url) { urls << url; }
};

namespace varko {
namespace {

// Each test gets its own temporary folder holding an SQLite database, a server data folder with a
// news page, and a program folder games/Varko whose address file points at the server on loopback.
// The program is started only by startProgram, so a test can first change m_context or write state
// files.
class CommunityInTheProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = test::MakeDatabase(test::Backend::Sqlite, m_dir.path());
        const QString data = m_dir.path() + "/data";
        ASSERT_TRUE(QDir(data).mkpath("games"));
        QFile news(data + "/news.html");
        ASSERT_TRUE(news.open(QIODevice::WriteOnly));
        // NewsWithoutABrowserShowsInTheProgramsOwnWindow waits for the words "What is new" in this
        // page.
        news.write("<html><body>QelNews00007 What is new</body></html>");
        news.close();
        m_server = std::make_unique<test::ServerProcess>(m_db.url, data);
        // On failure the server's log is printed, which is usually the only clue to why it did not
        // come up.
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("games/Varko"));
        m_folder = m_dir.path() + "/games/Varko";
        // Writing the address into the program folder is what makes the program's OnlineSession,
        // and the one in postChat, reach this server.
        ASSERT_TRUE(SaveServerAddressFile(
            m_folder, QUrl(QString("http://127.0.0.1:%1/directory").arg(m_server->port()))));
        // Both schemes go to m_browser, so opening a web page records the address instead of
        // starting a real browser.
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(scheme, &m_browser, "open");
    }
    // The handlers are removed because they point at m_browser, which is destroyed with the
    // fixture.
    void TearDown() override {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // windowSize picks the table scale. Only 4 reaches the shelf scale, as the first test checks.
    void startProgram(int windowSize = 1) {
        m_context.programFolder = m_folder;
        m_context.words = WordTable::builtIn();
        // The calendar library, whose timer carries the chat and news checks.
        m_context.pictures.setProgramFolder(QStringLiteral(VARKO_APP_DIR));
        m_context.options.soundOn = false;
        m_context.options.windowSize = windowSize;
        m_context.options.nick = "Tester";
        m_context.options.city = "Oslo";
        m_context.options.targetPoints = 150;
        m_window = std::make_unique<TForm1>(m_context);
        m_window->show();
        QTest::mouseClick(m_window.get(), Qt::LeftButton); // leaves the intro
        bool started = false;
        // Connecting before start(true) means a startUpDone sent during start is not missed.
        QObject::connect(&session(), &OnlineSession::startUpDone, [&started] { started = true; });
        m_window->online().start(true);
        ASSERT_TRUE(SpinUntil([&] { return started; }));
    }
    OnlineSession& session() { return m_window->online().session(); }
    ChatNewsIndicators* indicators() { return m_window->findChild<MenuScreen*>()->indicators(); }

    // A chat message from another player, straight to the server.
    void postChat(qint64 number, const QByteArray& text) {
        // place stays 0 until the server's callback reports where the record went, and the wait
        // below relies on that.
        qint64 place = 0;
        // A second session on the same program folder makes the message come from another client
        // and not from the window's own session.
        OnlineSession other(m_folder);
        other.calls().postGameRecord(PostGameRecordRequest(100, "Ann", "", "Bergen", "1-001",
                                                           number, "12:00_01.01.2026_Varko", text,
                                                           "W"),
                                     nullptr, [&place](qint64 p) { place = p; });
        ASSERT_TRUE(SpinUntil([&] { return place != 0; }));
    }

    // Asserting that the sign is visible first makes the test fail clearly instead of clicking at
    // a hidden widget's rectangle.
    void clickSign(ChatNewsIndicators::Kind kind) {
        ChatNewsIndicators* signs = indicators();
        ASSERT_TRUE(signs->isVisible());
        QTest::mouseClick(signs, Qt::LeftButton, {}, signs->signRect(kind).center());
    }

    // Members are destroyed in reverse order, so m_dir goes last, after the window, the server and
    // the database that use files inside it.
    QTemporaryDir m_dir;
    test::TestDatabase m_db;
    std::unique_ptr<test::ServerProcess> m_server;
    QString m_folder;
    AppContext m_context;
    std::unique_ptr<TForm1> m_window;
    UrlCatcher m_browser;
    test::ModalWatcher m_modals;
};

// The signs light at both table scales and clicking them opens the news page and the chat.
TEST_F(CommunityInTheProgram, NewsAndChatSignsLightAndOpen) {
    QFile state(m_dir.path() + "/games/QelChatQel.ini");
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    // Three lines of zeros. The in-game test below writes the same file with 1 on the last line.
    state.write("0\r\n0\r\n0\r\n");
    state.close();
    for (const int windowSize : {1, 4}) {
        SCOPED_TRACE(windowSize);
        // The window is destroyed before posting, so every round starts the program afresh at its
        // own scale, and the records of the last round are cleared.
        m_window.reset();
        m_modals.seen.clear();
        m_browser.urls.clear();
        // Removed every round, so that the news shows as pending again after the previous round
        // opened it.
        QFile::remove(m_dir.path() + "/games/QelNewsQel.ini");
        // The message number is the window size, 1 and then 4, so the second round posts a newer
        // message than the first.
        postChat(windowSize, "Hello_there"); // a newer one than the player has seen
        startProgram(windowSize);
        const bool shelf = m_window->table().layout().scale.s >= ChatNewsIndicators::kShelfScale;
        EXPECT_EQ(shelf, windowSize == 4);
        ChatNewsIndicators* signs = indicators();
        // The checks arrive through timers and the server, so the test spins until both signs
        // report pending.
        ASSERT_TRUE(SpinUntil([&] {
            return signs->pending(ChatNewsIndicators::News) &&
                   signs->pending(ChatNewsIndicators::Chat);
        }));
        EXPECT_EQ(signs->shelf(), shelf);
        EXPECT_EQ(signs->pictureName(ChatNewsIndicators::Chat),
                  shelf ? QStringLiteral("GChat072") : QStringLiteral("GSirenaR"));

        clickSign(ChatNewsIndicators::News);
        // The news click goes through QDesktopServices to m_browser, which must receive exactly
        // one address, with path /news.
        ASSERT_EQ(m_browser.urls.size(), 1);
        EXPECT_EQ(m_browser.urls[0].path(), QStringLiteral("/news"));
        EXPECT_FALSE(signs->pending(ChatNewsIndicators::News));

        QStringList bands;
        QList<bool> marks;
        // The chat is modal, so this callback runs inside its event loop. The callback waits for
        // the bands to load, copies them and rejects the dialog so that clickSign can return.
        m_modals.onModal([&](QWidget* modal) {
            if (auto* chat = qobject_cast<TFormChat*>(modal)) {
                SpinUntil([chat] { return !chat->waiting() && !chat->bandTexts().isEmpty(); });
                bands = chat->bandTexts();
                marks = chat->newMarks();
                chat->reject();
            }
        });
        clickSign(ChatNewsIndicators::Chat);
        EXPECT_EQ(m_modals.seen, QStringList{"varko::TFormChat"});
        ASSERT_FALSE(bands.isEmpty());
        // The underscore in the posted text is shown as a space.
        EXPECT_TRUE(bands[0].contains(QStringLiteral("Hello there"))) << bands[0].toStdString();
        EXPECT_TRUE(marks.value(0));
        EXPECT_FALSE(signs->pending(ChatNewsIndicators::Chat));
        // Only the shelf stays once nothing is pending.
        EXPECT_EQ(signs->isVisible(), shelf);
        m_modals.stop();
    }
}

// Without a browser the news page opens in a window of the program's own.
TEST_F(CommunityInTheProgram, NewsWithoutABrowserShowsInTheProgramsOwnWindow) {
    startProgram();
    auto* opener = m_window->findChild<WindowOpener*>();
    ASSERT_NE(opener, nullptr);
    // Returning false tells the opener that no browser could be started, which sends OpenNews to
    // its own HelpWindow.
    opener->openBrowser = [](const QUrl&) { return false; };
    opener->OpenNews();
    HelpWindow* news = opener->newsWindow();
    ASSERT_NE(news, nullptr);
    EXPECT_TRUE(news->isVisible());
    // The page is fetched from the server, so the test waits for its text to appear.
    ASSERT_TRUE(SpinUntil([&] { return news->browser()->toPlainText().contains("What is new"); }))
        << news->browser()->toPlainText().toStdString();
    news->close();
}

// During a game a new message opens the chat at once when the player asked for that.
TEST_F(CommunityInTheProgram, NewMessageDuringAGameOpensTheChatWhenAsked) {
    QFile state(m_dir.path() + "/games/QelChatQel.ini");
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    state.write("0\r\n0\r\n1\r\n");
    state.close();
    startProgram();
    test::StartNewPlayerGame(*m_window);
    ASSERT_EQ(m_window->screen(), TForm1::Screen::Table);
    // Rejecting the chat at once lets the wait below see it and keeps the game on the table.
    m_modals.onModal([](QWidget* modal) {
        if (auto* chat = qobject_cast<TFormChat*>(modal))
            chat->reject();
    });
    // The menu's own checks are answered first: a message they see is the menu's to show.
    ASSERT_TRUE(SpinUntil([&] { return !session().client().busy(); }));
    postChat(1, "Anyone_here?");
    // The checks ride on the calendar's timer, which runs while it shows a picture: ninety
    // ticks bring the chat check.
    ASSERT_TRUE(m_window->findChild<MenuScreen*>()->calendar().shown());
    // A 1 ms interval brings the ninety ticks well inside the ten-second wait.
    m_window->calendarTimer()->setInterval(1);
    ASSERT_TRUE(SpinUntil([&] { return !m_modals.seen.isEmpty(); }, 10000));
    EXPECT_EQ(m_modals.seen, QStringList{"varko::TFormChat"});
    // Opening the chat does not leave the table screen.
    EXPECT_EQ(m_window->screen(), TForm1::Screen::Table);
}

// The menu's icons open the server's windows with what the server holds.
TEST_F(CommunityInTheProgram, MenuIconsShowTheServersTablesAndPages) {
    // The support details given here are what the Support window is expected to show, as "NO12
    // 3456".
    ASSERT_TRUE(test::Admin(m_db.url, {"support", "Bank", "NO12 3456"}));
    QFile list(m_dir.path() + "/data/games/list.txt");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    QByteArray doc = "SecAdv0000=005";
    for (int k = 1; k <= 5; ++k)
        doc += QString("SecAdv%1I=none.png##SecAdv%1N=Game %2##SecAdv%1L=http://x/%2##")
                   .arg(k, 3, 10, QChar('0'))
                   .arg(k)
                   .toUtf8();
    list.write(doc);
    list.close();
    // With the window pictures the top-ten button shows the club among the world tables.
    m_context.graphics = WindowGraphics(QStringLiteral(VARKO_APP_DIR));
    startProgram();
    qint64 place = 0;
    // The record goes through the program's own session, and the test waits until the server has
    // placed it before the table is read.
    session().calls().postGameRecord(
        PostGameRecordRequest(803, "Bob", "", "Oslo", "1-001", 4321, "#", "#", "M"), nullptr,
        [&place](qint64 p) { place = p; });
    ASSERT_TRUE(SpinUntil([&] { return place != 0; }));

    QStringList rows, captions, details;
    int table = 0;
    // One callback serves every modal. Each branch waits for its data and copies it, and the
    // rejection at the end closes the dialog so that each emit or click returns.
    m_modals.onModal([&](QWidget* modal) {
        if (auto* top = qobject_cast<TFormServerRead*>(modal)) {
            SpinUntil([top] { return !top->waiting(); });
            table = top->table();
            rows = top->rowTexts();
        } else if (auto* banners = modal->findChild<AdvBanners*>()) {
            SpinUntil([banners] { return !banners->waiting(); });
            captions = banners->captions();
        } else if (auto* thank = qobject_cast<TFormThank*>(modal)) {
            for (QLineEdit* field : thank->detailFields())
                if (field->isVisibleTo(thank))
                    details << field->text();
        }
        qobject_cast<QDialog*>(modal)->reject();
    });
    MenuScreen* menu = m_window->findChild<MenuScreen*>();
    emit menu->iconClicked(MenuScreen::Icon::WorldTop);
    EXPECT_EQ(table, 3);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows[0].contains(QStringLiteral("Bob"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("4321")));

    // A click on Button9 of the main window opens a second TFormServerRead, this time at table 6.
    QTest::mouseClick(m_window->findChild<QPushButton*>("Button9"), Qt::LeftButton);
    EXPECT_EQ(table, 6);

    emit menu->iconClicked(MenuScreen::Icon::Games);
    // Five banner entries are written, and four captions are expected, each beginning with "Game
    // ".
    ASSERT_EQ(captions.size(), 4);
    for (const QString& caption : captions)
        EXPECT_TRUE(caption.startsWith(QStringLiteral("Game "))) << caption.toStdString();

    emit menu->iconClicked(MenuScreen::Icon::Support);
    // Only the detail fields that are visible are collected, so exactly one value is expected.
    EXPECT_EQ(details, QStringList{"NO12 3456"});
    EXPECT_EQ(m_modals.seen, (QStringList{"varko::TFormServerRead", "varko::TFormServerRead",
                                          "varko::TFormAdv", "varko::TFormThank"}));
}

// With the window pictures, the tournament lobby's "Top 10" opens the world top ten at its
// tournament table.
TEST_F(CommunityInTheProgram, TheLobbysTopTenIsTheWorldTablesTournamentTable) {
    m_context.graphics = WindowGraphics(QStringLiteral(VARKO_APP_DIR));
    startProgram();
    TQelUser user;
    user.Nick = "Eve";
    user.Pw = "Eve-secret";
    user.City = "Oslo";
    user.EMail = "e@v.no";
    int created = -1;
    // created stays -1 until the callback comes, and 0 is the expected result. The session then
    // takes the user as signed in, so the lobby opens for an account.
    session().calls().createAccount(user, nullptr, [&](int r) { created = r; });
    ASSERT_TRUE(SpinUntil([&] { return created >= 0; }));
    ASSERT_EQ(created, 0);
    session().takeSignedIn(user, AccountState::SignedIn);

    int table = 0;
    bool topTenAsked = false;
    // The lobby is seen twice. The first time its top button is clicked, which opens the world
    // table. topTenAsked makes the second appearance close the lobby, which ends the nesting.
    m_modals.onModal([&](QWidget* modal) {
        if (auto* top = qobject_cast<TFormServerRead*>(modal)) {
            SpinUntil([top] { return !top->waiting(); });
            table = top->table();
            top->reject();
        } else if (auto* lobby = qobject_cast<TFTour*>(modal)) {
            SpinUntil([lobby] { return !lobby->waiting(); });
            if (topTenAsked) {
                lobby->closeButton()->click();
                return;
            }
            topTenAsked = true;
            lobby->topButton()->click();
        }
    });
    emit m_window->findChild<MenuScreen*>()->iconClicked(MenuScreen::Icon::Tournament);
    // The test waits until the table has been read and no lobby remains among the window's
    // children.
    ASSERT_TRUE(SpinUntil([&] { return table != 0 && !m_window->findChild<TFTour*>(); }));
    EXPECT_EQ(table, 5);
    EXPECT_EQ(m_modals.seen,
              (QStringList{"varko::TFTour", "varko::TFormServerRead", "varko::TFTour"}));
}

} // namespace
} // namespace varko

#include "communitywindows_test.moc"
