// The menu screen of the real main window against the real varko-server on loopback: the
// information counter's values, the directory's start-up message and the download icon.

#include "appcontext.h"
#include "infocounterpicture.h"
#include "menuscreen.h"
#include "onlinesession.h"
#include "onlinewiring.h"
#include "serverkit.h"
#include "serviceendpoints.h"
#include "tform1.h"
#include "tformlink.h"
#include "tqelcardsbutton.h"
#include "windowgraphics.h"
#include "windowlook.h"

#include <QLabel>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace varko;

namespace {

bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

// A program folder pointed at a fresh server, and the main window on its menu screen at a
// size that shows the clocks. The menu is ticked by hand, so that the test chooses the time.
class MenuAgainstServer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = test::MakeDatabase(test::Backend::Sqlite, m_dir.path());
        m_server = std::make_unique<test::ServerProcess>(m_db.url, m_dir.path() + "/data");
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("games/Varko"));
        m_folder = m_dir.path() + "/games/Varko";
        ASSERT_TRUE(SaveServerAddressFile(
            m_folder, QUrl(QString("http://127.0.0.1:%1/directory").arg(m_server->port()))));
        m_context.programFolder = m_folder;
        m_context.words = WordTable::builtIn();
        m_context.options.windowSize = 4;
    }

    void start() {
        m_window = std::make_unique<TForm1>(m_context);
        m_window->mainTick()->stop();
        m_window->show();
        QTest::mouseClick(m_window.get(), Qt::LeftButton); // leaves the intro
        ASSERT_EQ(m_window->screen(), TForm1::Screen::Menu);
        m_menu = m_window->findChild<MenuScreen*>();
        ASSERT_NE(m_menu, nullptr);
        ASSERT_TRUE(m_menu->showsClocks());
        bool done = false;
        QObject::connect(&m_window->online().session(), &OnlineSession::startUpDone,
                         [&done] { done = true; });
        m_window->online().start(true);
        ASSERT_TRUE(WaitFor([&] { return done; }));
    }

    QTemporaryDir m_dir;
    test::TestDatabase m_db;
    std::unique_ptr<test::ServerProcess> m_server;
    QString m_folder;
    AppContext m_context;
    std::unique_ptr<TForm1> m_window;
    MenuScreen* m_menu = nullptr;
};

TEST_F(MenuAgainstServer, TheCounterShowsTheValueOfEveryKindFromTheFirstOn) {
    start();
    // The first tick shows kind 1, the kind a counter that never ticked stood at.
    ASSERT_EQ(m_menu->counterKind(), 0);
    const struct {
        QTime at;
        int kind;
        const char* hint;
        const char* symbol;
    } cases[] = {
        {QTime(0, 0, 3), 1, "Dynamic IQ for Windows (percent)", "Windows"},
        {QTime(0, 0, 13), 2, "Games played with PC", "Windows"},
        {QTime(0, 0, 33), 4, "Best Android Player: No", "Android"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        m_menu->tick(c.at);
        ASSERT_EQ(m_menu->counterKind(), c.kind);
        ASSERT_TRUE(WaitFor([&] { return !m_menu->counterHint().isEmpty(); }));
        EXPECT_EQ(m_menu->counterHint(), c.hint);
        // The number the fresh club has, beside the program's own symbol of the statistic.
        InfoCounterPicture expected;
        expected.place(QRect(QPoint(), m_menu->counterPicture().size()), m_context.pictures);
        expected.draw(m_context.pictures, c.kind,
                      c.kind == 4 ? std::nullopt : std::optional<qint64>(0), c.symbol);
        // The plate's rounded corners show the cloth behind them, which lies elsewhere here.
        const QRect plate = expected.image().rect().adjusted(6, 6, -6, -6);
        EXPECT_EQ(m_menu->counterPicture().copy(plate), expected.image().copy(plate));
    }
    // The value stays when the menu's pictures are taken anew.
    const QImage shown = m_menu->counterPicture();
    m_menu->refresh();
    m_menu->tick(QTime(0, 0, 34));
    EXPECT_EQ(m_menu->counterPicture(), shown);
}

// The directory's start-up message comes dressed like every other window.
TEST_F(MenuAgainstServer, TheStartUpMessageWearsTheWindowDesign) {
    ASSERT_TRUE(test::Admin(
        m_db.url, {"news", "Welcome to the club!", "Spring tournament", "http://127.0.0.1/news"}));
    m_context.graphics = WindowGraphics(QStringLiteral(VARKO_APP_DIR));
    ASSERT_TRUE(m_context.graphics.available());
    const struct {
        bool purple;
        int gray;
        int band;
    } designs[] = {{true, 2, 100}, {false, 2, 64}, {false, 3, 100}};
    for (const auto& d : designs) {
        SCOPED_TRACE(d.purple ? "purple" : QString::number(d.gray).toStdString());
        m_context.options.purpleWindows = d.purple;
        m_context.options.windowDesign = d.gray;
        start();
        TFormLink* link = nullptr;
        ASSERT_TRUE(WaitFor([&] { return (link = m_window->findChild<TFormLink*>()); }));
        EXPECT_EQ(link->lines(), (QStringList{"Welcome to the club!", "Spring tournament",
                                              "http://127.0.0.1/news"}));
        EXPECT_EQ(WindowLook::BandHeightOf(*link), d.band);
        EXPECT_EQ(WindowLook::IsPurple(*link), d.purple);
        // The texts and the button lie below the band, inside the window.
        const QWidget* first = link->findChild<QLabel*>("Line1");
        EXPECT_GE(first->y(), d.band);
        EXPECT_LE(link->okButton()->geometry().bottom(), link->height());
        // The link stays readable on the dark purple.
        const QColor ink = link->findChild<QLabel*>("Line3")->palette().color(QPalette::WindowText);
        EXPECT_EQ(ink.lightness() > 128, d.purple) << ink.name().toStdString();
        link->okButton()->click();
        m_window.reset();
    }
}

// Answers the modal windows as they open: the save dialog with a file name (or cancelled when
// the name is empty), an overwrite question with yes, a message by noting its text.
class ModalAnswers : public QObject {
  public:
    QString saveAs;
    QString proposed;
    QStringList messages;

    ModalAnswers() {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                proposed = dialog->selectedFiles().value(0);
                if (saveAs.isEmpty()) {
                    dialog->reject();
                    return;
                }
                // Typed into the name field, as a player would.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(saveAs);
                static_cast<QDialog*>(dialog)->accept(); // through QDialog: accept() is protected

            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                    yes->click();
                    return;
                }
                messages << box->text();
                box->accept();
            }
        });
        m_timer.start();
    }

  private:
    QTimer m_timer;
};

