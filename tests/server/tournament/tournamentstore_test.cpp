// Both stores behave alike: in memory, and over Qt SQL on SQLite and on PostgreSQL.

#include "memorytournamentstore.h"
#include "privatepostgres.h"
#include "sqltournamentstore.h"
#include "tournamentrating.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace varko;

namespace {

// Every StoreTest case runs once per value. Memory needs no database, while Sqlite and Postgres
// share the SQL setup path.
enum class Backend { Memory, Sqlite, Postgres };

class StoreTest : public ::testing::TestWithParam<Backend> {
  protected:
    // Builds the chosen store. For SQL it opens a named Qt connection and creates the schema
    // first, because SqlTournamentStore is given only the connection name, so the connection must
    // already be open.
    void SetUp() override {
        // The password check shared by both stores: a password matches only when it equals the
        // nick followed by "pw", for example "Ann" with "Annpw". The address argument is ignored.
        const auto check = [](const QByteArray& nick, const QByteArray& pw, const QString&) {
            return pw == nick + "pw";
        };
        if (GetParam() == Backend::Memory) {
            store = std::make_unique<MemoryTournamentStore>(check);
            return;
        }
        const bool postgres = GetParam() == Backend::Postgres;
        QSqlDatabase db = QSqlDatabase::addDatabase(postgres ? "QPSQL" : "QSQLITE", kConnection);
        if (postgres) {
            QString why;
            const int port = varko::testing::PrivatePostgresPort(&why);
            // A port of 0 means no private server was available. GTEST_SKIP leaves SetUp early
            // with store still null, and the test body is skipped.
            if (port == 0)
                GTEST_SKIP() << "PostgreSQL tests skipped: " << why.toStdString();
            db.setHostName("127.0.0.1");
            db.setPort(port);
            db.setUserName("varko");
            db.setDatabaseName("postgres");
        } else {
            // The SQLite file lives in this fixture's temporary folder, so every test starts from
            // an empty database.
            db.setDatabaseName(dir.filePath("tour.db"));
        }
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        // This hides PostgreSQL notices such as those DROP TABLE IF EXISTS raises for tables that
        // are absent.
        if (postgres)
            q.exec("SET client_min_messages TO WARNING");
        // The PostgreSQL database outlives each test, so the tables are dropped before the schema
        // is created again. The results of these drops are not checked.
        if (postgres)
            for (const char* table : {"tour_seats", "tour_players", "tour_games"})
                q.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
        for (const QString& statement : SqlTournamentStore::SchemaStatements(postgres))
            ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
        store = std::make_unique<SqlTournamentStore>(kConnection, check);
    }
    // The store is destroyed before the connection is removed, so nothing still refers to the name
    // when removeDatabase runs.
    void TearDown() override {
        store.reset();
        QSqlDatabase::removeDatabase(kConnection);
    }

    // Shared by SetUp, the SQL store and TearDown. Removing it in TearDown lets the next test add
    // it again.
    static constexpr const char* kConnection = "tournament-store-test";
    QTemporaryDir dir;
    std::unique_ptr<TournamentStore> store;
};

} // namespace

// A seat is keyed by server key, table and seat. "a:8471" and "b:8471" keep separate seats at the
// same table number.
TEST_P(StoreTest, ASeatIsTakenOnceAndFreedPerTableSet) {
    const TourSeat ann{"Ann", "RU", "\xce\xec\xf1\xea", "W", "10.0.0.5"}; // Омск in cp1251
    EXPECT_TRUE(store->takeSeat("a:8471", 1, 2, ann));
    EXPECT_FALSE(store->takeSeat("a:8471", 1, 2, {"Bob", "X", "X", "M", "10.0.0.6"}));
    EXPECT_TRUE(store->takeSeat("b:8471", 1, 2, {"Bob", "X", "X", "M", "10.0.0.6"}));
    EXPECT_EQ(store->seat("a:8471", 1, 2), ann) << "texts come back as they were sent";
    EXPECT_FALSE(store->seat("a:8471", 1, 1));
    EXPECT_TRUE(store->isSeated("Ann"));
    store->freeAllSeats("a:8471");
    EXPECT_FALSE(store->isSeated("Ann"));
    EXPECT_TRUE(store->isSeated("Bob")) << "another server's tables keep their seats";
    store->freeSeat("b:8471", 1, 2);
    EXPECT_FALSE(store->seat("b:8471", 1, 2));
    // These calls go to the check from SetUp: "Annpw" matches and "Bobpw" does not.
    EXPECT_TRUE(store->passwordMatches("Ann", "Annpw", "127.0.0.1"));
    EXPECT_FALSE(store->passwordMatches("Ann", "Bobpw", "127.0.0.1"));
}

