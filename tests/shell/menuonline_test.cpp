// The menu screen of the real main window against the real varko-server on loopback: the
// information counter's values and the download icon.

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

#include <QDir>
#include <QElapsedTimer>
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
        expected.draw(m_context.pictures, c.kind, c.kind == 4 ? std::nullopt : std::optional<qint64>(0),
                      c.symbol);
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
    ASSERT_TRUE(test::Admin(m_db.url, {"news", "Welcome to the club!", "Spring tournament",
                                       "http://127.0.0.1/news"}));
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
        link->okButton()->click();
        m_window.reset();
    }
}

} // namespace
