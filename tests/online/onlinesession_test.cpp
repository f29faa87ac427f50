/*
 * Tests the online session's start-up pieces and then the whole session against a live server. The
 * pure tests cover three helpers. The user file helpers round-trip a nick and an enciphered
 * password, and they store the file beside the game folders with owner-only rights. The endpoint
 * helpers store and read back service addresses and take the ones a directory document gives. The
 * SessionOnServer fixture starts a server on a fresh SQLite database and writes the address file
 * pointing at it. Each test then starts OnlineSession objects one after another on the same game
 * folder, so anything a session saves is seen by the next start.
 */
#include "onlinesession.h"

#include "options.h"
#include "serverkit.h"
#include "servicecipher.h"
#include "servicedirectory.h"
#include "spinuntil.h"
#include "userfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(UserFile, ReadsOnlyWhatItWrites) {
    const RememberedUser user{"Ann", EncipherPassword("pass word")};
    // WriteUserFileText and ReadUserFileText are inverses; the enciphered password passes through
    // unchanged.
    const auto back = ReadUserFileText(WriteUserFileText(user));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nick, "Ann");
    // A saved password with a space signs in with '-' in its place.
    EXPECT_EQ(RememberedPassword(back->pwc), QByteArray("pass-word"));

    // Each of these must be refused rather than half-read. The list holds an empty text, a header
    // with too few lines, a header in the wrong case with a password that is not cipher, bare '\n'
    // endings and an empty password line, an overlong blob, and binary bytes.
    const QByteArray bad[] = {"",
                              "Qel User File\r\nAnn\r\n",
                              "Qel User file\r\nAnn\r\nxyz\r\n",
                              "Qel User File\nAnn\n\n",
                              QByteArray(5000, 'A'),
                              QByteArray("\xff\xfe\0\x01\n\n\n", 7)};
    for (const QByteArray& bytes : bad)
        EXPECT_FALSE(ReadUserFileText(bytes)) << bytes.left(40).toStdString();
    // RememberedPassword reports failure on text that is not cipher, rather than returning
    // garbage.
    EXPECT_FALSE(RememberedPassword("!!not cipher!!"));
}

