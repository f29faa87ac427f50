// The world tables, the chat, the statistics and the directory over loopback.

#include "serverfixture.h"

#include "replyparsers.h"
#include "servicecipher.h"
#include "servicedirectory.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace varko::test {
namespace {

using WorldTables = ServerTest;

// Builds a world-table post with a fixed city, country and R7 to R9. R10 is sent with a star
// appended, so the default goes out as "#*" and a chat message as "Hello_all*". The rows read back
// carry these values without the star.
FormFields Record(const QByteArray& gid, const QByteArray& nick, const QByteArray& score,
                  const QByteArray& r10 = "#") {
    return {{"gid", gid}, {"nick", nick}, {"city", "Oslo"}, {"country", "1-035"}, {"score", score},
            {"R7", "M"},  {"R8", "5.7f"}, {"R9", "#"},      {"R10", r10 + "*"}};
}

TEST_P(WorldTables, PlacesCountsAndOwnRows) {
    const struct {
        const char* nick;
        const char* score;
        qint64 place;
    } posts[] = {{"Anna", "50", 1}, {"Boris", "80", 1}, {"Anna", "50", 3}, {"Carl", "-10", 4}};
    // Each post answers with the new row's place. Anna's 50 is first alone, and Boris's 80 goes
    // above her. Anna's second 50 sits below the 80 and the earlier equal 50, so it is 3. Carl's
    // -10 is fourth.
    for (const auto& p : posts)
        EXPECT_EQ(LastDollarNumber(text("/wt", Record("803", p.nick, p.score))), p.place)
            << p.nick << " " << p.score;
    // A score that is not a number and a nick with a space get no place and add no row, so the
    // listing below still holds four.
    EXPECT_FALSE(LastDollarNumber(text("/wt", Record("803", "Anna", "many"))));
    EXPECT_FALSE(LastDollarNumber(text("/wt", Record("803", "An na", "5"))));

    // After all posts the listing is in place order, with the place as token 1, the nick as token
    // 4 and the city as token 6.
    const auto rows = RecordList(list("/wt", {{"gid", "803"}}));
    ASSERT_EQ(rows.size(), 4);
    const QList<QByteArray> order{"Boris", "Anna", "Anna", "Carl"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TokenAt(rows[i], 1), QByteArray::number(i + 1));
        EXPECT_EQ(TokenAt(rows[i], 4), order[i]);
        EXPECT_EQ(TokenAt(rows[i], 6), "Oslo");
        EXPECT_EQ(TokenAt(rows[i], 10), "#") << "the row terminator is not kept";
    }
    // Asking with a nick and a city returns only that player's rows: Anna's two, now at places 2
    // and 3 behind Boris.
    const auto own = RecordList(text("/wt", {{"gid", "803"}, {"nick", "Anna"}, {"city", "Oslo"}}));
    ASSERT_EQ(own.size(), 2);
    EXPECT_EQ(TokenAt(own[0], 1), "2");
    EXPECT_EQ(TokenAt(own[1], 1), "3");
    // With rgid the reply ends in the game's row count: four for game 803, and zero for game 903,
    // which also lists nothing.
    EXPECT_EQ(LastDollarNumber(list("/wt", {{"rgid", "803"}})), 4);
    EXPECT_EQ(LastDollarNumber(list("/wt", {{"rgid", "903"}})), 0);
    EXPECT_TRUE(RecordList(list("/wt", {{"gid", "903"}})).isEmpty());
}

// A world table as posted: the place of a row is 1 + the rows with a better score + the earlier
// rows with the same score.
class TableModel {
  public:
    // Appends the score and returns its place. As the newest row it has no later equal scores, so
    // only better rows and earlier equal rows push it down.
    qint64 add(qint64 score) {
        m_scores.append(score);
        return placeOf(m_scores.size() - 1);
    }
    // Recounts over all rows, so an old row's place grows when a later row scores strictly better,
    // but not when a later row ties it. Scores 50, 80, 50 give placeOf(0) = 2 and placeOf(2) = 3.
    qint64 placeOf(qsizetype row) const {
        qint64 place = 1;
        for (qsizetype i = 0; i < m_scores.size(); ++i)
            place += m_scores[i] > m_scores[row] || (m_scores[i] == m_scores[row] && i < row);
        return place;
    }
    qint64 score(qsizetype row) const { return m_scores[row]; }
    qsizetype size() const { return m_scores.size(); }

