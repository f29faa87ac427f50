// The tournament lobby window against the real varko-server: seats taken and left, and the
// server going off.

#include "balloonhint.h"
#include "onlinewindowsfixture.h"
#include "tftour.h"
#include "tqelcardsbutton.h"
#include "windowgraphics.h"
#include "windowlook.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>

#include <utility>

namespace varko {
namespace {

// Each test has Bob and Ann as accounts, with Ann signed in, so the lobby shows Ann's panel.
class TourWindow : public OnlineWindows {
  protected:
    void SetUp() override {
        OnlineWindows::SetUp();
        for (const QByteArray nick : {"Bob", "Ann"})
            createAccount(nick, nick + "-secret");
        signIn("Ann", "Ann-secret");
    }
    std::unique_ptr<TFTour> open() {
        auto window = std::make_unique<TFTour>(*m_online, m_words, m_pictures, m_graphics);
        // Messages are collected instead of shown, so the tests can check that none, or exactly
        // one, was given.
        window->showMessage = [this](const QString& text) { m_messages.append(text); };
        // The spy is attached before show(), so a refresh emitted while the window is shown is not
        // missed.
        QSignalSpy refreshed(window.get(), &TFTour::refreshed);
        window->show();
        EXPECT_TRUE(SpinUntil([&] { return !refreshed.isEmpty() && !window->waiting(); }));
        return window;
    }
    void refresh(TFTour& window) {
        QSignalSpy refreshed(&window, &TFTour::refreshed);
        window.refresh();
        ASSERT_TRUE(SpinUntil([&] { return !refreshed.isEmpty() && !window.waiting(); }));
    }
    static QStringList Captions(const TFTour& w, int table) {
        return {w.seatButton(table, 1)->text(), w.seatButton(table, 2)->text()};
    }
    static std::pair<bool, bool> Enabled(const TFTour& w, int table) {
        return {w.seatButton(table, 1)->isEnabled(), w.seatButton(table, 2)->isEnabled()};
    }

