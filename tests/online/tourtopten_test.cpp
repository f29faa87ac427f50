// The tournament's top ten and the photos of the seats against the real varko-server. Its
// results come from games played at its own tables by scripted players' programs.

#include "onlinewindowsfixture.h"
#include "options.h"
#include "scriptedtournamentclient.h"
#include "tformserverread.h"
#include "tformtourtop10.h"
#include "tftour.h"
#include "tourseatphotos.h"
#include "tourtoptenpanel.h"
#include "tqelcardsbutton.h"
#include "windowgraphics.h"
#include "windowlook.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace varko {
namespace {

// Places 1 to 10 get a medal picture named with the place in two digits, and places above 10 get a
// caption with no picture. Place 0 or a negative place gets neither.
TEST(TourPlace, MedalForTheTopTenCaptionBelowNothingWhenUnknown) {
    const struct {
        qint64 place;
        const char* picture;
        bool caption;
    } cases[] = {{1, "GPlace01", false}, {10, "GPlace10", false}, {11, "", true},
                 {250, "", true},        {0, "", false},          {-1, "", false}};
    for (const auto& c : cases) {
        const TourPlaceShown shown = TourPlaceOf(c.place);
        EXPECT_EQ(shown.placePicture, QLatin1String(c.picture)) << c.place;
        EXPECT_EQ(shown.caption, c.caption) << c.place;
    }
}

// Reads the tables once before each test to learn table 1's port. The scripted players later reach
// table i + 1 at that port plus i.
class TourTopTen : public OnlineWindows {
  protected:
    void SetUp() override {
        OnlineWindows::SetUp();
        bool read = false;
        m_online->calls().readTourTables(nullptr, [&](const ServiceRead<TourTables>& tables) {
            m_basePort = quint16(tables.value[0].Port);
            // read becomes true only on a successful answer, so a failed read lets SpinUntil run
            // out and fails SetUp.
            read = tables.ok;
        });
        ASSERT_TRUE(SpinUntil([&] { return read; }));
        ASSERT_NE(m_basePort, 0);
    }

    static QByteArray Pw(const QByteArray& nick) { return nick + "-secret"; }
    void sit(int table, int seat, const QByteArray& nick) {
        // Starts at -1 so the wait ends on any answer of 0 or more; only 0, a taken seat, passes.
        int result = -1;
        const TQelClient who{nick, 0, 0, 0, "X", "Oslo", 'M', "127.0.0.1"};
        m_online->calls().takeSeat(table, seat, '1', who, Pw(nick), nullptr,
                                   [&](int r) { result = r; });
        ASSERT_TRUE(SpinUntil([&] { return result >= 0; }));
        ASSERT_EQ(result, 0) << nick.constData();
    }
    TourFigures figures(const QByteArray& nick) {
        std::optional<TourFigures> figures;
        // r.value is kept even when the read failed, so a failed read also ends the wait, and the
        // caller's own check decides.
        m_online->calls().readTourRating(
            nick, nullptr, [&](const ServiceRead<TourFigures>& r) { figures = r.value; });
        EXPECT_TRUE(SpinUntil([&] { return figures.has_value(); }));
        return figures.value_or(TourFigures{});
    }