  private:
    // Kept in posting order, because the tie rule depends on it.
    QList<qint64> m_scores;
};

// Every score three times, in a fixed random order: the extremes, both sides of each edge where
// the server's score counters change bucket at a coarser level (8, 16 and 24 bits of
// score + 10^9), and ordinary scores around them.
std::vector<qint64> MixedScores(int ordinary) {
    // Each pair straddles a bucket change of score + 10^9. 255 and 256 differ above the low 8
    // bits, -51'713 and -51'712 above the low 16, and -10'144'257 and -10'144'256 above the low
    // 24. The extremes map to 0 and 2·10^9.
    const qint64 edges[] = {-1'000'000'000, 1'000'000'000, -1,     0,      255,         256,
                            -51'713,        -51'712,       13'823, 13'824, -10'144'257, -10'144'256,
                            6'632'959,      6'632'960};
    // One fixed seed drives both the ordinary scores and the shuffle, so every run posts the same
    // sequence. MixedScores(70) yields 14 × 3 + 70 = 112 scores.
    std::mt19937 random(7);
    std::vector<qint64> scores;
    for (int copy = 0; copy < 3; ++copy)
        scores.insert(scores.end(), std::begin(edges), std::end(edges));
    for (int i = 0; i < ordinary; ++i)
        scores.push_back(std::uniform_int_distribution<qint64>(-300, 1500)(random));
    std::shuffle(scores.begin(), scores.end(), random);
    return scores;
}

// Rows rotate over four nicks, so player p owns rows p, p + 4, p + 8 and so on.
QByteArray Player(qsizetype row) {
    return "Player" + QByteArray::number(row % 4);
}

TEST_P(WorldTables, PlacesOfManyRowsWithTiesAcrossScoreBuckets) {
    // Another game's rows never count.
    const std::pair<const char*, qint64> other[] = {{"5000", 1}, {"-5000", 2}, {"0", 2}};
    for (const auto& [score, place] : other)
        ASSERT_EQ(LastDollarNumber(text("/wt", Record("804", "Other", score))), place);
    TableModel table;
    // The server's answer must match the model's place at the moment of posting, which counts only
    // rows already posted.
    for (const qint64 score : MixedScores(70)) {
        const qint64 place = table.add(score);
        ASSERT_EQ(LastDollarNumber(text(
                      "/wt", Record("803", Player(table.size() - 1), QByteArray::number(score)))),
                  place)
            << "row " << table.size() - 1 << " score " << score;
    }
    EXPECT_EQ(LastDollarNumber(list("/wt", {{"rgid", "803"}})), table.size());

    // A player's own rows carry their current places, best first.
    for (int player = 0; player < 4; ++player) {
        std::vector<std::pair<qint64, qint64>> expected; // place, score
        // Places are recounted over the finished table, because later better rows have pushed
        // earlier ones down. Places are distinct, so the sort orders the pairs by place alone.
        // Each player holds 28 rows, and the reply must carry the best ten.
        for (qsizetype row = player; row < table.size(); row += 4)
            expected.emplace_back(table.placeOf(row), table.score(row));
        std::sort(expected.begin(), expected.end());
        expected.resize(10);
        const auto own =
            RecordList(text("/wt", {{"gid", "803"}, {"nick", Player(player)}, {"city", "Oslo"}}));
        ASSERT_EQ(own.size(), 10);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(TokenAt(own[i], 1), QByteArray::number(expected[i].first)) << player;
            EXPECT_EQ(TokenAt(own[i], 3), QByteArray::number(expected[i].second)) << player;
        }
    }
}

