// What must hold whatever clients do: wrong passwords change nothing, concurrent transfers never
// overdraw or create Qels, a killed server leaves a consistent database, limits hold.

#include "serverfixture.h"

#include "replyparsers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <thread>

namespace varko::test {
namespace {

using Robustness = ServerTest;

// Everything a change request can touch, read back as the program reads it.
QByteArray Snapshot(quint16 port, const QByteArray& nick) {
    // Joins four replies with '|': the Qel balance, the profile, the card values read with the "-"
    // password, and table 1103. Any change a request made shows up as a different string.
    return PostList(port, "/acc", {{"nick", nick}, {"labelqelread", "0"}}) + '|' +
           PostList(port, "/acc", {{"nick", nick}, {"labelinforead", "0"}}) + '|' +
           PostList(port, "/acc", {{"nick", nick}, {"pw", "-"}, {"crdvarbest", "0"}}) + '|' +
           PostList(port, "/wt", {{"gid", "1103"}});
}

TEST_P(Robustness, WrongPasswordChangesNothing) {
    ASSERT_EQ(create("Anna", "secret1"), 0);
    ASSERT_EQ(create("Boris", "secret2"), 0);
    // Anna holds 40, so a transfer or a save would have something to move.
    ASSERT_TRUE(Admin(m_db.url, {"credit", "Anna", "40"}));
    const QByteArray before = Snapshot(m_port, "Anna") + Snapshot(m_port, "Boris");
    // Three wrong passwords: a plain wrong one, an empty one, and Boris's right password used for
    // Anna.
    for (const QByteArray& pw : {QByteArray("wrong11"), QByteArray(), QByteArray("secret2")}) {
        const FormFields changes[] = {
            {{"nick", "Anna"}, {"pw", pw}, {"labelqelsave", "0"}, {"R04", "-10"}},
            {{"nick", "Anna"},
             {"pw", pw},
             {"labelqeltransfer", "0"},
             {"to", "Boris"},
             {"amount", "10"}},
            {{"nick", "Anna"}, {"pw", pw}, {"labelinfosave", "0"}, {"namei", "Mallory"}},
            {{"nick", "Anna"},
             {"pw", pw},
             {"crdvarkon", "1"},
             {"crdvarbest", "1"},
             {"crdvarrating", "99"},
             {"crdvarses", "9"},
             {"crdvarkonl", "0"},
             {"crdvarscore", "0"},
             {"crdvarR1", "0"},
             {"crdvarR2", "#"}},
            {{"gid", "1103"},
             {"nick", "Anna"},
             {"pw", pw},
             {"city", "Oslo"},
             {"country", "Norway"},
             {"score", "999"},
             {"R7", "M"},
             {"R8", "5.7f"},
             {"R9", "#"},
             {"R10", "#*"}},
        };
        for (const FormFields& change : changes) {
            // Table posts carry a gid and go to /wt; the rest are account requests.
            const QByteArray path = HasField(change, "gid") ? "/wt" : "/acc";
            const QByteArray reply = text(path, change);
            // A refused change neither says ok nor returns any '$' data.
            EXPECT_FALSE(FindMarker(reply, "ok")) << BuildTextForm(change).data();
            EXPECT_FALSE(reply.contains('$')) << reply.data();
        }
        const QByteArray boundary = "b0undary";
        // A photo upload sent as multipart, with bytes that open a JPEG, must be refused as well.
        const HttpResult photo =
            Http(m_port, "POST", "/acc",
                 BuildMultipart({{"nick", "Anna"}, {"pw", pw}, {"photo", "\xFF\xD8"}}, boundary),
                 MultipartContentType(boundary));
        EXPECT_EQ(photo.body, "no");
    }
    // Both accounts read back exactly as before, and no avatar file was written for Anna.
    EXPECT_EQ(Snapshot(m_port, "Anna") + Snapshot(m_port, "Boris"), before);
    EXPECT_FALSE(QFile::exists(dataDir() + "/avatars/Anna.jpg"));
}

TEST_P(Robustness, ConcurrentTransfersNeverOverdraw) {
    ASSERT_EQ(create("Anna", "secret1"), 0);
    ASSERT_EQ(create("Boris", "secret2"), 0);
    ASSERT_EQ(create("Carl", "secret3"), 0);
    // Anna is credited 100, the same total the three balances must add up to at the end.
    ASSERT_TRUE(Admin(m_db.url, {"credit", "Anna", "100"}));
    // A second server on the same database, as behind a load balancer.
    ServerProcess second(m_db.url, dataDir());
    ASSERT_TRUE(second.running()) << second.log().toStdString();
    const quint16 ports[] = {m_port, second.port()};
    // Each server has verified the password once, so the transfers below really overlap.
    for (const quint16 port : ports)
        PostList(port, "/acc", {{"nick", "Anna"}, {"pw", "secret1"}, {"label0", "0"}});

    // Round 0 sends eight transfers of 30 at once against a balance of 100. Exactly three fit and
    // leave 10, so every transfer in rounds 1 and 2 must fail.
    for (int round = 0; round < 3; ++round) {
        std::atomic<int> succeeded{0};
        std::vector<std::thread> senders;
        for (int i = 0; i < 8; ++i) {
            senders.emplace_back([&, i] {
                const QByteArray to = i % 2 ? "Boris" : "Carl";
                // Even senders pay Carl through the first server and odd ones pay Boris through
                // the second, so the debits race across processes.
                const QByteArray reply = PostText(ports[i % 2], "/acc",
                                                  {{"nick", "Anna"},
                                                   {"pw", "secret1"},
                                                   {"labelqeltransfer", "0"},
                                                   {"to", to},
                                                   {"amount", "30"}});
                if (FindMarker(reply, "ok"))
                    ++succeeded;
            });
        }
        for (std::thread& t : senders)
            t.join();
        EXPECT_EQ(succeeded.load(), round == 0 ? 3 : 0) << "round " << round;
    }
    qint64 total = 0;
    // No balance may go negative, and the three must still add up to Anna's 100.
    for (const QByteArray nick : {"Anna", "Boris", "Carl"}) {
        const auto balance =
            FirstDollarNumber(PostList(m_port, "/acc", {{"nick", nick}, {"labelqelread", "0"}}));
        ASSERT_TRUE(balance);
        EXPECT_GE(*balance, 0);
        total += *balance;
    }
    EXPECT_EQ(total, 100) << "Qels are neither lost nor created";
}

// Guessing is limited per account and address, per account and per address; a right password
// counts nothing and is never refused for other people's failures. Each step comes from its own
// loopback address.
TEST_P(Robustness, PasswordLimitsCountOnlyFailures) {
    // At most 25 wrong passwords per address, so that the ceiling is reached quickly.
    ServerProcess limited(m_db.url, dataDir() + "2", 25);
    ASSERT_TRUE(limited.running());
    const QByteArray accounts[][2] = {
        {"Anna", "secret1"}, {"Boris", "secret2"}, {"Carl", "secret3"}};
    for (const auto& [nick, pw] : accounts)
        ASSERT_EQ(PostText(limited.port(), "/acc", NewAccount(nick, pw)), "ok");
    enum Kind { SignIn, Seat };
    const auto attempt = [&](Kind kind, const QByteArray& nick, const QByteArray& pw,
                             const QString& from) {
        // A sign-in counts as accepted when no "no" marker comes before the data. A seat request
        // counts as accepted only when its reply carries "ok".
        if (kind == SignIn)
            return !FindMarkerBeforeData(PostList(limited.port(), "/acc",
                                                  {{"nick", nick}, {"pw", pw}, {"label0", "0"}},
                                                  from),
                                         "no");
        return FindMarker(PostText(limited.port(), "/tour",
                                   {{"clienton1", "0"},
                                    {"gid", "83"},
                                    {"num", "1"},
                                    {"can", "1"},
                                    {"nick1", nick},
                                    {"pw", pw},
                                    {"score1", "0"},
                                    {"kon1", "0"},
                                    {"rating1", "0"},
                                    {"country1", "RU"},
                                    {"city1", "Omsk"},
                                    {"sex1", "M"},
                                    {"ip1", "1.2.3.4"}},
                                   from),
                          "ok");
    };
    // The steps run in order and share the server's counters, so each outcome depends on the
    // failures before it.
    const struct {
        const char* what;
        int from; // 127.0.0.<from>
        Kind kind;
        const char* nick;
        const char* pw;
        int times;
        bool ok;
    } steps[] = {
        {"right passwords never count", 2, SignIn, "Anna", "secret1", 40, true},
        {"guessing a seat's password", 3, Seat, "Boris", "guess123", 30, false},
        {"the guesser's own right password", 3, Seat, "Boris", "secret2", 1, false},
        {"another account from the guesser's address", 3, SignIn, "Anna", "secret1", 1, true},
        {"the owner from elsewhere", 4, Seat, "Boris", "secret2", 1, true},
        {"guessing from a first place", 5, SignIn, "Carl", "guess123", 10, false},
        {"guessing from a second place", 6, SignIn, "Carl", "guess123", 10, false},
        {"guessing from a third place", 7, SignIn, "Carl", "guess123", 10, false},
        {"a guesser's right password while the account is attacked", 5, SignIn, "Carl", "secret3",
         1, false},
        {"a new place guesses once", 8, SignIn, "Carl", "guess123", 1, false},
        {"and is then refused", 8, SignIn, "Carl", "secret3", 1, false},
        {"the owner is never locked out", 9, SignIn, "Carl", "secret3", 1, true},
        {"many nicks from one address", 10, SignIn, "Ghost1", "guess123", 10, false},
        {"many nicks from one address", 10, SignIn, "Ghost2", "guess123", 10, false},
        {"many nicks from one address", 10, SignIn, "Ghost3", "guess123", 5, false},
        {"that address has used up its failures", 10, SignIn, "Anna", "secret1", 1, false},
        {"other addresses are untouched", 2, SignIn, "Anna", "secret1", 1, true},
    };
    // Traced: address 3 fails 30 seat guesses on Boris and is then refused his right password, yet
    // Anna passes from there. Addresses 5, 6 and 7 fail ten times each on Carl. After that,
    // address 5 and a once-guessing address 8 are refused while an untouched address 9 signs in.
    // Address 10 adds 10 + 10 + 5 = 25 ghost failures, this server's ceiling, so Anna is refused
    // there but not from address 2.
    for (const auto& step : steps) {
        const QString from = QString("127.0.0.%1").arg(step.from);
        // ASSERT stops at the first wrong outcome and names the step and the attempt.
        for (int i = 0; i < step.times; ++i)
            ASSERT_EQ(attempt(step.kind, step.nick, step.pw, from), step.ok)
                << step.what << ", attempt " << i + 1;
    }
}

TEST_P(Robustness, LimitsAccountsPerAddressAndBodies) {
    // Started with 3 as its limit, this server takes three new accounts from the default address.
    // It refuses a fourth from there but accepts it from 127.0.0.2.
    ServerProcess limited(m_db.url, dataDir() + "2", 3);
    ASSERT_TRUE(limited.running());
    for (const QByteArray nick : {"Anna", "Boris", "Carl"})
        ASSERT_EQ(PostText(limited.port(), "/acc", NewAccount(nick, "secret1")), "ok");
    EXPECT_EQ(PostText(limited.port(), "/acc", NewAccount("Dora", "secret1")), "no");
    EXPECT_EQ(PostText(limited.port(), "/acc", NewAccount("Dora", "secret1"), "127.0.0.2"), "ok")
        << "another address";

    const QByteArray large(70 * 1024, 'a');
    // A 70 KiB form is refused with 413. A 4 MiB body gets anything but 200, and the server keeps
    // answering afterwards.
    EXPECT_EQ(Http(m_port, "POST", "/wt", "gid=803&R10=" + large).status, 413);
    const HttpResult huge = Http(m_port, "POST", "/wt", QByteArray(4 * 1024 * 1024, 'a'));
    EXPECT_NE(huge.status, 200);
    EXPECT_EQ(Http(m_port, "GET", "/directory").status, 200) << "still serving";
    // PUT on /acc gets 405.
    EXPECT_EQ(Http(m_port, "PUT", "/acc", "x").status, 405);
}

// Slow password hashes run beside the thread that serves HTTP: while four clients send wrong
// seat passwords, each of which costs a hash, the directory is answered as quickly as ever.
TEST_P(Robustness, DirectoryStaysQuickWhileWrongPasswordsFlood) {
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(create("Flood" + QByteArray::number(i), "secret1"), 0);
    const auto guess = [&](int account, int attempt, const QString& from) {
        return PostText(m_port, "/tour",
                        {{"clienton1", "0"},
                         {"gid", "83"},
                         {"num", "1"},
                         {"can", "1"},
                         {"nick1", "Flood" + QByteArray::number(account)},
                         {"pw", "guess" + QByteArray::number(attempt)},
                         {"sex1", "M"}},
                        from);
    };
    QElapsedTimer timer;
    timer.start();
    // One wrong seat password, timed alone, gives the cost of a single hash.
    EXPECT_EQ(guess(0, 0, {}), "no");
    const qint64 oneHashMs = timer.elapsed();

    std::atomic<int> flooding{4};
    std::vector<std::thread> flooders;
    for (int t = 0; t < 4; ++t)
        flooders.emplace_back([&, t] {
            // Each guess is checked (ten per account and address would be), each costs a hash.
            for (int i = 0; i < 5; ++i)
                guess(t, i, QString("127.0.1.%1").arg(t + 1));
            --flooding;
        });
    QList<qint64> waits;
    // The directory is fetched and timed again and again until every flooder has finished.
    while (flooding > 0) {
        timer.restart();
        EXPECT_EQ(Http(m_port, "GET", "/directory").status, 200);
        waits.append(timer.elapsed());
    }
    for (std::thread& t : flooders)
        t.join();
    // Fewer than five samples means the flood ended too quickly to measure.
    ASSERT_GE(waits.size(), 5) << "the flood took " << oneHashMs << " ms per guess";
    std::sort(waits.begin(), waits.end());
    // Were the hashes on the serving thread, a typical wait would be half a hash or more.
    EXPECT_LT(waits[waits.size() / 2] * 4, oneHashMs)
        << "median wait " << waits[waits.size() / 2] << " ms, a guess alone " << oneHashMs << " ms";
}

TEST_P(Robustness, StopsCleanlyOnSigterm) {
    // Sends SIGTERM, after which the server must exit normally with code 0 and log that it
    // stopped.
    m_server->terminate();
    EXPECT_EQ(m_server->process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_server->process().exitCode(), 0);
    EXPECT_TRUE(m_server->log().contains("stopped"));
}

VARKO_BOTH_BACKENDS(Robustness);

TEST(SqliteFile, ConsistentAfterKillMidWrite) {
    // Each round starts a new server on the same SQLite file, so rows from earlier kills remain in
    // it.
    QTemporaryDir dir;
    const TestDatabase db = MakeDatabase(Backend::Sqlite, dir.path());
    for (int round = 0; round < 3; ++round) {
        ServerProcess server(db.url, dir.path() + "/data");
        ASSERT_TRUE(server.running());
        std::atomic<bool> stop{false};
        std::atomic<int> acknowledged{0};
        std::vector<std::thread> writers;
        for (int w = 0; w < 4; ++w) {
            writers.emplace_back([&, w] {
                // Each writer posts rising scores until told to stop, counting every reply that
                // ends in a place.
                for (int i = 0; !stop; ++i) {
                    const QByteArray reply = PostText(server.port(), "/wt",
                                                      {{"gid", "803"},
                                                       {"nick", "W" + QByteArray::number(w)},
                                                       {"city", "Oslo"},
                                                       {"country", "1-035"},
                                                       {"score", QByteArray::number(i)},
                                                       {"R7", "M"},
                                                       {"R8", "5.7f"},
                                                       {"R9", "#"},
                                                       {"R10", "#*"}});
                    if (LastDollarNumber(reply))
                        ++acknowledged;
                }
            });
        }
        QElapsedTimer waited;
        waited.start();
        // Long enough for the checkpoint thread to copy the log a few times mid-write.
        while ((acknowledged < 100 * (round + 1) || waited.elapsed() < 400) &&
               waited.elapsed() < 30000)
            std::this_thread::yield();
        // The kill comes before the writers stop, so posts are in flight when the process dies.
        server.kill();
        stop = true;
        for (std::thread& t : writers)
            t.join();
        ASSERT_GE(acknowledged.load(), 100 * (round + 1)) << server.log().toStdString();

        // A separate named connection opens the file directly, outside the server.
        QSqlDatabase file = QSqlDatabase::addDatabase("QSQLITE", "killed");
        file.setDatabaseName(db.sqlitePath);
        ASSERT_TRUE(file.open());
        {
            QSqlQuery check(file);
            // SQLite's integrity check must report "ok".
            ASSERT_TRUE(check.exec("PRAGMA integrity_check") && check.next());
            EXPECT_EQ(check.value(0).toString(), "ok");
            ASSERT_TRUE(check.exec("SELECT COUNT(*) FROM records") && check.next());
            // Rows accumulate across rounds, so the count must at least cover this round's
            // acknowledgements.
            EXPECT_GE(check.value(0).toInt(), acknowledged.load())
                << "every acknowledged row survived";
        }
        // The query has already gone with its scope, and the handle is dropped before
        // removeDatabase. The name "killed" can then be added again in the next round.
        file.close();
        file = QSqlDatabase();
        QSqlDatabase::removeDatabase("killed");
    }
}

} // namespace
} // namespace varko::test
