// The main window's online side against a server that takes the connection and never answers:
// the window keeps ticking and taking clicks while the directory is awaited, gives up after the
// time-out, and the menu's account and statistics icons and the options window reach the session.

#include "appcontext.h"
#include "menuscreen.h"
#include "onlineserverfield.h"
#include "onlinesession.h"
#include "onlinewiring.h"
#include "serviceendpoints.h"
#include "tform1.h"
#include "tformoptions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace varko;

namespace {

TEST(OnlineWiring, ASilentServerNeverHoldsUpTheMainWindow) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = silent.nextPendingConnection())
            held.append(s);
    });
    QTemporaryDir folder;
    const QUrl directory(QStringLiteral("http://127.0.0.1:%1/directory").arg(silent.serverPort()));
    ASSERT_TRUE(SaveServerAddressFile(folder.path(), directory));

    AppContext context;
    context.programFolder = folder.path();
    context.words = WordTable::builtIn();
    TForm1 window(context);
    window.show();
    QTest::mouseClick(&window, Qt::LeftButton); // leaves the intro
    ASSERT_EQ(window.screen(), TForm1::Screen::Menu);

    bool done = false;
    QObject::connect(&window.online().session(), &OnlineSession::startUpDone,
                     [&done] { done = true; });
    int ticks = 0;
    QObject::connect(window.mainTick(), &QTimer::timeout, [&ticks] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    window.online().start(true);
    EXPECT_EQ(window.online().session().directoryAddress(), directory);

    // While the directory is awaited the menu answers: "Mode" turns the club list's view.
    QTest::qWait(400);
    ASSERT_FALSE(done);
    EXPECT_FALSE(held.isEmpty());
    EXPECT_GT(ticks, 10);
    const int view = context.options.playerListView;
    QTest::mouseClick(window.modeButton(), Qt::LeftButton);
    EXPECT_NE(context.options.playerListView, view);

    while (!done && clock.elapsed() < 20000)
        QTest::qWait(50);
    EXPECT_TRUE(done);
    EXPECT_LT(clock.elapsed(), 12000); // the directory's read gives up on its own
    EXPECT_EQ(window.online().session().account().state, AccountState::SignedOut);
}

TEST(OnlineWiring, TheMenuIconsAndTheOptionsWindowReachTheSession) {
    QTemporaryDir folder;
    const QUrl directory(QStringLiteral("http://127.0.0.1:1/directory"));
    ASSERT_TRUE(SaveServerAddressFile(folder.path(), directory));
    AppContext context;
    context.programFolder = folder.path();
    context.words = WordTable::builtIn();
    TForm1 window(context);
    window.show();
    QTest::mouseClick(&window, Qt::LeftButton);
    auto* menu = window.findChild<MenuScreen*>();
    ASSERT_NE(menu, nullptr);

    // Each icon's window opens; what it shows is checked once, and it closes at once.
    const struct {
        MenuScreen::Icon icon;
        const char* opens;
    } icons[] = {
        {MenuScreen::Icon::Account, "varko::TFAcc1"},
        {MenuScreen::Icon::Statistics, "varko::TFStat"},
    };
    for (const auto& c : icons) {
        QString shown;
        QTimer::singleShot(50, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = QString::fromLatin1(modal->metaObject()->className());
                qobject_cast<QDialog*>(modal)->reject();
            }
        });
        emit menu->iconClicked(c.icon);
        EXPECT_EQ(shown, QString::fromLatin1(c.opens));
    }

    // The options window shows the server in force; a new one is taken at once and kept.
    const QUrl other(QStringLiteral("http://127.0.0.1:2/directory"));
    QString shownAddress;
    QTimer::singleShot(50, [&] {
        auto* options = qobject_cast<TFormOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        OnlineServerField* server = options->onlineServer();
        shownAddress = server->address();
        EXPECT_TRUE(server->testButton()->isEnabled());
        server->edit()->setText(other.toString());
        emit server->edit()->editingFinished();
        options->reject();
    });
    QTest::mouseClick(window.optionsButton(), Qt::LeftButton);
    EXPECT_EQ(shownAddress, directory.toString());
    EXPECT_EQ(window.online().session().directoryAddress(), other);
    EXPECT_EQ(ReadServerAddressFile(folder.path(), QUrl()), other);
}

} // namespace