TEST_P(WorldTables, EqualScoresPostedAtOnceThroughTwoServersGetPlacesOfTheirOwn) {
    ServerProcess second(m_db.url, m_dir.path() + "/data2");
    ASSERT_TRUE(second.running()) << second.log().toStdString();
    constexpr int kSenders = 4;
    constexpr int kPosts = 15;
    std::mutex mutex;
    std::vector<qint64> places;
    std::vector<std::thread> senders;
    for (int t = 0; t < kSenders; ++t)
        senders.emplace_back([&, t] {
            // Odd senders post through the second server and even ones through the fixture's
            // server.
            const quint16 port = t % 2 ? second.port() : m_port;
            for (int i = 0; i < kPosts; ++i) {
                // Equal scores rank by posting order, so the sixty posts must take places 1 to 60
                // once each. Two racing posts given the same place would leave a gap in the sorted
                // list.
                const auto place =
                    LastDollarNumber(PostText(port, "/wt", Record("803", Player(t), "100")));
                const std::lock_guard lock(mutex);
                // A failed post is recorded as place 0, which fails the check at the first index.
                places.push_back(place.value_or(0));
            }
        });
    for (std::thread& sender : senders)
        sender.join();
    std::sort(places.begin(), places.end());
    for (int i = 0; i < kSenders * kPosts; ++i)
        ASSERT_EQ(places[i], i + 1);
}

TEST_P(WorldTables, AnUpgradedDatabaseCountsTheRowsItAlreadyHeld) {
    // This test destroys and recreates m_server, so it cannot run when the fixture has none.
    if (!m_server)
        GTEST_SKIP() << "restarts its one server";
    TableModel table;
    const auto post = [&](qint64 score) {
        const qint64 place = table.add(score);
        ASSERT_EQ(LastDollarNumber(text("/wt", Record("803", "Anna", QByteArray::number(score)))),
                  place)
            << "row " << table.size() - 1 << " score " << score;
    };
    const std::vector<qint64> scores = MixedScores(10);
    // Half of the 52 scores go in before the downgrade and half after, so the later places depend
    // on rows the restarted server never saw posted.
    const size_t before = scores.size() / 2;
    for (size_t i = 0; i < before; ++i)
        post(scores[i]);
    ASSERT_EQ(LastDollarNumber(text("/wt", Record("100", "Anna", "1", "Hello"))), 1);
    // An account nineteen games into its cycle.
    ASSERT_EQ(create("Anna", "secret1"), 0);
    SeededStats played;
    played.kon = 19;
    played.konl = 19;
    ASSERT_TRUE(SeedGameStats(m_db, "Anna", played));

    // The tables of a server from before the counters.
    m_server.reset();
    // Drops the counter table and both cycle columns and marks the core schema as version 2. The
    // restarted server therefore has to bring the database forward from there.
    ASSERT_TRUE(
        ExecSql(m_db, {"DROP TABLE record_counts", "ALTER TABLE game_stats DROP COLUMN cycle_games",
                       "ALTER TABLE game_stats DROP COLUMN cycles_unpaid",
                       "UPDATE schema_versions SET version = 2 WHERE part = 'core'"}));
    m_server = std::make_unique<ServerProcess>(m_db.url, dataDir());
    ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
    // The new process may listen on another port, so m_port is updated to reach it.
    m_port = m_server->port();
    for (size_t i = before; i < scores.size(); ++i)
        post(scores[i]);
    // The cycle's games as the account held them count as the server's own.
    EXPECT_TRUE(saveStats("Anna", "secret1", 20, 0));
    EXPECT_TRUE(saveStats("Anna", "secret1", 20, 1));
}