    // One game at each table from 1 on: the first player of each pair sits on seat 1 and leaves
    // after the first deal, so the server records -501 for him and +501 for the other.
    void playAbandonedGames(const QList<std::pair<QByteArray, QByteArray>>& pairs) {
        // Filled pair by pair with the seat-1 player first, so even indices hold the leavers.
        std::vector<std::unique_ptr<ScriptedTournamentClient>> players;
        for (int i = 0; i < pairs.size(); ++i) {
            sit(i + 1, 1, pairs[i].first);
            sit(i + 1, 2, pairs[i].second);
            for (int seat : {1, 2}) {
                players.push_back(std::make_unique<ScriptedTournamentClient>(seat, 7 * i + seat));
                // Seat 1 never begins, so no game can end before he leaves it.
                if (seat == 1)
                    players.back()->goSilentAfter(0);
                // Pair i plays at table i + 1, reached at m_basePort + i; the third pair (i = 2)
                // connects to table 3 at m_basePort + 2.
                players.back()->connectTo(QStringLiteral("127.0.0.1"), quint16(m_basePort + i));
            }
        }
        // Every player must have received a deal before anyone leaves, so each game is abandoned
        // after its first deal.
        ASSERT_TRUE(SpinUntil([&] {
            return std::all_of(players.begin(), players.end(),
                               [](const auto& p) { return p->dealsReceived() > 0; });
        }));
        // Even indices hold the seat-1 players, so exactly one player of each pair leaves.
        for (std::size_t i = 0; i < players.size(); i += 2)
            players[i]->leave();
        // kon reaching 1 for each winner shows the server has recorded that game. figures() spins
        // the event loop itself on each poll.
        for (const auto& [leaver, winner] : pairs)
            ASSERT_TRUE(SpinUntil([&] { return figures(winner).kon == 1; })) << winner.constData();
    }

    std::unique_ptr<TFTour> openLobby() {
        auto window = std::make_unique<TFTour>(*m_online, m_words, m_pictures, m_graphics);
        // The spy is attached before show(), so a refresh emitted while the window is shown is not
        // missed.
        QSignalSpy refreshed(window.get(), &TFTour::refreshed);
        window->show();
        EXPECT_TRUE(SpinUntil([&] { return !refreshed.isEmpty() && !window->waiting(); }));
        return window;
    }
    static void waitFor(const TourTopTenPanel& panel) {
        ASSERT_TRUE(SpinUntil([&] { return !panel.waiting(); }));
    }
    TFormTourTop10* openTopTen(TFTour& lobby) {
        lobby.topButton()->click();
        TFormTourTop10* top = nullptr;
        // The dialog is looked up among the lobby's children on each poll, since it may appear
        // only after the click is handled. It counts as ready once it is visible and its panel no
        // longer waits.
        EXPECT_TRUE(SpinUntil([&] {
            top = lobby.findChild<TFormTourTop10*>();
            return top && top->isVisible() && !top->panel()->waiting();
        }));
        return top;
    }

    const WindowGraphics m_graphics{QStringLiteral(VARKO_APP_DIR)};
    quint16 m_basePort = 0;
};

TEST_F(TourTopTen, LobbyOpensTheServersTopTenInEachOrder) {
    // Five games, each giving one leaver -501, one winner +501 and a game played to both.
    const QList<std::pair<QByteArray, QByteArray>> pairs = {
        {"Lea", "Will"}, {"Lou", "Wanda"}, {"Lars", "Wim"}, {"Liv", "Wes"}, {"Lena", "Walt"}};
    for (const auto& [leaver, winner] : pairs) {
        createAccount(leaver, Pw(leaver));
        createAccount(winner, Pw(winner));
    }
    createAccount("Eve", Pw("Eve"));
    playAbandonedGames(pairs);
    signIn("Eve", Pw("Eve"));

    // Eve has played no game yet: five players have a greater score and rating, ten more games.
    auto lobby = openLobby();
    TFormTourTop10* top = openTopTen(*lobby);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->windowTitle(), "Tournament Top Ten");
    // For each order the test checks the first row, Eve's place and the place line. Only place 11,
    // above the top ten, shows the caption and the number, as TourPlaceOf decides.
    const struct {
        const char* order;
        const char* first;
        qint64 place;
        const char* caption;
        const char* number;
    } cases[] = {
        {"Rating", "1.|||Walt|Oslo|1516", 6, "", ""},
        {"Games", "1.|||Lars|Oslo|1", 11, "Your place:", "11"},
        {"Score", "1.|||Walt|Oslo|501", 6, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        top->findChild<QRadioButton*>(c.order)->click();
        waitFor(*top->panel());
        const QStringList rows = top->panel()->rowTexts();
        ASSERT_EQ(rows.size(), 10);
        EXPECT_EQ(rows.first(), QLatin1String(c.first));
        EXPECT_FALSE(top->panel()->noConnect());
        EXPECT_EQ(top->panel()->place(), c.place);
        EXPECT_EQ(top->panel()->placeCaption(), QLatin1String(c.caption));
        EXPECT_EQ(top->panel()->placeNumber(), QLatin1String(c.number));
    }
    // After the loop the panel is in score order, and its tenth row is a leaver's -501.
    EXPECT_TRUE(top->panel()->rowTexts().last().endsWith("|-501"));

    // The order chosen last comes back in the next window, and in the world top ten's table.
    top->findChild<QRadioButton*>("Games")->click();
    waitFor(*top->panel());
    const QStringList byGames = top->panel()->rowTexts();
    // OK closes the dialog. Waiting until no such child remains keeps openTopTen from finding the
    // old one.
    top->okButton()->click();
    ASSERT_TRUE(SpinUntil([&] { return !lobby->findChild<TFormTourTop10*>(); }));
    top = openTopTen(*lobby);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->findChild<QRadioButton*>("Games")->isChecked());
    EXPECT_EQ(top->panel()->rowTexts(), byGames);
    EXPECT_EQ(top->panel()->placeNumber(), "11");

