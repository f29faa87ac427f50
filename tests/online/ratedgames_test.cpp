// A rated game against the real varko-server: what the account's record on the server holds
// before, during and after the game, and the cycle row with its bonus.

#include "ratedgames.h"

#include "ratedgame.h"
#include "serverkit.h"
#include "spinuntil.h"
#include "wordtable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varko {
namespace {

// Starts a real server on SQLite in a temporary folder and a session on it, with RatedGames wired
// to record every question and message.
class RatedOnServer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = test::MakeDatabase(test::Backend::Sqlite, m_dir.path());
        m_server = std::make_unique<test::ServerProcess>(m_db.url, m_dir.path() + "/data");
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
        start(QUrl(QString("http://127.0.0.1:%1/directory").arg(m_server->port())));
    }
    void start(const QUrl& directory) {
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("games/Varko"));
        const QString folder = m_dir.path() + "/games/Varko";
        ASSERT_TRUE(SaveServerAddressFile(folder, directory));
        m_session = std::make_unique<OnlineSession>(folder);
        bool done = false;
        QObject::connect(m_session.get(), &OnlineSession::startUpDone, [&done] { done = true; });
        m_session->startUp(true);
        ASSERT_TRUE(SpinUntil([&] { return done; }));
        m_rated = std::make_unique<RatedGames>(
            *m_session, m_words,
            [this](const QString& q, std::function<void(bool)> answer) {
                // Each question is recorded and answered no at once, so an offer to repeat a
                // failed step ends that attempt.
                m_questions << q;
                answer(false);
            },
            [this](const QString& m) { m_messages << m; });
        // Short pauses keep the retries of the failing cases to tens of milliseconds.
        m_rated->setRetryPauses(std::chrono::milliseconds(10), std::chrono::milliseconds(10));
    }
    // Creates the account, reads it back with the same password and puts it into the session in
    // the Rated state; the tests then check which state each path leaves behind.
    void signUp(const QByteArray& nick) {
        TQelUser user;
        user.Nick = nick;
        user.Pw = "secret";
        user.City = "Oslo";
        user.Country1 = "Norway";
        user.EMail = "a@b.no";
        int created = -1;
        m_session->calls().createAccount(user, nullptr, [&](int r) { created = r; });
        // Starting at -1 lets any reply code end the wait, and only 0 passes.
        ASSERT_TRUE(SpinUntil([&] { return created >= 0; }));
        ASSERT_EQ(created, 0);
        bool in = false;
        m_session->calls().readAccount(nick, "secret", nullptr,
                                       [&](const ServiceRead<TQelUser>& r) {
                                           ASSERT_TRUE(r.ok);
                                           m_session->takeSignedIn(r.value, AccountState::Rated);
                                           in = true;
                                       });
        ASSERT_TRUE(SpinUntil([&] { return in; }));
    }
    TQelGame onServer() {
        std::optional<ServiceRead<TQelGame>> read;
        const TQelUser& u = m_session->account().CurrentUser;
        // An empty TQelGame is sent with the nick and password; the reply carries the record the
        // server holds for the account.
        m_session->calls().readGameStats(u.Nick, u.Pw, TQelGame{}, nullptr,
                                         [&](const ServiceRead<TQelGame>& r) { read = r; });
        EXPECT_TRUE(SpinUntil([&] { return read.has_value(); }));
        // EXPECT is used because the helper returns a value; on failure an empty record comes back
        // and the field checks fail on it.
        EXPECT_TRUE(read && read->ok);
        return read ? read->value : TQelGame{};
    }
    // The account's record as if it had played these games, the cycle's games (KonL) counted by
    // the server too.
    void putOnServer(const TQelGame& game) {
        ASSERT_TRUE(test::SeedGameStats(
            m_db, m_session->account().CurrentUser.Nick,
            {game.Kon, game.Rating, game.Sessions, game.KonL, game.Score, game.Best, game.KonL}));
    }
    bool begin() {
        std::optional<bool> started;
        m_rated->beginRatedGame([&](bool ok) { started = ok; });
        EXPECT_TRUE(SpinUntil([&] { return started.has_value(); }));
        // False both when the game did not start and when no answer came before SpinUntil gave up.
        return started.value_or(false);
    }
    void finish(qint64 result, qint64 newStored) {
        bool done = false;
        m_rated->finishRatedGame(result, newStored, [&] { done = true; });
        ASSERT_TRUE(SpinUntil([&] { return done; }));
    }
    CycleOutcome submit(bool network, qint64 kon, qint64 newStored) {
        std::optional<CycleOutcome> outcome;
        m_rated->submitCycleResults(network, kon, newStored, [&](CycleOutcome o) { outcome = o; });
        EXPECT_TRUE(SpinUntil([&] { return outcome.has_value(); }));
        // An outcome that never arrives comes back as a default CycleOutcome.
        return outcome.value_or(CycleOutcome{});
    }

    QTemporaryDir m_dir;
    test::TestDatabase m_db;
    std::unique_ptr<test::ServerProcess> m_server;
    WordTable m_words = WordTable::builtIn();
    std::unique_ptr<OnlineSession> m_session;
    std::unique_ptr<RatedGames> m_rated;
    QStringList m_questions, m_messages;
};