// The club's download: saved where the player says, checked before it replaces anything,
// announced by sound and message.
TEST_F(MenuAgainstServer, TheDownloadIconSavesTheClubsFileWhereThePlayerSays) {
    const QString downloads = m_dir.path() + "/data/downloads";
    ASSERT_TRUE(QDir().mkpath(downloads));
    QFile library(QStringLiteral(VARKO_APP_DIR "/QelCalendar01.dll"));
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    const QByteArray whole = library.readAll();
    const auto put = [&](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    put(downloads + "/QelCalendar01.dll", whole);
    put(downloads + "/QelHalf01.dll", whole.left(whole.size() / 2)); // cut off on the way
    const QString saved = m_dir.path() + "/saved";
    ASSERT_TRUE(QDir().mkpath(saved));
    std::vector<std::string> played;
    m_context.sounds.onPlay = [&played](std::string_view name) { played.emplace_back(name); };

    const struct {
        const char* offered;
        QString saveAs;      // empty: the dialog is cancelled
        QByteArray expected; // what the chosen file holds afterwards; empty: absent
        const char* sound;
        QString message;
    } cases[] = {
        {"QelCalendar01.dll", "", "", nullptr, ""},
        {"QelCalendar01.dll", saved + "/calendar.dll", whole, "WToMenK",
         "The file has been saved:\n" + QDir::toNativeSeparators(saved + "/calendar.dll")},
        {"QelHalf01.dll", saved + "/half.dll", "", "WWrongs", "The file could not be downloaded!"},
        {"Missing.dll", saved + "/missing.dll", "", "WWrongs", "The file could not be downloaded!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered + (" as " + c.saveAs).toStdString());
        const QString url = QString("http://127.0.0.1:%1/downloads/progr/cards/%2")
                                .arg(m_server->port())
                                .arg(c.offered);
        ASSERT_TRUE(test::Admin(m_db.url, {"download-link", url}));
        start();
        played.clear();
        ModalAnswers answers;
        answers.saveAs = c.saveAs;
        emit m_menu->iconClicked(MenuScreen::Icon::Download);
        if (c.sound) {
            ASSERT_TRUE(WaitFor([&] { return !answers.messages.isEmpty(); }));
        }
        EXPECT_EQ(answers.proposed, QDir(m_folder).filePath(c.offered));
        EXPECT_EQ(answers.messages, c.sound ? QStringList{c.message} : QStringList())
            << answers.messages.join("|").toStdString();
        std::vector<std::string> sounds{"WOpenFo"};
        if (c.sound)
            sounds.emplace_back(c.sound);
        EXPECT_EQ(played, sounds);
        QFile result(c.saveAs);
        if (c.expected.isEmpty()) {
            EXPECT_FALSE(!c.saveAs.isEmpty() && result.exists());
        } else {
            ASSERT_TRUE(result.open(QIODevice::ReadOnly));
            EXPECT_EQ(result.readAll(), c.expected);
        }
        // Nothing but a sound download lands there, and no temporary file is left behind.
        EXPECT_EQ(QDir(saved).entryList(QDir::Files),
                  QDir(saved).exists("calendar.dll") ? QStringList{"calendar.dll"} : QStringList());
        m_window.reset();
    }
}

// A server that takes the download's connection and never sends a byte holds up nothing.
TEST_F(MenuAgainstServer, TheMenuRunsOnWhileTheDownloadWaits) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = silent.nextPendingConnection())
            held.append(s);
    });
    ASSERT_TRUE(test::Admin(
        m_db.url, {"download-link",
                   QString("http://127.0.0.1:%1/QelCalendar01.dll").arg(silent.serverPort())}));
    start();
    ModalAnswers answers;
    answers.saveAs = m_dir.path() + "/calendar.dll";
    emit m_menu->iconClicked(MenuScreen::Icon::Download);
    ASSERT_TRUE(WaitFor([&] { return !held.isEmpty(); }));
    int ticks = 0;
    QObject::connect(m_window->mainTick(), &QTimer::timeout, [&ticks] { ++ticks; });
    m_window->mainTick()->start();
    QTest::qWait(300);
    EXPECT_GT(ticks, 5);
    const int view = m_context.options.playerListView;
    QTest::mouseClick(m_window->modeButton(), Qt::LeftButton);
    EXPECT_NE(m_context.options.playerListView, view);
    EXPECT_TRUE(answers.messages.isEmpty());
    m_window.reset();
    EXPECT_FALSE(QFile::exists(answers.saveAs));
}

} // namespace
