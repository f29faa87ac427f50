// Two programs chatting through the real varko-server, and the news number on its page.

#include "advbanners.h"
#include "cardpicturestore.h"
#include "chatnewschecks.h"
#include "onlinesession.h"
#include "options.h"
#include "serverkit.h"
#include "spinuntil.h"
#include "tformchat.h"
#include "tformserverinfo.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace varko {
namespace {

// One program: its folder beside its sister, its session, checks and passport.
struct Program {
    // Writes a server address file that points at the local server, starts the session and waits
    // for startUpDone. It then builds the checks with a browser replaced so that opened URLs are
    // recorded in opened instead of being shown.
    Program(const QString& folder, quint16 port, const QString& nick) {
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(SaveServerAddressFile(
            folder, QUrl(QString("http://127.0.0.1:%1/directory").arg(port))));
        online = std::make_unique<OnlineSession>(folder);
        bool done = false;
        QObject::connect(online.get(), &OnlineSession::startUpDone, [&done] { done = true; });
        online->startUp(true);
        EXPECT_TRUE(SpinUntil([&] { return done; }));
        checks = std::make_unique<ChatNewsChecks>(*online, folder);
        checks->setBrowser([this](const QUrl& url) { opened << url; });
        passport.nick = nick;
        passport.city = "Oslo";
    }
    std::unique_ptr<TFormChat> openChat(const WordTable& words, const CardPictureStore& pictures) {
        // The spy is made before show so the first listDrawn is not missed; openChat on the checks
        // must also report true.
        auto chat = std::make_unique<TFormChat>(*online, *checks, passport, words, pictures);
        QSignalSpy drawn(chat.get(), &TFormChat::listDrawn);
        EXPECT_TRUE(checks->openChat());
        chat->show();
        EXPECT_TRUE(SpinUntil([&] { return !drawn.isEmpty(); }));
        return chat;
    }
    std::unique_ptr<OnlineSession> online;
    std::unique_ptr<ChatNewsChecks> checks;
    Options passport;
    QList<QUrl> opened;
};

class ChatOnServer : public ::testing::Test {
  protected:
    // Each test gets a fresh SQLite database and its own server process inside a temporary folder,
    // and the server's data folder is the data subfolder, which the news test writes into.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = test::MakeDatabase(test::Backend::Sqlite, m_dir.path());
        m_server = std::make_unique<test::ServerProcess>(m_db.url, m_dir.path() + "/data");
        // The server's log is printed when it fails to start.
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
    }
    // Runs the chat or the news check and waits for its callback; if the callback never comes,
    // value_or(false) reads it as nothing new.
    bool check(Program& p, bool chat) {
        std::optional<bool> result;
        if (chat)
            p.checks->checkChat([&](bool r) { result = r; });
        else
            p.checks->checkNews([&](bool r) { result = r; });
        EXPECT_TRUE(SpinUntil([&] { return result.has_value(); }));
        return result.value_or(false);
    }
    // Types the text and presses Return, then waits for both sent and listDrawn; the first
    // argument of the first sent emission must be true.
    void say(TFormChat& chat, const QString& text) {
        QSignalSpy sent(&chat, &TFormChat::sent);
        QSignalSpy drawn(&chat, &TFormChat::listDrawn);
        ASSERT_TRUE(chat.messageField()->isEnabled());
        chat.messageField()->setText(text);
        QTest::keyClick(chat.messageField(), Qt::Key_Return);
        ASSERT_TRUE(SpinUntil([&] { return !sent.isEmpty() && !drawn.isEmpty(); }));
        ASSERT_TRUE(sent.first().first().toBool());
    }

    QTemporaryDir m_dir;
    test::TestDatabase m_db;
    std::unique_ptr<test::ServerProcess> m_server;
    WordTable m_words = WordTable::builtIn();
    CardPictureStore m_pictures;
};