    const WindowGraphics m_graphics{QStringLiteral(VARKO_APP_DIR)};
    QStringList m_messages;
};

TEST_F(TourWindow, TakeAndLeaveASeat) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), "WORLD ONLINE TOURNAMENT");
    EXPECT_EQ(window->serverHint(), "Server On");
    // The server's lamp is the program's own picture.
    EXPECT_EQ(window->findChild<QLabel*>("Image3")->pixmap().toImage().convertToFormat(
                  QImage::Format_ARGB32_Premultiplied),
              m_pictures.Decorations().picture("GTourOn").convertToFormat(
                  QImage::Format_ARGB32_Premultiplied));
    EXPECT_FALSE(window->welcomeText().isEmpty());
    EXPECT_NE(window->welcomeText(), "No Connect");
    EXPECT_FALSE(window->welcomeText().contains('_'));
    EXPECT_EQ(window->panelValue(0), "Ann");
    EXPECT_EQ(window->panelValue(5), "Oslo");
    EXPECT_NE(window->panelValue(2), "No Connect");
    // Before anyone sits, seat 1 of table 3 can be taken, while seat 2 reads Free and is disabled.
    EXPECT_EQ(Captions(*window, 3), (QStringList{"Take the place of", "Free"}));
    EXPECT_EQ(Enabled(*window, 3), std::make_pair(true, false));
    // Pointing at a seat shows the table's rules in a balloon, line by line.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The enter event goes straight to seat 2 of table 3, without moving the mouse.
    QApplication::sendEvent(window->seatButton(3, 2), &enter);
    BalloonHint* rules = window->rulesBalloon();
    ASSERT_TRUE(rules->isVisible());
    EXPECT_EQ(rules->title(), "Rules");
    EXPECT_EQ(rules->lines(), (QStringList{"You want to dial: 501", "Interrupt trump required: Yes",
                                           "Change the Trump seven: Yes"}));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window->seatButton(3, 2), &leave);
    EXPECT_FALSE(rules->isVisible());

    // Taking a seat moves no table under the mouse.
    const QSize size = window->size();
    // The top-left corner of table 5's seat 1, in window coordinates, is taken before the seat is
    // and compared after.
    const QPoint row = window->seatButton(5, 1)->mapTo(window.get(), QPoint(0, 0));
    QSignalSpy taken(window.get(), &TFTour::seatTaken);
    window->seatButton(3, 1)->click();
    ASSERT_TRUE(SpinUntil([&] { return !taken.isEmpty() && !window->waiting(); }));
    // seatTaken carries the table, the seat, the address and the table's port, and the port must
    // not be 0.
    EXPECT_EQ(taken[0][0].toInt(), 3);
    EXPECT_EQ(taken[0][1].toInt(), 1);
    EXPECT_EQ(taken[0][2].toByteArray(), "127.0.0.1");
    const quint16 tablePort = taken[0][3].value<quint16>();
    EXPECT_NE(tablePort, 0);
    // Seat 1 now reads Log off; seat 2 shows the take caption but stays disabled, as the next
    // check expects.
    EXPECT_EQ(Captions(*window, 3), (QStringList{"Log off", "Take the place of"}));
    EXPECT_EQ(Enabled(*window, 3), std::make_pair(true, false)); // one seat at a time
    // Events are processed so that any layout change from the new captions is applied before the
    // size is compared.
    QApplication::processEvents();
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(window->seatButton(5, 1)->mapTo(window.get(), QPoint(0, 0)), row);
    // While a seat is held, table 1's seats, refresh and close are all disabled.
    EXPECT_EQ(Enabled(*window, 1), std::make_pair(false, false));
    EXPECT_FALSE(window->refreshButton()->isEnabled());
    EXPECT_FALSE(window->closeButton()->isEnabled());
    window->close();
    EXPECT_TRUE(window->isVisible()); // not while a seat is held

    // Bob joins from another program; the next refresh shows him.
    int joined = -1;
    TQelClient bob{"Bob", 0, 0, 0, "1-035", "Rome", 'M', "127.0.0.1"};
    // Bob sits at seat 2 of table 3 through a separate call with his own password, not through the
    // window.
    m_online->calls().takeSeat(3, 2, '1', bob, "Bob-secret", nullptr, [&](int r) { joined = r; });
    ASSERT_TRUE(SpinUntil([&] { return joined >= 0; }));
    ASSERT_EQ(joined, 0);
    refresh(*window);
    // The window learns of Bob only from the refresh; his seat shows his nick followed by ": 0".
    EXPECT_EQ(Captions(*window, 3), (QStringList{"Log off", "Bob : 0"}));
    EXPECT_EQ(Enabled(*window, 3), std::make_pair(true, false));

    QSignalSpy left(window.get(), &TFTour::seatLeft);
    // Clicking the held seat's button again gives the seat up and emits seatLeft.
    window->seatButton(3, 1)->click();
    ASSERT_TRUE(SpinUntil([&] { return !left.isEmpty() && !window->waiting(); }));
    EXPECT_FALSE(window->lobby().holdsSeat());
    EXPECT_EQ(Captions(*window, 3), (QStringList{"Take the place of", "Bob : 0"}));
    EXPECT_EQ(Enabled(*window, 3), std::make_pair(true, false));
    EXPECT_TRUE(window->closeButton()->isEnabled());
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(m_messages.isEmpty());
}