// Between begin and finish, the server already holds the game as played, with Kon 1 and a rating
// near -400. Finishing with 120 replaces that with 120.05 and counts the game in the cycle. With
// Kon 1, no cycle is posted, and the session leaves Rated with nothing asked or told.
TEST_F(RatedOnServer, FirstGameIsLostBy400UntilFinishedThenRated) {
    signUp("Rater");
    ASSERT_TRUE(begin());
    EXPECT_TRUE(m_rated->inProgress());
    // Closing the program now would leave this on the server.
    TQelGame during = onServer();
    EXPECT_EQ(during.Kon, 1);
    EXPECT_NEAR(during.Rating, -399.95, 1e-6);

    finish(120, 120);
    EXPECT_FALSE(m_rated->inProgress());
    const TQelGame after = onServer();
    EXPECT_EQ(after.Kon, 1);
    EXPECT_NEAR(after.Rating, 120.05, 1e-6);
    EXPECT_EQ(after.KonL, 1);
    EXPECT_EQ(after.Score, 120);
    EXPECT_EQ(submit(false, 1, 120).kind, CycleOutcome::None);
    EXPECT_EQ(m_session->account().state, AccountState::SignedIn);
    EXPECT_TRUE(m_questions.isEmpty() && m_messages.isEmpty());
}

TEST_F(RatedOnServer, RecordWithoutTheProvisionalGameIsNotOverwritten) {
    signUp("Lost");
    ASSERT_TRUE(begin());
    putOnServer(TQelGame{}); // the provisional game is gone: Kon 0
    // finish asks once whether to repeat; the fixture answers no, so the empty record stays as it
    // is.
    finish(120, 120);
    EXPECT_EQ(m_questions, QStringList{"Could not connect to server!\n\rRepeat?"});
    EXPECT_FALSE(m_rated->inProgress());
    const TQelGame after = onServer();
    EXPECT_EQ(after.Kon, 0);
    EXPECT_EQ(after.Rating, 0);
    // Nothing was rated, so no cycle is posted either.
    EXPECT_EQ(submit(false, 20, 120).kind, CycleOutcome::None);
}

TEST_F(RatedOnServer, TwentiethGameClosesTheCycleAndEarnsTheFirstPlaceBonus) {
    signUp("Cycler");
    TQelGame before;
    before.Kon = 19;
    // Worked numbers: (950 + 140) / 20 is 54.5, and the expected rating is 1 above that, 55.5.
    before.Rating = 50.95; // sum 950 over 19 games
    before.KonL = 19;
    before.Score = 1800;
    before.Best = 1500;
    before.Sessions = 2;
    putOnServer(before);
    // The session's own copy of the record is set to match what was seeded on the server.
    m_session->account().CurrentGame = before;
    ASSERT_TRUE(begin());
    finish(140, 1940);
    // The twentieth game empties KonL and Score, raises Best from 1500 to the new total of 1940,
    // and adds one session, 2 to 3.
    const TQelGame after = onServer();
    EXPECT_EQ(after.Kon, 20);
    EXPECT_NEAR(after.Rating, (950 + 140) / 20.0 + 1, 1e-6);
    EXPECT_EQ(after.KonL, 0);
    EXPECT_EQ(after.Score, 0);
    EXPECT_EQ(after.Best, 1940);
    EXPECT_EQ(after.Sessions, 3);

    // Posting the closed cycle puts the account first with a bonus of 25, which the session reads
    // back into R04.
    const CycleOutcome outcome = submit(false, 20, 1940);
    EXPECT_EQ(outcome.kind, CycleOutcome::AccountCycle);
    EXPECT_EQ(outcome.place, 1);
    EXPECT_EQ(outcome.bonus, 25);
    EXPECT_EQ(m_session->account().CurrentUser.R04, 25); // read back from the server
    EXPECT_EQ(m_session->account().state, AccountState::SignedIn);
}

TEST_F(RatedOnServer, LocalCycleAndGamesThatAreNotRated) {
    const struct {
        AccountState state;
        bool network;
        qint64 kon;
        CycleOutcome::Kind kind;
    } cases[] = {
        {AccountState::SignedOut, false, 20, CycleOutcome::LocalCycle},
        {AccountState::SignedIn, false, 40, CycleOutcome::LocalCycle},
        {AccountState::SignedOut, false, 19, CycleOutcome::None},
        {AccountState::SignedOut, true, 20, CycleOutcome::None},
        // A rated game whose finish did not close a cycle posts nothing.
        {AccountState::Rated, false, 20, CycleOutcome::None},
    };
    for (const auto& c : cases) {
        // Only the account state, the network flag and the game count change between rows. Signed
        // out or in, 20 or 40 games without network give a local cycle; 19 games, a network game
        // or the Rated state give none.
        m_session->setAccountState(c.state);
        finish(100, 2000); // not rated: nothing to do without the provisional record
        EXPECT_EQ(submit(c.network, c.kon, 2000).kind, c.kind) << c.kon;
        // Whatever state the row began in, the session is out of Rated afterwards.
        EXPECT_NE(m_session->account().state, AccountState::Rated);
    }
}