TEST_F(ChatOnServer, AMessageFromOneProgramIsNewInTheOther) {
    // Two games in folders of their own, so each keeps its own state file.
    Program ann(m_dir.path() + "/a/Varko", m_server->port(), "Ann");
    // Bob gets a folder of his own, so he keeps his own seen state apart from Ann's.
    Program bob(m_dir.path() + "/b/Varko", m_server->port(), "Bob");
    // A first message that both have seen (a new state file counts message 1 as seen).
    std::optional<qint64> first;
    // The first message is posted through the raw calls under kChatGameId, with no chat window
    // involved.
    ann.online->calls().postGameRecord(
        PostGameRecordRequest(kChatGameId, "Cid", {}, "Rome", "1-001", 1, "x", "first"), nullptr,
        [&](qint64 place) { first = place; });
    ASSERT_TRUE(SpinUntil([&] { return first.has_value(); }));
    auto annChat = ann.openChat(m_words, m_pictures);
    EXPECT_FALSE(annChat->noConnect());
    // The text has a double blank and double quotes; the band shows the quotes turned into blanks
    // and keeps the double blank, as "hello  there  friend ".
    say(*annChat, "hello  there \"friend\"");
    // One's own message is not new.
    EXPECT_EQ(annChat->newMarks(), (QList<bool>{false, false}));
    ASSERT_EQ(annChat->bandTexts().size(), 2);
    EXPECT_TRUE(annChat->bandTexts()[0].endsWith("\nhello  there  friend "))
        << annChat->bandTexts()[0].toStdString();
    EXPECT_TRUE(annChat->bandTexts()[0].contains(" 5.7f : Ann"))
        << annChat->bandTexts()[0].toStdString();
    // A second message within 15 s cannot be typed.
    EXPECT_FALSE(annChat->messageField()->isEnabled());
    // The Send button is found by its object name.
    EXPECT_FALSE(annChat->findChild<TQelCardsButton*>("Send")->isEnabled());

    // Ann's message is new to Bob, so his check is true and marks the chat as pending.
    EXPECT_TRUE(check(bob, true));
    EXPECT_TRUE(bob.checks->chatPending());
    auto bobChat = bob.openChat(m_words, m_pictures);
    EXPECT_FALSE(bob.checks->chatPending());
    // Newest first: Ann's message is new, while message 1 was already seen.
    EXPECT_EQ(bobChat->newMarks(), (QList<bool>{true, false}));
    say(*bobChat, "hi Ann");
    // Sending makes everything up to one's own message seen.
    EXPECT_EQ(bobChat->newMarks(), (QList<bool>{false, false, false}));
    // Newest at the bottom: the order turns and the choice is kept for the next visit.
    bobChat->findChild<QCheckBox*>("LastAtBottom")->setChecked(true);
    EXPECT_TRUE(bobChat->bandTexts().last().endsWith("\nhi Ann"));
    // Ticking the box writes lastAtBottom into Bob's chat state file.
    EXPECT_TRUE(LoadChatState(bob.checks->chatStatePath()).lastAtBottom);
    // Closing Bob's window before checking again shows that the seen state was saved.
    bobChat.reset();
    EXPECT_FALSE(check(bob, true)); // both messages were seen
    EXPECT_TRUE(check(ann, true));  // Bob's answer is new to Ann
}

TEST_F(ChatOnServer, NoMessageWithoutAValidPassport) {
    // With the nick "I" the message field starts disabled; after the nick is changed to "Ida" in
    // the passport window it is enabled.
    Program p(m_dir.path() + "/a/Varko", m_server->port(), "I");
    auto chat = p.openChat(m_words, m_pictures);
    EXPECT_FALSE(chat->messageField()->isEnabled());
    chat->findChild<TQelCardsButton*>("PassportButton")->click();
    auto* passport = qobject_cast<TFormServerInfo*>(chat->passportWindow());
    ASSERT_NE(passport, nullptr);
    passport->nickField()->setText("Ida");
    // QLineEdit::setText does not emit textEdited, so it is emitted by hand for code that reacts
    // only to user edits.
    emit passport->nickField()->textEdited("Ida");
    passport->accept();
    // Accepting the passport window updates the Program's own passport object.
    EXPECT_EQ(p.passport.nick, "Ida");
    EXPECT_TRUE(chat->messageField()->isEnabled());
}
TEST_F(ChatOnServer, AnEmptyChatSaysSoAndTheRefreshComesOnItsTimerNotOnlyAfterASend) {
    Program p(m_dir.path() + "/a/Varko", m_server->port(), "Ann");
    auto chat = p.openChat(m_words, m_pictures);
    EXPECT_TRUE(chat->noMessages());
    EXPECT_FALSE(chat->noConnect());
    // Right after opening, the refresh button is hidden.
    EXPECT_FALSE(chat->refreshButton()->isVisibleTo(chat.get()));
    // The timer runs from the window's showing on: no message needs to be sent first.
    chat->setRefreshInterval(std::chrono::milliseconds(100));
    ASSERT_TRUE(SpinUntil([&] { return chat->refreshButton()->isVisibleTo(chat.get()); }));
    say(*chat, "first");
    EXPECT_FALSE(chat->noMessages());
    EXPECT_FALSE(chat->messageField()->isEnabled());
    // After a send, both the message field and the refresh button are held back until the next
    // period.
    EXPECT_FALSE(chat->refreshButton()->isVisibleTo(chat.get()));
    // The next period offers both again.
    ASSERT_TRUE(SpinUntil([&] { return chat->messageField()->isEnabled(); }));
    EXPECT_TRUE(chat->refreshButton()->isVisibleTo(chat.get()));
}