// Worked totals: Ann 120 − 501 = −381, Ivan 40 + 501 = 541, Bob −120 − 40 = −160, and each player
// has two games.
TEST_P(StoreTest, RecordedGamesMakeFiguresRankingsAndPlaces) {
    const QByteArray cyrillic = "\xc8\xe2\xe0\xed"; // Иван
    // A player with no games gets zero games, zero score and the start rating.
    EXPECT_EQ(store->figures("Ann"), (TourFigures{0, 0, kTournamentStartRating}));
    // Bob is never remembered but still shows up in rankings through his games.
    store->rememberPlayer("Ann", {"Ann", "RU", "Omsk", "W", ""});
    store->rememberPlayer(cyrillic, {cyrillic, "BY", "Minsk", "M", ""});
    ASSERT_TRUE(store->recordGame({"Ann", "Bob", 120, -120, "played"}));
    ASSERT_TRUE(store->recordGame({cyrillic, "Bob", 40, -40, "played"}));
    ASSERT_TRUE(store->recordGame({"Ann", cyrillic, -501, 501, "timeout"}));

    const TourFigures ann = store->figures("Ann"), ivan = store->figures(cyrillic),
                      bob = store->figures("Bob");
    EXPECT_EQ(ann.score, -381);
    EXPECT_EQ(ann.games, 2);
    EXPECT_EQ(ivan.score, 541);
    EXPECT_EQ(bob.games, 2);
    EXPECT_EQ(ann.rating + ivan.rating + bob.rating, 3 * kTournamentStartRating)
        << "a game moves rating from one player to the other";
    EXPECT_GT(ivan.rating, ann.rating);

    // The score order is 541, −160, −381. City comes from rememberPlayer.
    const auto byScore = store->topTen(TourOrder::Score);
    ASSERT_EQ(byScore.size(), 3);
    EXPECT_EQ(byScore[0].nick, cyrillic);
    EXPECT_EQ(byScore[0].city, "Minsk");
    EXPECT_EQ(byScore[1].nick, "Bob");
    EXPECT_EQ(byScore[2].nick, "Ann");
    // All three have two games: equal values go by nick.
    const auto byGames = store->topTen(TourOrder::Games);
    ASSERT_EQ(byGames.size(), 3);
    EXPECT_EQ(byGames[0].nick, "Ann");
    // The place is one plus the number of players with a strictly greater value. −160 has only 541
    // above it, so it gets 2. −1000 has all three above it, so it gets 4. A games value of 2 has
    // nobody above it, so it gets 1.
    EXPECT_EQ(store->place(TourOrder::Score, 541), 1);
    EXPECT_EQ(store->place(TourOrder::Score, -160), 2) << "Bob's own score";
    EXPECT_EQ(store->place(TourOrder::Score, -1000), 4);
    EXPECT_EQ(store->place(TourOrder::Games, 2), 1);
    EXPECT_EQ(store->place(TourOrder::Rating, ivan.rating), 1);
}

// The lambda names each instantiation's suffix after its backend.
INSTANTIATE_TEST_SUITE_P(Backends, StoreTest,
                         ::testing::Values(Backend::Memory, Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) {
                             switch (info.param) {
                             case Backend::Memory:
                                 return "Memory";
                             case Backend::Sqlite:
                                 return "Sqlite";
                             default:
                                 return "Postgres";
                             }
                         });

// Only the sign of the result matters: 120 and −3 move 1500 against 1500 by the same 16. The
// favourite gains 3 for a win, while the underdog gains 29. A draw costs the favourite 13.
TEST(TournamentRating, MovesByTheSurpriseOfTheResult) {
    const struct {
        int rating1, rating2, result1;
        int change1;
    } cases[] = {
        {1500, 1500, 120, 16}, {1500, 1500, -3, -16}, {1500, 1500, 0, 0},
        {1900, 1500, 50, 3},   {1500, 1900, 50, 29},  {1900, 1500, 0, -13},
    };
    for (const auto& c : cases) {
        const auto [after1, after2] = RatingsAfterGame(c.rating1, c.rating2, c.result1);
        EXPECT_EQ(after1 - c.rating1, c.change1)
            << c.rating1 << " " << c.rating2 << " " << c.result1;
        // Whatever player 1 gains, player 2 loses.
        EXPECT_EQ(after1 + after2, c.rating1 + c.rating2);
    }
}
