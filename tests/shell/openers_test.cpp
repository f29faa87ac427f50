// The main window's openers, driven through the real window offscreen: every window and command
// sounds "WOpenFo" as it opens, the leave questions carry their own titles, the radio and the
// chat wait for the intro, and what the Welcome window is given is remembered.

#include "appcontext.h"
#include "clubfile.h"
#include "gamecommands.h"
#include "gamestats.h"
#include "historyfolder.h"
#include "playthrough.h"
#include "profileline.h"
#include "tfhistory.h"
#include "tform1.h"
#include "tformpassword.h"
#include "tformstats.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace varko;

// Takes the addresses the program would hand to the system's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Callback the test installs; while it is empty, open drops every address it receives.
    std::function<void(const QUrl&)> onUrl;
  public slots:
    // Registered by the slot name "open" through QDesktopServices::setUrlHandler, so Qt calls it
    // for the diverted schemes instead of starting a browser; that needs Q_OBJECT, a public slot
    // and the moc include at the file's end.
    void open(const QUrl& url) {
        if (onUrl)
            onUrl(url);
    }
};

namespace {

// Each test gets a temporary program folder with two club files, a shown main window, a sound hook
// that counts "WOpenFo", and the file, http and https addresses diverted to urls.
class Openers : public ::testing::Test {
  protected:
    void SetUp() override {
        // Ten top-ten rows named "Player 0" to "Player 9", with scores falling by 50 from 1000 to
        // 550 (i = 9 gives 1000 − 450).
        std::array<TopTenEntry, 10> topTen{};
        for (int i = 0; i < 10; ++i)
            topTen[std::size_t(i)] = {QStringLiteral("Player %1").arg(i), 1000 - 50 * i};
        // Bob's profile line carries the encoded password "ab".
        const QByteArray bob =
            MakeProfileLine(QStringLiteral("Bob"), 0, 3, 40, EncodePassword(QStringLiteral("ab")));
        // Varko.clb gets the top ten with Bob inserted, while Varko.net gets only the top ten.
        WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.clb")),
                      InsertProfile(NewClubFile(topTen), bob, false).club);
        WriteClubFile(QDir(folder.path()).filePath(QStringLiteral("Varko.net")),
                      NewClubFile(topTen));
        // The context is filled before the window is built from it.
        context.programFolder = folder.path();
        context.words = WordTable::builtIn();
        // Every other sound name is ignored; the count is reset at the start of each open() call.
        context.sounds.onPlay = [this](std::string_view name) {
            if (name == "WOpenFo")
                ++openings;
        };
        window = std::make_unique<TForm1>(context);
        window->show();
        // The handlers are process-wide, so TearDown must remove them or they would outlive the
        // fixture and its urls object.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls, "open");
        // A handed-over address is recorded as "url", together with the number of opening sounds
        // played up to that point.
        urls.onUrl = [this](const QUrl&) { seen("url"); };
    }

    void TearDown() override {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // What opened, with the number of opening sounds played by then.
    void seen(const QString& what) { shown << QStringLiteral("%1:%2").arg(what).arg(openings); }

    // Runs the opener; whatever modal window it shows is noted and closed at once.
    QStringList open(const std::function<void()>& opener) {
        // Clearing both here makes each opener's record stand alone, so an expected "X:1" means
        // one window and one opening sound before it.
        shown.clear();
        openings = 0;
        // A modal window blocks inside opener() in its own event loop, and this timer keeps firing
        // there every 5 ms. Only a QDialog is noted and rejected, which lets opener() return.
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // The meta-object class name includes the namespace, as in "varko::TFormPassword",
                // which is why the expected strings carry it.
                seen(QString::fromLatin1(dialog->metaObject()->className()));
                dialog->done(QDialog::Rejected);
            }
        });
        closer.start();
        // If the opener shows no modal window, it returns at once, and shown holds only what
        // seen() was told directly, such as "url" or "question".
        opener();
        // Stopped before returning so that the timer cannot touch the next opener's windows.
        closer.stop();
        return shown;
    }

    // Matches the action's visible text against the word table's text for key, so key must be a
    // word-table key. When nothing matches, it records a non-fatal failure naming the key and
    // returns null.
    QAction* action(const char* key) {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == context.words.Word(key))
                return a;
        ADD_FAILURE() << key;
        return nullptr;
    }

    // Looks the button up by object name; the result is null when there is no such child.
    QPushButton* button(const char* name) {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // A fatal assertion in a void helper ends only this helper, so the calling test keeps running
    // after a failed start.
    void startGame() {
        test::StartNewPlayerGame(*window);
        ASSERT_EQ(window->screen(), TForm1::Screen::Table);
    }

    // Members are destroyed in reverse order, so the window goes before the context and the folder
    // it was built on.
    QTemporaryDir folder;
    AppContext context;
    std::unique_ptr<TForm1> window;
    UrlCatcher urls;
    QStringList shown;
    int openings = 0;
};

} // namespace

