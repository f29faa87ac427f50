// The world top ten against the real varko-server: every table shows what the server holds.

#include "cardpicturestore.h"
#include "onlinesession.h"
#include "options.h"
#include "serverkit.h"
#include "spinuntil.h"
#include "tformlink.h"
#include "tformserverinfo.h"
#include "tformserverread.h"
#include "tformserverwrite.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace varko {
namespace {

// Fixture for the online windows. It builds an SQLite database in a temporary directory, starts a
// server process on it, writes a games folder with the server address file, and waits until an
// OnlineSession has finished start-up. The passport is set to Petra from Brno, whose rows the read
// window then lists as own lines.
class WorldTables : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = test::MakeDatabase(test::Backend::Sqlite, m_dir.path());
        m_server = std::make_unique<test::ServerProcess>(m_db.url, m_dir.path() + "/data");
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
        const QString folder = m_dir.path() + "/games/Varko";
        ASSERT_TRUE(QDir().mkpath(folder));
        // The session reaches the server through this address file in the games folder; the URL
        // uses the local port the server process took.
        ASSERT_TRUE(SaveServerAddressFile(
            folder, QUrl(QString("http://127.0.0.1:%1/directory").arg(m_server->port()))));
        m_online = std::make_unique<OnlineSession>(folder);
        bool done = false;
        // startUp reports completion through a signal, so SpinUntil keeps processing events until
        // the flag is set, and no test starts on a session that is not ready.
        QObject::connect(m_online.get(), &OnlineSession::startUpDone, [&done] { done = true; });
        m_online->startUp(true);
        ASSERT_TRUE(SpinUntil([&] { return done; }));
        m_passport.nick = "Petra";
        m_passport.city = "Brno";
    }
    // Turns a callback-style call into a blocking one: the callback stores the answer and
    // SpinUntil waits for it. On a timeout the expectation fails and a default T is returned (0
    // for numbers), so the caller's own check fails as well.
    template <typename T> T run(std::function<void(std::function<void(T)>)> call) {
        std::optional<T> result;
        call([&](T r) { result = r; });
        EXPECT_TRUE(SpinUntil([&] { return result.has_value(); }));
        return result.value_or(T{});
    }
    // Posts one game record with country "1-011". The server answers with the record's place,
    // which must be 1 or more. In these tests the game id chooses the table: 803 records show in
    // table 3, 903 in table 4, and 1103 in table 2.
    void post(qint64 gid, const QByteArray& nick, const QByteArray& pw, const QByteArray& city,
              qint64 score) {
        const qint64 place = run<qint64>([&](auto done) {
            m_online->calls().postGameRecord(
                PostGameRecordRequest(gid, nick, pw, city, "1-011", score, "#", "#", "W"), nullptr,
                done);
        });
        ASSERT_GE(place, 1) << gid;
    }
    // An account whose rating and one completed cycle are on the server.
    void account(const QByteArray& nick, double rating, qint64 cycleScore) {
        TQelUser user;
        user.Nick = nick;
        user.Pw = "secret";
        user.City = "Oslo";
        user.Country2 = "1-035";
        user.EMail = "a@b.no";
        // createAccount answers 0 when the account is made.
        ASSERT_EQ(
            run<int>([&](auto done) { m_online->calls().createAccount(user, nullptr, done); }), 0);
        test::SeededStats played;
        played.kon = 20;
        played.rating = rating;
        played.sessions = 1;
        played.unpaid = 1;
        // The stats go straight into the database rather than through the server, so table 1 shows
        // exactly the rating given here.
        ASSERT_TRUE(test::SeedGameStats(m_db, nick, played));
        post(1103, nick, "secret", "Oslo", cycleScore);
    }
    // Shows a read window on the given table and returns only after its first load has finished.
    // simple opens the reduced window, which offers fewer tables.
    std::unique_ptr<TFormServerRead> open(int table, bool simple = false) {
        auto window = std::make_unique<TFormServerRead>(*m_online, m_passport, m_words, m_pictures,
                                                        table, simple);
        window->show();
        EXPECT_TRUE(SpinUntil([&] { return !window->waiting(); }));
        return window;
    }
    // Switches tables through the window's own button named "Table<n>", as a user would, waits for
    // the load to finish, and checks that the window now shows that table.
    void choose(TFormServerRead& window, int table) {
        auto* button = window.findChild<TQelCardsButton*>(QString("Table%1").arg(table));
        ASSERT_NE(button, nullptr) << table;
        button->click();
        ASSERT_TRUE(SpinUntil([&] { return !window.waiting(); }));
        ASSERT_EQ(window.table(), table);
    }

    QTemporaryDir m_dir;
    test::TestDatabase m_db;
    std::unique_ptr<test::ServerProcess> m_server;
    std::unique_ptr<OnlineSession> m_online;
    Options m_passport;
    WordTable m_words = WordTable::builtIn();
    CardPictureStore m_pictures;
};