TEST_P(WorldTables, ChatIsNumberedByTheServerNewestFirst) {
    // Both senders read number 0 and post 1; the server keeps them apart.
    EXPECT_EQ(LastDollarNumber(text("/wt", Record("100", "Anna", "1", "Hello_all"))), 1);
    EXPECT_EQ(LastDollarNumber(text("/wt", Record("100", "Boris", "1", "Hi_Anna!"))), 1);
    // An 81-character message is refused and leaves no row; the listing still holds two.
    EXPECT_FALSE(LastDollarNumber(text("/wt", Record("100", "Anna", "3", QByteArray(81, 'x')))));
    // The listing is newest first: Boris's line is numbered 2 and Anna's 1, with the message as
    // token 10, without its star.
    const auto rows = RecordList(list("/wt", {{"gid", "100"}}));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(TokenAt(rows[0], 3), "2");
    EXPECT_EQ(TokenAt(rows[0], 10), "Hi_Anna!");
    EXPECT_EQ(TokenAt(rows[1], 3), "1");

    // Pausing the chat through the admin tool refuses a line until the pause is switched off
    // again.
    ASSERT_TRUE(Admin(m_db.url, {"pause-chat", "on"}));
    EXPECT_FALSE(LastDollarNumber(text("/wt", Record("100", "Anna", "3", "again"))));
    ASSERT_TRUE(Admin(m_db.url, {"pause-chat", "off"}));
    EXPECT_EQ(LastDollarNumber(text("/wt", Record("100", "Anna", "3", "again"))), 1);
}