TEST_F(ChatOnServer, TickFindsANewMessageAndOpensTheChatDuringAGameWhenAsked) {
    Program p(m_dir.path() + "/a/Varko", m_server->port(), "Ann");
    p.checks->setChatOptions(false, true);
    std::optional<qint64> posted;
    for (int n : {1, 2})
        p.online->calls().postGameRecord(
            PostGameRecordRequest(kChatGameId, "Cid", {}, "Rome", "1-001", n, "x", "hi"), nullptr,
            [&](qint64 place) { posted = place; });
    ASSERT_TRUE(SpinUntil([&] { return posted.has_value(); }));
    QSignalSpy wanted(p.checks.get(), &ChatNewsChecks::chatWindowWanted);
    QSignalSpy sounds(p.checks.get(), &ChatNewsChecks::soundWanted);
    // Ticks 1 to 89 do not read the chat, so nothing is pending yet.
    for (int tick = 1; tick < 90; ++tick)
        p.checks->tick(false, true, false);
    QApplication::processEvents();
    EXPECT_FALSE(p.checks->chatPending()); // the chat is read every ninetieth tick only
    p.checks->tick(false, true, false);
    // The 90th tick starts a read that answers asynchronously, so the test waits for it.
    ASSERT_TRUE(SpinUntil([&] { return p.checks->chatPending(); }));
    EXPECT_EQ(wanted.size(), 1);
    ASSERT_EQ(sounds.size(), 1);
    // The sound is named by a string, which is compared as it stands.
    EXPECT_EQ(sounds.first().first().toString(), "WToMenK");
}

TEST_F(ChatOnServer, NewsAboveTheSeenNumberLightsUntilOpened) {
    QFile page(m_dir.path() + "/data/news.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // The news page goes into the server's data folder and carries the number 7 in its marker.
    page.write("<html><body><!-- QelNews00007 --></body></html>");
    page.close();
    Program p(m_dir.path() + "/a/Varko", m_server->port(), "Ann");
    // Seen is 6, below the page's 7, so the check reports news.
    ASSERT_TRUE(SaveNewsSeen(p.checks->newsStatePath(), 6));
    EXPECT_TRUE(check(p, false));
    EXPECT_TRUE(p.checks->newsPending());
    p.checks->openNews();
    EXPECT_FALSE(p.checks->newsPending());
    EXPECT_EQ(p.opened.size(), 1);
    // Opening the news records the page's number, 7, as seen, and opens exactly one URL through
    // the recorded browser.
    EXPECT_EQ(LoadNewsSeen(p.checks->newsStatePath()), 7);
    EXPECT_FALSE(check(p, false));
}

TEST_F(ChatOnServer, StoppedServerSaysNoConnectAndPausedChatDoesNotOpen) {
    Program p(m_dir.path() + "/a/Varko", m_server->port(), "Ann");
    // Chat is paused through the admin tool before the second program starts, so its openChat
    // reports false.
    ASSERT_TRUE(test::Admin(m_db.url, {"pause-chat", "on"}));
    Program paused(m_dir.path() + "/b/Varko", m_server->port(), "Bob");
    EXPECT_FALSE(paused.checks->openChat());
    // With the server stopped, opening the chat and both checks must fail, all within 10 seconds.
    m_server->terminate();
    QElapsedTimer clock;
    clock.start();
    auto chat = p.openChat(m_words, m_pictures);
    EXPECT_TRUE(chat->noConnect());
    EXPECT_TRUE(chat->bandTexts().isEmpty());
    EXPECT_FALSE(check(p, true));
    EXPECT_FALSE(check(p, false));
    EXPECT_LT(clock.elapsed(), 10000);
}

} // namespace
} // namespace varko

namespace varko {
namespace {

TEST_F(ChatOnServer, GamesBannersFromTheServersList) {
    Program p(m_dir.path() + "/a/Varko", m_server->port(), "Ann");
    // The banners load from the server's games-list endpoint, with captions and decorations from
    // the given word table and pictures.
    AdvBanners banners(p.online->calls(), p.online->endpoints().gamesList, m_words,
                       m_pictures.Decorations());
    QList<QUrl> opened;
    banners.setBrowser([&](const QUrl& url) { opened << url; });
    ASSERT_TRUE(SpinUntil([&] { return !banners.waiting(); }));
    const QStringList first = banners.captions();
    // Four banners with four distinct captions, and each one shows a picture.
    EXPECT_EQ(QSet<QString>(first.begin(), first.end()).size(), 4) << first.join('|').toStdString();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(banners.pictureShown(i)) << i;
    banners.clickBanner(2);
    ASSERT_EQ(opened.size(), 1);
    // Clicking banner 2 opens one URL, and its path starts with /games/.
    EXPECT_TRUE(opened[0].path().startsWith("/games/")) << opened[0].toString().toStdString();

    m_server->terminate();
    // Clicking the button named AdvButG starts a new load, this time against the stopped server.
    banners.findChild<QToolButton*>("AdvButG")->click();
    ASSERT_TRUE(SpinUntil([&] { return !banners.waiting(); }));
    // Every caption then reads "No Connect".
    EXPECT_EQ(banners.captions(), QStringList(4, "No Connect"));
    banners.clickBanner(0);
    EXPECT_EQ(opened.size(), 1); // a banner without an entry leads nowhere
}

} // namespace
} // namespace varko