TEST(WorldTopTen, MenuEntryOpensTheLastScoreTable) {
    // Pairs of (last score table, table the menu opens): 2 and 4 open themselves, and every other
    // value listed opens table 3.
    const std::pair<int, int> cases[] = {{0, 3}, {1, 3}, {2, 2}, {4, 4}, {5, 3}, {6, 3}, {7, 3}};
    for (const auto& [last, opened] : cases)
        EXPECT_EQ(WorldTopTenTable(last), opened) << last;
}

TEST_F(WorldTables, EveryTableShowsTheServersRows) {
    account("Ann", 150.5, 2100);
    account("Bob", 12.25, 2500);
    post(803, "Petra", "", "Brno", 1800);
    post(803, "Karel", "", "Praha", 2200);
    post(803, "Petra", "", "Brno", 2600);
    post(903, "Droid", "", "Nice", 1500);

    // Table 3 is sorted by score, highest first, and the same nick may appear more than once.
    // Columns are joined by '|', with empty fields where this table has nothing.
    auto window = open(3);
    EXPECT_EQ(window->rowTexts(),
              (QStringList{"1.|||Petra||2600", "2.|||Karel||2200", "3.|||Petra||1800"}));
    EXPECT_EQ(window->countText(), "Number of games: 3");
    // Own lines keep their rank from the full table, so Petra's second row stays "3.".
    EXPECT_EQ(window->ownTexts(), (QStringList{"1. Petra  2600", "3. Petra  1800"}));
    const struct {
        int table;
        QStringList rows;
    } cases[] = {
        {1, {"1.|||Ann|Oslo|150,500", "2.|||Bob|Oslo|12,250"}},
        {2, {"1.|||Bob|Oslo, 1-011|2500", "2.|||Ann|Oslo, 1-011|2100"}},
        {4, {"1.|||Droid|Nice, 1-011|1500"}},
        {5, {}}, // nobody has played in the tournament yet
        {6, {"1.|||Mr.X||3000"}},
    };
    // Table 6 is filled from the local list given here, not from the server.
    window->setLocalTable(6, {{"Mr.X", 3000}});
    for (const auto& c : cases) {
        choose(*window, c.table);
        EXPECT_EQ(window->rowTexts(), c.rows) << c.table;
        EXPECT_FALSE(window->noConnect()) << c.table;
    }

    // The refresh waits 10 s after a load: pressing it at once loads nothing.
    choose(*window, 3);
    // loads() counts the loads the window has started, so an unchanged count proves that both
    // clicks were ignored.
    const int loads = window->loads();
    EXPECT_FALSE(window->refreshButton()->isVisible());
    window->refreshButton()->click();
    window->refreshButton()->click();
    EXPECT_EQ(window->loads(), loads);

    // Choosing another table while one loads shows only the one chosen.
    choose(*window, 1);
    // The two calls come without waiting in between. The result must be table 1's two rows, with
    // the count and own lines, which only table 3 fills, left empty.
    window->showTable(3);
    window->showTable(1);
    ASSERT_TRUE(SpinUntil([&] { return !window->waiting(); }));
    EXPECT_EQ(window->rowTexts().size(), 2);
    EXPECT_TRUE(window->countText().isEmpty());
    EXPECT_TRUE(window->ownTexts().isEmpty());

    auto simple = open(2, true);
    // The reduced window opened on table 2 offers only tables 3, 4 and 2, in that order.
    EXPECT_EQ(simple->offeredTables(), (QList<int>{3, 4, 2}));
    EXPECT_EQ(simple->rowTexts().size(), 2);
}