    Options passport;
    // This window reads the same tournament table, so its rows must equal those of the games order
    // chosen last.
    TFormServerRead world(*m_online, passport, m_words, m_pictures, 5, false);
    world.show();
    ASSERT_TRUE(SpinUntil([&] { return !world.waiting(); }));
    EXPECT_EQ(world.rowTexts(), byGames);
    EXPECT_FALSE(world.noConnect());
    EXPECT_EQ(world.tournament()->place(), 11);
    // From the tournament table to one of the club's own: its rows show, the panel goes.
    world.setLocalTable(6, {{QStringLiteral("Kim"), 120}});
    world.showTable(6);
    EXPECT_TRUE(world.findChild<QTableWidget*>("Rows")->isVisibleTo(&world));
    EXPECT_FALSE(world.tournament()->isVisibleTo(&world));
    ASSERT_FALSE(world.rowTexts().isEmpty());
    EXPECT_TRUE(world.rowTexts().first().contains("Kim")) << world.rowTexts().first().toStdString();

    // Without the server: "No Connect" and no place at all.
    m_server->kill();
    // Choosing another order makes a fresh read, which now fails.
    top->findChild<QRadioButton*>("Rating")->click();
    waitFor(*top->panel());
    EXPECT_TRUE(top->panel()->noConnect());
    EXPECT_TRUE(top->panel()->rowTexts().isEmpty());
    EXPECT_EQ(top->panel()->placeCaption(), "");
    EXPECT_EQ(top->panel()->placeNumber(), "");
}

// Each of four designs is worn in each of ten languages. The top-ten dialog opened from the
// dressed lobby must carry the lobby's design, keep its panel below the design's band and give its
// buttons room for their texts.
TEST_F(TourTopTen, WearsTheLobbysDressInEveryDesignAndLanguage) {
    createAccount("Eve", Pw("Eve"));
    signIn("Eve", Pw("Eve"));
    for (const WindowDesign design : {WindowDesign::Purple, WindowDesign::GrayConcise,
                                      WindowDesign::GrayAristocratic, WindowDesign::GrayRibbons}) {
        for (int language = 0; language < 10; ++language) {
            SCOPED_TRACE(
                QString("design %1 language %2").arg(int(design)).arg(language).toStdString());
            m_words.SetLanguage(language);
            auto lobby = openLobby();
            WindowLookSettings settings;
            settings.design = design;
            // The look is worn by the lobby; the dialog opened after it is expected to hold its
            // own WindowLook child with the same design.
            WindowLook look(*lobby, {QStringLiteral("Tour"), QStringLiteral("Tour")}, settings,
                            m_graphics, m_pictures.Fonts());
            TFormTourTop10* top = openTopTen(*lobby);
            ASSERT_NE(top, nullptr);
            const WindowLook* worn = top->findChild<WindowLook*>();
            ASSERT_NE(worn, nullptr);
            EXPECT_EQ(worn->design(), design);
            EXPECT_GE(top->panel()->y(), worn->bandHeight());
            for (QRadioButton* choice : top->findChildren<QRadioButton*>())
                EXPECT_GE(choice->width(), choice->sizeHint().width())
                    << choice->text().toStdString();
            EXPECT_GE(top->okButton()->width(),
                      top->okButton()->fontMetrics().horizontalAdvance(top->okButton()->text()));
            top->close();
        }
    }
    m_words.SetLanguage(0);
}

