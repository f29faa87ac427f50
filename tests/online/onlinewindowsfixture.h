/*
 * Starts a real varko-server process on a SQLite database in a temporary folder, points a new
 * OnlineSession at it through the program folder's server address file, and gives the window tests
 * helpers to create and sign in accounts, open TFAcc1 and drive its widgets. Each helper that
 * talks to the server posts its request and then runs the event loop through SpinUntil until the
 * callback has fired, so it returns only once the reply is in. An account must be created before
 * signIn can read it back.
 */
#pragma once
// An online session against the real varko-server on loopback, for the tests of the online
// windows.

#include "cardpicturestore.h"
#include "onlinesession.h"
#include "serverkit.h"
#include "tfacc1.h"
#include "userfile.h"
#include "wordtable.h"
#include "spinuntil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace varko {

// A program folder whose "Online server" file names a server on loopback.
class OnlineWindows : public ::testing::Test {
  protected:
    // A server that does not start fails the test here, with the process log as the message; the
    // session is then pointed at the port the process reports.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_db = test::MakeDatabase(test::Backend::Sqlite, m_dir.path());
        m_server = std::make_unique<test::ServerProcess>(m_db.url, m_dir.path() + "/data");
        ASSERT_TRUE(m_server->running()) << m_server->log().toStdString();
        startSession(m_server->port());
    }

    // Creates games/Varko and writes the loopback directory address there, so the session finds
    // its endpoints through this server. startUp finishes asynchronously, and the session is used
    // only after startUpDone has set done.
    void startSession(quint16 port) {
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("games/Varko"));
        m_folder = m_dir.path() + "/games/Varko";
        ASSERT_TRUE(SaveServerAddressFile(
            m_folder, QUrl(QString("http://127.0.0.1:%1/directory").arg(port))));
        m_online = std::make_unique<OnlineSession>(m_folder);
        bool done = false;
        QObject::connect(m_online.get(), &OnlineSession::startUpDone, [&done] { done = true; });
        m_online->startUp(true);
        ASSERT_TRUE(SpinUntil([&] { return done; }));
    }

    void createAccount(const QByteArray& nick, const QByteArray& pw) {
        TQelUser user;
        user.Nick = nick;
        user.Pw = pw;
        user.City = "Oslo";
        user.EMail = "a@b.no";
        // Starting at -1 lets any reply code end the wait, 0 included, and 0 is the only code
        // accepted.
        int result = -1;
        m_online->calls().createAccount(user, nullptr, [&](int r) { result = r; });
        ASSERT_TRUE(SpinUntil([&] { return result >= 0; }));
        ASSERT_EQ(result, 0);
    }
    void signIn(const QByteArray& nick, const QByteArray& pw) {
        bool done = false;
        // If the read fails, the assertion returns from the callback before done is set, so
        // SpinUntil runs out and the failure shows there.
        m_online->calls().readAccount(nick, pw, nullptr, [&](const ServiceRead<TQelUser>& read) {
            ASSERT_TRUE(read.ok);
            m_online->takeSignedIn(read.value, AccountState::SignedIn);
            done = true;
        });
        ASSERT_TRUE(SpinUntil([&] { return done; }));
    }

    std::unique_ptr<TFAcc1> openAccount() {
        auto window = std::make_unique<TFAcc1>(*m_online, m_words, m_pictures);
        window->show();
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning
        // void; the window is returned even if it is still waiting.
        EXPECT_TRUE(SpinUntil([&] { return !window->waiting(); }));
        return window;
    }
    template <typename T> T* child(QWidget& w, const char* name) {
        T* found = w.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Clicks a command of a window and waits for its requests to end.
    template <typename Window> void click(Window& window, const char* button) {
        auto* b = child<QAbstractButton>(window, button);
        ASSERT_TRUE(b->isEnabled()) << button;
        b->click();
        ASSERT_TRUE(SpinUntil([&] { return !window.waiting(); }));
    }
    void type(QWidget& window, const char* field, const QString& text) {
        auto* edit = child<QLineEdit>(window, field);
        // Selecting all and deleting empties the field first, so the typed text replaces what the
        // window had put there.
        edit->selectAll();
        edit->del();
        // The test's key table knows only ASCII; other letters come in as typed text.
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(edit, text);
        else
            edit->insert(text);
    }

    // Members are destroyed in reverse order: the session before the server process, the server
    // before its database, and the temporary folder last.
    QTemporaryDir m_dir;
    test::TestDatabase m_db;
    std::unique_ptr<test::ServerProcess> m_server;
    QString m_folder;
    std::unique_ptr<OnlineSession> m_online;
    WordTable m_words = WordTable::builtIn();
    CardPictureStore m_pictures;
};

} // namespace varko