// With the server stopped, every table must report no connection and show no rows. All five loads
// together must take under 10 s, so no failed request may hang the window.
TEST_F(WorldTables, StoppedServerShowsNoConnectWithoutFreezing) {
    m_server->terminate();
    QElapsedTimer clock;
    clock.start();
    auto window = open(1);
    for (int table : {1, 2, 3, 4, 5}) {
        choose(*window, table);
        EXPECT_TRUE(window->noConnect()) << table;
        EXPECT_TRUE(window->rowTexts().isEmpty()) << table;
    }
    EXPECT_LT(clock.elapsed(), 10000);
}

} // namespace
} // namespace varko

namespace varko {
namespace {

TEST_F(WorldTables, PassportKeepsOnlyWhatMayBeSent) {
    TFormServerInfo window(m_passport, m_words, m_pictures);
    window.show();
    QLineEdit* nick = window.nickField();
    nick->selectAll();
    nick->del();
    // Typed characters pass through the field's input filter, so the quote and the space never
    // reach the text.
    QTest::keyClicks(nick, "Ja\"n a");
    EXPECT_EQ(nick->text(), "Jana"); // the quote and the space are dropped as typed
    EXPECT_EQ(m_passport.nick, "Jana");
    nick->setText(QString::fromUtf8("Иван"));
    // setText does not emit textEdited, so the signal is emitted by hand to make the window copy
    // the text into the passport.
    emit nick->textEdited(nick->text());
    EXPECT_EQ(m_passport.nick, QString::fromUtf8("Иван")); // Cyrillic is fine in a passport
    nick->setText("J");
    emit nick->textEdited(nick->text());
    // A one-letter nick is refused: OK is disabled and the passport keeps the last valid nick.
    EXPECT_FALSE(window.okButton()->isEnabled());
    EXPECT_EQ(m_passport.nick, QString::fromUtf8("Иван"));
    window.reject(); // cannot close with an invalid nick
    EXPECT_TRUE(window.isVisible());
    window.continentList()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is sent by hand. Continent 1 gives
    // the code "2-000", and country index 20 then gives "2-020".
    emit window.continentList()->activated(1);
    EXPECT_EQ(m_passport.countryCode, "2-000");
    window.countryList()->setCurrentIndex(20);
    emit window.countryList()->activated(20);
    EXPECT_EQ(m_passport.countryCode, "2-020");
    nick->setText("Jan");
    emit nick->textEdited(nick->text());
    window.accept();
    EXPECT_FALSE(window.isVisible());
}

// Karel's 2200 is already on the server, so a 2500 sent as Petra must take first place in table 3.
TEST_F(WorldTables, SentScoreTakesItsPlaceInTheWorldTable) {
    post(803, "Karel", "", "Praha", 2200);
    m_passport.nick = "Incognito";
    TFormServerWrite write(*m_online, m_passport, m_words, m_pictures, 2500);
    write.show();
    // The default nick asks for a passport at once.
    ASSERT_NE(write.passportWindow(), nullptr);
    auto* info = qobject_cast<TFormServerInfo*>(write.passportWindow());
    info->nickField()->setText("Petra");
    emit info->nickField()->textEdited("Petra");
    info->accept();
    // The first card shows the nick from the passport. After a successful send, the last card
    // shows the place "1" and the send button stays disabled.
    EXPECT_EQ(write.cardTexts().first(), "Petra");
    ASSERT_TRUE(write.sendButton()->isEnabled());
    write.sendButton()->click();
    ASSERT_TRUE(SpinUntil([&] { return !write.waiting(); }));
    EXPECT_TRUE(write.sent());
    EXPECT_EQ(write.cardTexts().last(), "1");
    EXPECT_FALSE(write.sendButton()->isEnabled());

    auto table = open(3);
    EXPECT_EQ(table->rowTexts().first(), "1.|||Petra||2500");
    EXPECT_EQ(table->ownTexts(), QStringList{"1. Petra  2500"});

    // With the server stopped, the second send fails: sent() stays false, the send button stays
    // enabled, and a TFormLink child shows the error line.
    m_server->terminate();
    TFormServerWrite offline(*m_online, m_passport, m_words, m_pictures, 900);
    offline.show();
    offline.sendButton()->click();
    ASSERT_TRUE(SpinUntil([&] { return !offline.waiting(); }));
    EXPECT_FALSE(offline.sent());
    EXPECT_TRUE(offline.sendButton()->isEnabled());
    auto* message = offline.findChild<TFormLink*>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->lines(), QStringList{"Unable to write the result of the game!"});
}

} // namespace
} // namespace varko