TEST_F(Openers, EveryWindowAndCommandSoundsAsItOpens) {
    // The radio and the chat wait for the end of the intro.
    EXPECT_FALSE(action("Radio")->isEnabled());
    EXPECT_FALSE(action("Chat")->isEnabled());
    // A click on the window ends the intro and brings up the menu screen.
    QTest::mouseClick(window.get(), Qt::LeftButton);
    ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
    EXPECT_TRUE(action("Radio")->isEnabled());
    EXPECT_TRUE(action("Chat")->isEnabled());
    EXPECT_EQ(button("Button9")->toolTip().toStdString(), "20");

    // click and trigger return deferred openers that capture the name, so open() can start its
    // closing timer before running them.
    const auto click = [this](const char* name) {
        return [this, name] { QTest::mouseClick(button(name), Qt::LeftButton); };
    };
    const auto trigger = [this](const char* key) {
        return [this, key] { action(key)->trigger(); };
    };
    const struct {
        const char* opener;
        std::function<void()> open;
        const char* shows;
    } menu[] = {
        {"profile button", click("Button1"), "varko::TFormPassword"},
        {"New Player", click("Button6"), "varko::TFormPassword"},
        {"Top Ten", click("Button9"), "varko::TFormTopTen"},
        {"History", click("BHistory"), "varko::TFHistory"},
        {"Options", click("Button10"), "varko::TFormOptions"},
        {"Speed", trigger("Speed"), "varko::TFormSpeed"},
        {"About", trigger("About"), "varko::TFormAbout"},
        {"Radio", trigger("Radio"), "QMessageBox"},
        {"Chat", trigger("Chat"), "varko::TFormChat"},
        {"Help", trigger("Help"), "url"},
        {"Statistics", trigger("StatisticsMenu"), "varko::TFormStats"},
    };
    for (const auto& c : menu)
        EXPECT_EQ(open(c.open).join(u',').toStdString(), std::string(c.shows) + ":1") << c.opener;

    startGame();
    // Leave questions go through this hook instead of a message box; answering false keeps the
    // game, and each question is noted as "question".
    window->confirm = [this](const QString&) {
        seen(QStringLiteral("question"));
        return false;
    };
    const struct {
        const char* opener;
        std::function<void()> open;
        const char* shows;
    } table[] = {
        {"Exit to menu", trigger("ExitToMenu"), "question"},
        {"closing the window", [this] { window->close(); }, "question"},
        {"To change a name", trigger("ToChangeAName"), "varko::TFormPassword"},
        {"General score", trigger("GeneralScore"), "varko::TFormCount"},
        {"Statistics", trigger("StatisticsMenu"), "varko::TFormStats"},
    };
    for (const auto& c : table)
        EXPECT_EQ(open(c.open).join(u',').toStdString(), std::string(c.shows) + ":1") << c.opener;
    // Because every confirm returned false, neither leaving to the menu nor closing the window
    // took the table away.
    EXPECT_EQ(window->screen(), TForm1::Screen::Table) << "every question was answered no";
}