// A solid-colour JPEG of the given size, encoded in memory. The size 200 by 250 serves both as a
// real photo and, cut short, as a damaged one.
QByteArray Jpeg(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 40));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return buffer.data();
}

// Ann uploads a photo, Cid's file on the server is damaged and Bob has none. Eve, signed in,
// points at their tables and must see Ann's photo only, with placeholders for the others.
TEST_F(TourTopTen, SeatsShowTheirPlayersPhotosOrAPlaceholder) {
    for (const QByteArray nick : {"Ann", "Bob", "Cid", "Eve"})
        createAccount(nick, Pw(nick));
    bool uploaded = false;
    m_online->calls().uploadPhoto("Ann", Pw("Ann"), Jpeg({200, 250}), nullptr,
                                  [&](bool ok) { uploaded = ok; });
    ASSERT_TRUE(SpinUntil([&] { return uploaded; }));
    // A photo damaged on the server's disk.
    QFile damaged(m_dir.path() + "/data/avatars/Cid.jpg");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Only the first 300 bytes of a valid JPEG are written, so the file exists but holds no whole
    // image.
    damaged.write(Jpeg({200, 250}).left(300));
    damaged.close();
    // Table 2 holds Ann and Bob; table 4 holds only Cid, so its seat 2 reads Free.
    sit(2, 1, "Ann");
    sit(2, 2, "Bob");
    sit(4, 1, "Cid");
    signIn("Eve", Pw("Eve"));

    auto lobby = openLobby();
    TourSeatPhotos* photos = lobby->seatPhotos();
    EXPECT_FALSE(photos->isVisible()) << "no table is chosen yet";
    const struct {
        int pointed;
        const char* nicks[2];
        bool photo[2];
    } cases[] = {
        {2, {"Ann", "Bob"}, {true, false}},
        {4, {"Cid", "Free"}, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointed);
        // Pointing at seat 1 of a table chooses that table for the photos.
        emit lobby->seatButton(c.pointed, 1)->mouseEntered();
        ASSERT_TRUE(SpinUntil([&] { return !photos->waiting(); }));
        EXPECT_TRUE(photos->isVisible());
        EXPECT_EQ(photos->table(), c.pointed);
        for (int seat : {1, 2}) {
            EXPECT_EQ(photos->nickShown(seat), QLatin1String(c.nicks[seat - 1])) << seat;
            EXPECT_EQ(photos->photoShown(seat), c.photo[seat - 1]) << seat;
            // The photo the account keeps for each seat must be null exactly when the seat shows
            // the placeholder.
            EXPECT_EQ(!m_online->account().seatPhotos[std::size_t(seat - 1)].isNull(),
                      c.photo[seat - 1])
                << seat;
        }
    }

    // Holding a seat, the lobby shows the own table whatever is pointed at.
    lobby->seatButton(6, 1)->click();
    // Clicking seat 1 of table 6 takes the seat for Eve. The wait lasts until the lobby holds the
    // seat and has finished its calls.
    ASSERT_TRUE(SpinUntil([&] { return lobby->lobby().holdsSeat() && !lobby->waiting(); }));
    emit lobby->seatButton(2, 1)->mouseEntered();
    ASSERT_TRUE(SpinUntil([&] { return !photos->waiting(); }));
    EXPECT_EQ(photos->table(), 6);
    EXPECT_EQ(photos->nickShown(1), "Eve");
    EXPECT_FALSE(photos->photoShown(1));
    // The same button gives the seat up again, and the wait leaves the seat free on the server by
    // the test's end.
    lobby->seatButton(6, 1)->click();
    ASSERT_TRUE(SpinUntil([&] { return !lobby->lobby().holdsSeat() && !lobby->waiting(); }));
}

} // namespace
} // namespace varko