TEST(UserFile, SharedBySisterGamesAndOwnerOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("GameA") && QDir(dir.path()).mkpath("GameB"));
    const QString path = UserFilePath(dir.filePath("GameA"));
    // GameA and GameB resolve to one path, so sister games in the same parent folder share one
    // sign-in.
    EXPECT_EQ(path, UserFilePath(dir.filePath("GameB")));
    // The file lives in the parent of the game folder, not inside it.
    EXPECT_EQ(path, QDir(dir.path()).filePath("QelUser.qel"));

    // A file that was readable by everyone becomes the owner's only when rewritten.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // Group and other read rights are set first, so the check below shows that SaveUserFile
    // narrows them.
    ASSERT_TRUE(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(SaveUserFile(path, {"Ann", EncipherPassword("secret")}));
    // The mask keeps the user, group and other bits and drops Qt's separate Owner bits. The result
    // must be exactly user read and write.
    EXPECT_EQ(QFile(path).permissions() & 0x0FFF, QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(ReadUserFile(path)->nick, "Ann");
    // Only the user file is left: no temporary or backup file remains after the rewrite.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"QelUser.qel"});
}

TEST(ServiceEndpoints, StoredAndTypedAddresses) {
    const QUrl directory("http://club.example:8470/directory");
    const ServiceEndpoints builtIn = BuiltInEndpoints(directory);
    // Built-in endpoints keep the directory's scheme, host and port and swap in the service path:
    // "/acc" here, "/stat" for statistics.
    EXPECT_EQ(builtIn.account.toString(), "http://club.example:8470/acc");
    const QUrl other("http://other.example/wt2");
    const QString stored = StoreEndpoint(other, builtIn.worldTables);
    // A non-default address is stored in a form that does not show its host in clear text, and it
    // reads back exactly.
    EXPECT_NE(stored, "#");
    EXPECT_FALSE(stored.contains(u"other"));
    EXPECT_EQ(StoredEndpoint(stored, builtIn.worldTables), other);
    // An address equal to the built-in one is stored as "#". Reading "#", an unreadable line or an
    // empty line gives the built-in back.
    EXPECT_EQ(StoreEndpoint(builtIn.worldTables, builtIn.worldTables), "#");
    for (const QString& line : {QString("#"), QString("zz!"), QString()})
        EXPECT_EQ(StoredEndpoint(line, builtIn.worldTables), builtIn.worldTables);

    // Any typed text that is not an http or https URL yields this fallback. A trailing newline
    // after a valid address is tolerated.
    const QUrl fallback("http://127.0.0.1:8470/directory");
    const struct {
        QByteArray text;
        QUrl expected;
    } typed[] = {
        {"http://club.example:9000/directory\n", QUrl("http://club.example:9000/directory")},
        {"https://x.org/d", QUrl("https://x.org/d")},
        {"ftp://x.org/d", fallback},
        {"club.example", fallback},
        {"", fallback},
        {QByteArray("\0\xff\n", 3), fallback}};
    for (const auto& c : typed)
        EXPECT_EQ(ReadServerAddressText(c.text, fallback), c.expected) << c.text.toStdString();
}

TEST(ServiceEndpoints, DirectoryEntries) {
    ServiceEndpoints e = BuiltInEndpoints(QUrl("http://a/directory"));
    // Directory values are enciphered with a per-service key; the stats entry is plain text that
    // fails to decipher.
    const QByteArray account = ServiceEncipher("http://b/acc", kCipherKeyAccount);
    const QByteArray doc =
        BuildDirectory({{kDirAccount, {account}},
                        {kDirStats, {"garbage!"}},
                        {kDirNews, {"Y", "Line one", "Line two", "http://b/news"}}});
    // Old is the answer when the document has no top-ten pause entry.
    EXPECT_EQ(ApplyDirectory(doc, e), WorldTablesNews::Old);
    EXPECT_EQ(e.account, QUrl("http://b/acc"));
    EXPECT_EQ(e.stats, QUrl("http://a/stat")); // an unreadable value keeps the one in force
    const DirectoryMessage m = ReadDirectoryMessage(doc);
    EXPECT_TRUE(m.show);
    EXPECT_EQ(m.line2, "Line two");
    EXPECT_FALSE(ReadDirectoryMessage(BuildDirectory({{kDirNews, {"N", "a", "b", "c"}}})).show);
    // A pause entry of "1" changes the answer to Pause; applying it to the same endpoints does not
    // reset the accounts already taken.
    EXPECT_EQ(ApplyDirectory(BuildDirectory({{kDirTopTenPause, {"1"}}}), e),
              WorldTablesNews::Pause);
}

// The session against the real server: the directory at start-up, the user file, the sign-in.
class SessionOnServer : public ::testing::Test {
  protected:
    // The order matters: the server must run before its port can be put into the address file that
    // each started session reads.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const test::TestDatabase db = test::MakeDatabase(test::Backend::Sqlite, m_dir.path());
        m_dbUrl = db.url;
        m_server = std::make_unique<test::ServerProcess>(db.url, m_dir.path() + "/data");
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("games/Varko"));
        m_folder = m_dir.path() + "/games/Varko";
        // Every session in the test finds the server through this file in the game folder.
        ASSERT_TRUE(SaveServerAddressFile(m_folder, directory()));
    }
    QUrl directory() const {
        return QUrl(QString("http://127.0.0.1:%1/directory").arg(m_server->port()));
    }
    // Starts a session as the program does and waits for the start-up to end.
    std::unique_ptr<OnlineSession> start(bool optionsComplete = true) {
        // The signal is connected before startUp, so a start-up that finishes quickly is still
        // seen.
        auto session = std::make_unique<OnlineSession>(m_folder);
        bool done = false;
        QObject::connect(session.get(), &OnlineSession::startUpDone, [&done] { done = true; });
        session->startUp(optionsComplete);
        // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(SpinUntil([&] { return done; }));
        return session;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<test::ServerProcess> m_server;
    QString m_folder;
    QString m_dbUrl;
};

TEST_F(SessionOnServer, RememberedAccountSignsInAtTheNextStart) {
    auto first = start();
    EXPECT_EQ(first->directoryAddress(), directory());
    // The account endpoint came from the live server's directory, so it carries the server's port.
    EXPECT_EQ(first->endpoints().account.port(), m_server->port());
    EXPECT_EQ(first->account().state, AccountState::SignedOut);

    TQelUser user;
    user.Nick = "Ann";
    user.Pw = "pass-word";
    user.City = "Snowdon";
    user.EMail = "nora@mail.org";
    int created = -1;
    // createAccount reports a result code, and 0 is success; created starts at -1 so the spin
    // waits for the reply.
    first->calls().createAccount(user, nullptr, [&](int r) { created = r; });
    ASSERT_TRUE(SpinUntil([&] { return created >= 0; }));
    ASSERT_EQ(created, 0);
    // saveUserFile writes the session's current user, so the account just created is set there
    // first.
    first->account().CurrentUser = user;
    first->account().CurrentUser.Pw = "pass word"; // a space signs in as '-'
    ASSERT_TRUE(first->saveUserFile());

    auto next = start();
    // The second session reads the user file left by the first and signs in during start-up,
    // filling the profile from the server.
    EXPECT_EQ(next->account().state, AccountState::SignedIn);
    EXPECT_EQ(next->account().CurrentUser.City, "Snowdon");
    EXPECT_TRUE(next->account().userFileExists);

    // The endpoints the directory gave survive in the options file's lines.
    Options options;
    next->storeEndpoints(options);
    // The top-ten path the directory gave equals the built-in one, so the options line holds "#".
    EXPECT_EQ(options.topTenServicePath, "#");
}