// A seat is held, then the server is killed. The next refresh must give the seat up once and mark
// every table Server Off.
TEST_F(TourWindow, ServerOffGivesTheSeatUp) {
    auto window = open();
    QSignalSpy taken(window.get(), &TFTour::seatTaken);
    window->seatButton(5, 1)->click();
    ASSERT_TRUE(SpinUntil([&] { return !taken.isEmpty() && !window->waiting(); }));
    ASSERT_TRUE(window->lobby().holdsSeat());

    m_server->kill();
    QSignalSpy left(window.get(), &TFTour::seatLeft);
    refresh(*window);
    EXPECT_EQ(left.size(), 1);
    EXPECT_FALSE(window->lobby().holdsSeat());
    // Tables are numbered from 1 up to kTourTables.
    for (int table = 1; table <= kTourTables; ++table) {
        EXPECT_EQ(Captions(*window, table), (QStringList{"Server Off", "Server Off"})) << table;
        EXPECT_EQ(Enabled(*window, table), std::make_pair(false, false)) << table;
    }
    EXPECT_EQ(window->serverHint(), "Server Off");
    EXPECT_EQ(window->welcomeText(), "No Connect");
    EXPECT_EQ(window->panelValue(2), "No Connect");
    // Close is enabled again, since no seat is held any more.
    EXPECT_TRUE(window->closeButton()->isEnabled());
}

// The table's connection failed: the window's watch says so and gives seat 1 and the table's
// second seat up on the server.
TEST_F(TourWindow, AFailedConnectionGivesTheSeatUp) {
    auto window = open();
    bool failed = false;
    // The window's watch asks this hook whether the connection failed. std::exchange returns the
    // flag and clears it, so one failure is reported once.
    window->takeConnectionFailure = [&failed] { return std::exchange(failed, false); };
    QSignalSpy taken(window.get(), &TFTour::seatTaken);
    window->seatButton(4, 1)->click();
    ASSERT_TRUE(SpinUntil([&] { return !taken.isEmpty() && !window->waiting(); }));
    int joined = -1;
    TQelClient bob{"Bob", 0, 0, 0, "1-035", "Rome", 'M', "127.0.0.1"};
    m_online->calls().takeSeat(4, 2, '1', bob, "Bob-secret", nullptr, [&](int r) { joined = r; });
    // Bob holds seat 2 of table 4, so giving the table up must free his seat as well.
    ASSERT_TRUE(SpinUntil([&] { return joined == 0; }));

    QSignalSpy left(window.get(), &TFTour::seatLeft);
    failed = true;
    // The watch must notice the failure within 3 s, less than the default 20 s limit.
    ASSERT_TRUE(SpinUntil([&] { return !left.isEmpty() && !window->waiting(); }, 3000));
    EXPECT_EQ(m_messages, QStringList{"Server connection error!"});
    EXPECT_FALSE(window->lobby().holdsSeat());
    refresh(*window);
    // After a refresh both seats of table 4 read free: seat 1 can be taken again, and seat 2,
    // Bob's, is Free.
    EXPECT_EQ(Captions(*window, 4), (QStringList{"Take the place of", "Free"}));
}

// For each of four designs and ten languages a new lobby is dressed. The seat, refresh and top
// buttons must be at least as wide as their texts, and the seats must lie below the design's band.
TEST_F(TourWindow, EveryDesignAndLanguageFitsTheButtons) {
    for (const WindowDesign design : {WindowDesign::Purple, WindowDesign::GrayConcise,
                                      WindowDesign::GrayAristocratic, WindowDesign::GrayRibbons}) {
        for (int language = 0; language < 10; ++language) {
            SCOPED_TRACE(
                QString("design %1 language %2").arg(int(design)).arg(language).toStdString());
            m_words.SetLanguage(language);
            auto window = open();
            WindowLookSettings settings;
            settings.design = design;
            WindowLook look(*window, {QStringLiteral("Tour"), QStringLiteral("Tour")}, settings,
                            m_graphics, m_pictures.Fonts());
            ASSERT_EQ(look.design(), design) << "the window graphics are missing";
            // Events are processed so that the design's layout is applied before widths are
            // measured.
            QApplication::processEvents();
            for (TQelCardsButton* b : {window->seatButton(1, 1), window->seatButton(1, 2),
                                       window->refreshButton(), window->topButton()})
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()))
                    << b->text().toStdString();
            EXPECT_GE(window->seatButton(1, 1)->y(), look.bandHeight());
        }
    }
    m_words.SetLanguage(0);
}

} // namespace
} // namespace varko