// The statistics show the player of the game chosen in the history, the player at the table, and
// after a game the one who played it, with that game counted.
TEST_F(Openers, TheStatisticsFollowTheHistoryAndTheTable) {
    // A network game between "Ann/Cid"; the statistics are expected to show "Ann" for it.
    const HistoryEntry lan{QStringLiteral("Ann/Cid"), 1, -10, 0.0, HistoryKind::Net};
    // Written to the "History" file of the program folder, stamped now; a save that is not
    // reported as done stops the test.
    ASSERT_TRUE(AppendHistory(QDir(folder.path()).filePath(QStringLiteral("History")), lan,
                              HistoryStamp::at(QDateTime::currentDateTime()))
                    .saved);
    QTest::mouseClick(window.get(), Qt::LeftButton);

    struct Shown {
        QString player;
        QString games; // of all kinds
        QString lanGames;
    };
    Shown fromHistory;
    QTimer::singleShot(0, [&] {
        auto* history = qobject_cast<TFHistory*>(QApplication::activeModalWidget());
        ASSERT_NE(history, nullptr);
        // Making a cell of row 0, the only entry, current is what chooses that game for the
        // statistics.
        history->games()->setCurrentCell(0, 2);
        QTimer::singleShot(0, [&] {
            auto* stats = qobject_cast<TFormStats*>(QApplication::activeModalWidget());
            ASSERT_NE(stats, nullptr);
            EXPECT_EQ(stats->parentWidget(), history);
            // In the kinds table, row kOpponentKinds holds the total over all kinds and row
            // int(OpponentKind::Lan) holds the LAN count, both read from column 0.
            fromHistory = {stats->players()->currentText(),
                           stats->kinds()->item(kOpponentKinds, 0)->text(),
                           stats->kinds()->item(int(OpponentKind::Lan), 0)->text()};
            stats->done(QDialog::Rejected);
        });
        QTest::mouseClick(history->statisticsButton(), Qt::LeftButton);
        // Runs only after the statistics window has been rejected, since the click above blocks
        // until then.
        history->done(QDialog::Rejected);
    });
    QTest::mouseClick(button("BHistory"), Qt::LeftButton);
    EXPECT_EQ(fromHistory.player, QStringLiteral("Ann"));
    EXPECT_EQ(fromHistory.lanGames, QStringLiteral("1"));

    // Opens the statistics from the menu action and reads the player and the all-kinds total;
    // lanGames stays empty.
    const auto fromPopup = [this] {
        Shown shown;
        // Capturing the local by reference works because trigger() does not return until the
        // statistics window has closed.
        QTimer::singleShot(0, [&] {
            auto* stats = qobject_cast<TFormStats*>(QApplication::activeModalWidget());
            ASSERT_NE(stats, nullptr);
            shown = {stats->players()->currentText(),
                     stats->kinds()->item(kOpponentKinds, 0)->text(),
                     {}};
            stats->done(QDialog::Rejected);
        });
        action("StatisticsMenu")->trigger();
        return shown;
    };
    startGame();
    const Shown atTable = fromPopup();
    EXPECT_EQ(atTable.player, QStringLiteral("Tester"));
    EXPECT_EQ(atTable.games, QStringLiteral("0"));
    // Pacing is turned off before the playthrough, whose loop waits while the queue is busy and
    // gives up after 30 s.
    window->controller().queue().setPacing(false);
    test::PlayToTheMenu(*window, context.session);
    ASSERT_EQ(window->screen(), TForm1::Screen::Menu);
    const Shown afterGame = fromPopup();
    EXPECT_EQ(afterGame.player, QStringLiteral("Tester"));
    // The game just played is counted, raising the total from "0" to "1".
    EXPECT_EQ(afterGame.games, QStringLiteral("1"));
}

TEST_F(Openers, TheLeaveQuestionHasItsOwnTitleWhateverTheCaptionShows) {
    QTest::mouseClick(window.get(), Qt::LeftButton);
    startGame();
    // F10 puts the forecast into the caption, so a title copied from the caption would differ from
    // the expected word.
    QTest::keyClick(window.get(), Qt::Key_F10); // the caption now shows the forecast
    ASSERT_TRUE(window->windowTitle().contains(context.words.Word("Forecast")));
    QString title;
    // With confirm left as it was, QuitClick shows a real QMessageBox; this handler reads its
    // title and answers No.
    QTimer::singleShot(0, [&title] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    window->QuitClick();
    EXPECT_EQ(title.toStdString(), context.words.Word("ExitToMenu").toStdString());
    // The No answer keeps the game on the table.
    EXPECT_EQ(window->screen(), TForm1::Screen::Table);
}

// The typed name and a guest's address are kept even when no game follows: a refused password
// or a connection given up.
TEST_F(Openers, TheWelcomeWindowsEntriesAreRememberedWithoutAGame) {
    // Network play is switched on before leaving the intro.
    context.options.networkPlay = true;
    QTest::mouseClick(window.get(), Qt::LeftButton);
    QTimer::singleShot(0, [] {
        auto* welcome = qobject_cast<TFormPassword*>(QApplication::activeModalWidget());
        ASSERT_NE(welcome, nullptr);
        welcome->nameField()->setText(QStringLiteral("Zed"));
        // The repetition "b" differs from the password "a", so pressing Ok brings up the mismatch
        // message instead of starting a game.
        welcome->passwordField()->setText(QStringLiteral("a"));
        welcome->repetitionField()->setText(QStringLiteral("b"));
        welcome->chooseGuest(true);
        welcome->addressField()->clear();
        // keyClicks sends real key events, unlike setText, so the field gets the text as if typed.
        QTest::keyClicks(welcome->addressField(), QStringLiteral("10.0.0.7"));
        // "The passwords do not coincide!" is shown and closed; then the window is cancelled.
        QTimer::singleShot(0, [welcome] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(0);
            QTimer::singleShot(0, welcome, &QDialog::reject);
        });
        QTest::mouseClick(welcome->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window->newPlayerButton(), Qt::LeftButton);
    // No game was started, yet the typed name and the guest address are kept in the options.
    EXPECT_EQ(window->screen(), TForm1::Screen::Menu);
    EXPECT_EQ(context.options.lastTypedName.toStdString(), "Zed");
    EXPECT_EQ(context.options.serverAddress.toStdString(), "10.0.0.7");
}

#include "openers_test.moc"