TEST_F(RatedOnServer, StoppedServerStartsNoRatedGame) {
    signUp("Quitter");
    // Stopping the process after sign-up makes every later request fail. begin then reports one
    // message and signs the session out.
    m_server->terminate();
    EXPECT_FALSE(begin());
    EXPECT_FALSE(m_rated->inProgress());
    EXPECT_EQ(m_session->account().state, AccountState::SignedOut);
    EXPECT_EQ(m_messages, QStringList{"Could not connect to server!"});
}

// A server that reads the statistics but refuses every save: the record is sent back twice as it
// was read, and no game starts.
TEST(RatedGames, FailedProvisionalSaveGivesTheRecordBackAndStartsNothing) {
    QTcpServer fake;
    ASSERT_TRUE(fake.listen(QHostAddress::LocalHost));
    QList<QByteArray> saves;
    // The fake handles one HTTP request per connection. It gathers bytes until the blank line
    // after the headers and the whole body named by Content-Length have come, then replies and
    // closes.
    QObject::connect(&fake, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = fake.nextPendingConnection();
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::readyRead, [s, buffer, &saves] {
            *buffer += s->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const qsizetype lengthAt = buffer->toLower().indexOf("content-length:");
            // 15 is the length of "content-length:", so for "Content-Length: 42\r\n" the mid is "
            // 42" and trimmed gives 42. The offset is found in a lowercased copy, which keeps
            // ASCII offsets, and is used on the original buffer.
            const qsizetype length =
                lengthAt < 0
                    ? 0
                    : buffer->mid(lengthAt + 15, buffer->indexOf("\r\n", lengthAt) - lengthAt - 15)
                          .trimmed()
                          .toLongLong();
            // Waits for more data until the headers, the four-byte blank line and length body
            // bytes are all in.
            if (buffer->size() < end + 4 + length)
                return;
            const QByteArray body = buffer->mid(end + 4, length);
            buffer->clear();
            QByteArray reply = "$7 900 12,5 1 3 400 0 # $"; // the statistics read
            // A body carrying crdvarkon= is a save; it is recorded and refused with "no", while
            // any other request gets the statistics reply.
            if (body.contains("crdvarkon=")) {
                saves << body;
                reply = "no";
            }
            s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(reply.size()) +
                     "\r\nConnection: close\r\n\r\n" + reply);
            s->disconnectFromHost();
        });
    });
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Varko"));
    const QString folder = dir.path() + "/Varko";
    ASSERT_TRUE(SaveServerAddressFile(
        folder, QUrl(QString("http://127.0.0.1:%1/directory").arg(fake.serverPort()))));
    OnlineSession session(folder);
    TQelUser user;
    user.Nick = "Ann";
    user.Pw = "secret";
    // The session is put straight into Rated without any server account; the fake serves every
    // read regardless.
    session.takeSignedIn(user, AccountState::Rated);
    const WordTable words = WordTable::builtIn();
    QStringList messages;
    RatedGames rated(
        session, words, [](const QString&, std::function<void(bool)> a) { a(false); },
        [&](const QString& m) { messages << m; });
    rated.setRetryPauses(std::chrono::milliseconds(10), std::chrono::milliseconds(10));
    int sounds = 0;
    QObject::connect(&rated, &RatedGames::soundWanted,
                     [&](const QString& s) { sounds += s == "WWrongs"; });
    std::optional<bool> started;
    rated.beginRatedGame([&](bool ok) { started = ok; });
    ASSERT_TRUE(SpinUntil([&] { return started.has_value(); }));
    EXPECT_FALSE(*started);
    EXPECT_FALSE(rated.inProgress());
    EXPECT_EQ(session.account().state, AccountState::SignedOut);
    EXPECT_EQ(messages, QStringList{"Could not connect to server!"});
    EXPECT_EQ(sounds, 3);
    // Three saves are expected: the provisional one with Kon raised from 7 to 8, then two that
    // carry the record back unchanged, each of them refused.
    ASSERT_EQ(saves.size(), 3);
    EXPECT_TRUE(saves[0].contains("crdvarkon=8&")) << saves[0].toStdString();
    for (int i : {1, 2}) {
        // As read: Kon not increased, no penalty, the cycle kept.
        EXPECT_TRUE(saves[i].contains("crdvarkon=7&")) << saves[i].toStdString();
        EXPECT_TRUE(saves[i].contains("crdvarrating=12.5&")) << saves[i].toStdString();
        EXPECT_TRUE(saves[i].contains("crdvarkonl=3&")) << saves[i].toStdString();
    }
}

} // namespace
} // namespace varko