TEST_P(WorldTables, ChatLinesPostedAtOnceGetNumbersOfTheirOwn) {
    constexpr int kSenders = 4;
    constexpr int kLines = 10;
    std::vector<std::thread> senders;
    for (int t = 0; t < kSenders; ++t)
        senders.emplace_back([this, t] {
            for (int i = 0; i < kLines; ++i)
                text("/wt", Record("100", "Anna" + QByteArray::number(t), "1", "line"));
        });
    for (std::thread& sender : senders)
        sender.join();
    const auto rows = RecordList(list("/wt", {{"gid", "100"}}));
    // Only ten lines are listed. Numbers 40 down to 31 show that the forty concurrent lines got
    // distinct, consecutive numbers.
    ASSERT_EQ(rows.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(TokenAt(rows[i], 3), QByteArray::number(kSenders * kLines - i));
}

TEST_P(WorldTables, AccountCycleNeedsPasswordAndACycleAndPaysTheBonus) {
    ASSERT_EQ(create("Anna", "secret1"), 0);
    const auto post = [&](const QByteArray& pw, const QByteArray& score) {
        FormFields fields = Record("1103", "Anna", score);
        // The password goes in at index 2, right after gid and nick.
        fields.insert(2, {"pw", pw});
        return LastDollarNumber(text("/wt", fields));
    };
    const auto balance = [&] {
        return FirstDollarNumber(list("/acc", {{"nick", "Anna"}, {"labelqelread", "0"}}));
    };
    // Game 1103 needs a password, and even with the right one no row is taken before a cycle is
    // complete.
    EXPECT_FALSE(LastDollarNumber(text("/wt", Record("1103", "Anna", "300"))));
    EXPECT_FALSE(post("secret1", "300")) << "no cycle completed yet";
    // After these two calls a cycle is complete, so the right password gets a row.
    ASSERT_TRUE(playRated("Anna", "secret1", 0, 20));
    ASSERT_TRUE(saveStats("Anna", "secret1", 20, 1));
    EXPECT_FALSE(post("wrong11", "300"));
    EXPECT_EQ(post("secret1", "300"), 1);
    // The accepted row credits the account with a balance of 25. It stays 25 once a second row for
    // the same cycle is refused.
    EXPECT_EQ(balance(), 25);
    EXPECT_FALSE(post("secret1", "300")) << "one row per completed cycle";
    EXPECT_EQ(balance(), 25);
}

TEST_P(WorldTables, StatisticsSumPerGameId) {
    const FormFields posts[] = {
        {{"gid", "803"}, {"stat1", "1"}, {"stat2", "1"}},
        {{"gid", "803"}, {"stat1", "1"}, {"stat2", "0"}},
        {{"gid", "803"}, {"stat3", "1"}, {"stat4", "Anna"}},
        {{"gid", "803"},
         {"R1", "1"},
         {"R2", "1"},
         {"R3", "0"},
         {"R4", "35"},
         {"R5", "0"},
         {"R6", "0"},
         {"R7", "0"},
         {"R8", "0"},
         {"R9", "0"},
         {"R10", "0"},
         {"R11", "0"},
         {"R12", "0"}},
        {{"gid", "903"}, {"stat1", "1"}, {"stat2", "1"}},
    };
    for (const FormFields& post : posts)
        EXPECT_TRUE(StatusOk(text("/stat", post))) << BuildTextForm(post).data();
    // Each of these is refused: a stat1 of 5, a stat4 with a space in it, and a negative R1.
    for (const FormFields& bad : {FormFields{{"gid", "803"}, {"stat1", "5"}, {"stat2", "0"}},
                                  FormFields{{"gid", "803"}, {"stat3", "1"}, {"stat4", "a b"}},
                                  FormFields{{"gid", "803"}, {"R1", "-1"}}}) {
        EXPECT_FALSE(StatusOk(text("/stat", bad))) << BuildTextForm(bad).data();
    }
    const auto tokens = StarredSection(list("/stat", {{"gid", "803"}}));
    ASSERT_GE(tokens.size(), 19);
    // Tokens 1 to 8 are game 803's totals. They are stat1 1 + 1 = 2, stat2 1 + 0 = 1, stat3 1 and
    // stat4 Anna, followed by R1 to R4 as posted once.
    EXPECT_EQ(tokens.mid(1, 8), (QList<QByteArray>{"2", "1", "1", "Anna", "1", "1", "0", "35"}));
    // Game 903 keeps a sum of its own, and a game with no posts reads 0.
    EXPECT_EQ(TokenAt(StarredSection(list("/stat", {{"gid", "903"}})), 1), "1");
    EXPECT_EQ(TokenAt(StarredSection(list("/stat", {{"gid", "1"}})), 1), "0");
}

TEST_P(WorldTables, DirectoryNamesThisServerAndTheOperatorsSwitches) {
    const auto directory = [&] { return Http(m_port, "GET", "/directory").body; };
    const QByteArray base = "http://127.0.0.1:" + QByteArray::number(m_port);
    QByteArray doc = directory();
    // Each service address is enciphered in the directory. The account, stats and table addresses
    // share one key, and the tournament address uses another.
    EXPECT_EQ(ServiceDecipher(DirectoryValue(doc, kDirAccount), kCipherKeyAccount), base + "/acc");
    EXPECT_EQ(ServiceDecipher(DirectoryValue(doc, kDirStats), kCipherKeyAccount), base + "/stat");
    EXPECT_EQ(ServiceDecipher(DirectoryValue(doc, kDirWorldTables), kCipherKeyAccount),
              base + "/wt");
    EXPECT_EQ(ServiceDecipher(DirectoryValue(doc, kDirTournament), kCipherKeyTournament),
              base + "/tour");
    // A fresh server lists neither pause switch and shows no news ("N").
    EXPECT_FALSE(DirectoryHas(doc, kDirTopTenPause));
    EXPECT_FALSE(DirectoryHas(doc, kDirChatPause));
    EXPECT_EQ(DirectoryValue(doc, kDirNews), "N");
    // Beside the directory, the address the client is seen from.
    EXPECT_EQ(Http(m_port, "GET", "/get_ip.php").body, "127.0.0.1");

    ASSERT_TRUE(Admin(m_db.url, {"pause-top-ten", "on"}));
    // The news takes three values. The "#" inside the second comes back removed, leaving two
    // spaces.
    ASSERT_TRUE(Admin(m_db.url, {"news", "Club night", "Friday # 20:00", "http://club.example"}));
    EXPECT_FALSE(Admin(m_db.url, {"pause-chat", "maybe"}));
    doc = directory();
    EXPECT_TRUE(DirectoryHas(doc, kDirTopTenPause));
    EXPECT_EQ(DirectoryValues(doc, kDirNews, 4),
              (QList<QByteArray>{"Y", "Club night", "Friday  20:00", "http://club.example"}));
    // The tournament endpoint answers a server-info read with "$Y ".
    EXPECT_TRUE(Http(m_port, "POST", "/tour", "serverinforead=0&gid=83").body.startsWith("$Y "))
        << "the tournament tables listen";
    // A path climbing out of the news directory gets 404.
    EXPECT_EQ(Http(m_port, "GET", "/news/../../etc/passwd").status, 404);
}

VARKO_BOTH_BACKENDS(WorldTables);
VARKO_BEHIND_BALANCER(WorldTables);

} // namespace
} // namespace varko::test