TEST_F(SessionOnServer, StartAndGameReportsReachTheTotals) {
    auto session = start();
    bool counted = false;
    int saved = 0;
    // The callback runs once per report, and counted turns true once the server has counted the
    // start.
    session->reportStart(counted, [&saved] { ++saved; });
    ASSERT_TRUE(SpinUntil([&] { return saved == 1; }));
    EXPECT_TRUE(counted);
    session->reportStart(counted, [&saved] { ++saved; });
    ASSERT_TRUE(SpinUntil([&] { return saved == 2; }));
    session->reportGame(ReportedGame::AgainstComputer, -35, 40);
    session->reportGame(ReportedGame::NetworkGuest, 20, 3); // the guest's game counts nothing
    std::optional<TQelStat> stat;
    // The world totals are read back through the same calls object the reports used.
    session->calls().readWorldStats(kThisGameId, nullptr, [&](const ServiceRead<TQelStat>& read) {
        EXPECT_TRUE(read.ok);
        stat = read.value;
    });
    ASSERT_TRUE(SpinUntil([&] { return stat.has_value(); }));
    // Two starts were reported, and one game counts, because the guest's game is left out.
    EXPECT_EQ(stat->Stat1, 2);
    EXPECT_EQ(stat->Stat2, 1);
    // The twelve-slot array is compared whole; slots past the four listed are zero.
    EXPECT_EQ(stat->StatX, (std::array<qint64, 12>{1, 1, 0, 35}));
}

TEST_F(SessionOnServer, SupportDetailsComeFromTheDirectory) {
    // With nothing set by the operator, the directory names no support details.
    EXPECT_TRUE(start()->supportDetails().isEmpty());
    ASSERT_TRUE(test::Admin(m_dbUrl, {"support", "Bank transfer", "IBAN NO93 8601", "Club #1",
                                      "treasurer@club.example"}));
    // The admin values pair up as caption and value. The '#' in "Club #1" does not survive into
    // the caption.
    EXPECT_EQ(start()->supportDetails(),
              (QList<SupportDetail>{{"Bank transfer", "IBAN NO93 8601"},
                                    {"Club 1", "treasurer@club.example"}}));
    ASSERT_TRUE(test::Admin(m_dbUrl, {"support", "off"}));
    // "off" clears the details again on the next start.
    EXPECT_TRUE(start()->supportDetails().isEmpty());
    ASSERT_TRUE(test::Admin(m_dbUrl, {"news", "off"}));
    // A document with a lone caption or empty values names nothing.
    EXPECT_TRUE(ReadSupportDetails(BuildDirectory({{kDirSupport, {"Bank", ""}}})).isEmpty());
    EXPECT_TRUE(ReadSupportDetails(BuildDirectory({{kDirSupport, {"Bank"}}})).isEmpty());
}

TEST_F(SessionOnServer, AFirstStartReadsTheDirectorysMessageAndLinks) {
    ASSERT_TRUE(test::Admin(m_dbUrl, {"news", "Club night", "Friday", "https://club.test/n"}));
    ASSERT_TRUE(test::Admin(m_dbUrl, {"download-link", "https://club.test/varko.tar.gz"}));
    ASSERT_TRUE(test::Admin(m_dbUrl, {"refill", "https://pay.club.test/q?n="}));
    // No options file yet: the message and the links come all the same.
    auto session = std::make_unique<OnlineSession>(m_folder);
    QList<DirectoryMessage> messages;
    bool done = false;
    QObject::connect(session.get(), &OnlineSession::directoryMessage,
                     [&](const DirectoryMessage& m) { messages << m; });
    QObject::connect(session.get(), &OnlineSession::startUpDone, [&done] { done = true; });
    // false says the options are not complete, as on a first start with no options file.
    session->startUp(false);
    ASSERT_TRUE(SpinUntil([&] { return done; }));
    // The directory's message is emitted exactly once during start-up.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].line1, "Club night");
    EXPECT_EQ(session->downloadLink(), "https://club.test/varko.tar.gz");
    EXPECT_EQ(session->refillLink(), "https://pay.club.test/q?n=");
    ASSERT_TRUE(test::Admin(m_dbUrl, {"refill", "off"}));
    // The refill link set to "off" reaches the next session as an empty link.
    EXPECT_TRUE(start(false)->refillLink().isEmpty());
}

TEST_F(SessionOnServer, ServerStoppedLeavesTheAccountSignedOut) {
    // A remembered user is saved before the server is killed, so start-up has someone to sign in.
    ASSERT_TRUE(SaveUserFile(UserFilePath(m_folder), {"Ann", EncipherPassword("secret")}));
    m_server->kill();
    // answered starts true, so only a directoryRead(false) emission can make the check below pass.
    bool answered = true;
    auto session = std::make_unique<OnlineSession>(m_folder);
    QObject::connect(session.get(), &OnlineSession::directoryRead,
                     [&answered](bool a) { answered = a; });
    bool done = false;
    QObject::connect(session.get(), &OnlineSession::startUpDone, [&done] { done = true; });
    session->startUp(true);
    ASSERT_TRUE(SpinUntil([&] { return done; }));
    EXPECT_FALSE(answered);
    EXPECT_EQ(session->account().state, AccountState::SignedOut);
    EXPECT_EQ(session->account().CurrentUser.Nick, "Ann"); // stands in the form all the same
}

} // namespace
} // namespace varko
