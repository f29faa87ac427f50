/*
 * Tests ServeContent. It maps a request path under a data folder either to a reply with status,
 * type and body, or to no reply when the path is not content. The fixture builds a data folder
 * with news, a games list and game files, music, downloads and avatars, and puts a secret both
 * inside and beside it. get() calls ServeContent with a fixed public URL. The cases check that
 * each kind is served with its type and with {PUBLIC_URL} replaced, that other paths are left
 * alone, and that missing files and escape attempts get 404 without the secret.
 */
#include "content.h"
#include "testmp3.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varko {
namespace {

using namespace varko::testing;

// The trailing slash is dropped on substitution, so "{PUBLIC_URL}/news" comes out with a single
// slash before news, as the expected bodies show.
const QString kPublicUrl = QStringLiteral("http://club.test:8470/");

// A data folder with one file of each kind, and a secret beside it that no path may reach.
class ServeContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        const QDir root(m_root.path());
        // data/games/sub is a directory, so a request for it must not be served as a file.
        for (const char* folder :
             {"data/games", "data/music", "data/downloads", "data/avatars", "data/games/sub"})
            ASSERT_TRUE(root.mkpath(QString::fromLatin1(folder)));
        m_data = root.filePath(QStringLiteral("data"));
        // notes.db has an extension that is not served. NoTitle, A~B~C and "Has Space~Title" are
        // music files that the list must omit.
        const std::pair<QString, QByteArray> files[] = {
            {"secret.txt", "SECRET"},
            {"data/secret.txt", "SECRET"},
            {"data/news.html", "<p>QelNews00007 at {PUBLIC_URL}/news</p>"},
            {"data/games/list.txt", "SecAdv0000=001##SecAdv001I={PUBLIC_URL}/games/a.png##"},
            {"data/games/a.png", "\x89PNG..."},
            {"data/games/a.html", "<a href=\"{PUBLIC_URL}/\">club</a>"},
            {"data/games/notes.db", "SECRET"},
            {"data/music/Trio~Waltz.mp3", Frames(1, 2)},
            {"data/music/Band~Polka.mp3", Frames(2, 2)},
            {"data/music/NoTitle.mp3", Frames(3, 1)},
            {"data/music/A~B~C.mp3", Frames(3, 1)},
            {"data/music/Has Space~Title.mp3", Frames(3, 1)},
            {"data/downloads/QelRadio.rad", "RUS#VRKSALN#\xcd\xee\xf7\xed\xee\xe9#Russian "
                                            "Federation#{PUBLIC_URL}/radio/VRKSALN#L"},
            {"data/downloads/QelCGraph1.dll", QByteArray("qres\0\1", 6)},
            {QStringLiteral("data/avatars/\u0418\u0432\u0430\u043d.jpg"), "\xff\xd8JPEG"},
            {"data/avatars/Player 1.jpg", "\xff\xd8JPEG1"},
        };
        for (const auto& [path, bytes] : files)
            ASSERT_TRUE(WriteFile(root.filePath(path), bytes)) << path.toStdString();
    }

    std::optional<ContentReply> get(const QString& path) const {
        return ServeContent(m_data, path, kPublicUrl);
    }

    QTemporaryDir m_root;
    QString m_data;
};

TEST_F(ServeContentTest, ServesEachContentPathWithItsType) {
    struct Case {
        QString path;
        QByteArray contentType;
        QByteArray body;
    };
    // /music/list names only Band~Polka.mp3 and Trio~Waltz.mp3, in sorted order.
    // /downloads/progr/cards/ maps onto data/downloads. The .rad file keeps its windows-1251 bytes
    // untouched except for the placeholder.
    const Case cases[] = {
        {"/news", "text/html; charset=utf-8", "<p>QelNews00007 at http://club.test:8470/news</p>"},
        {"/games", "text/plain; charset=utf-8",
         "SecAdv0000=001##SecAdv001I=http://club.test:8470/games/a.png##"},
        {"/games/a.png", "image/png", "\x89PNG..."},
        {"/games/a.html", "text/html; charset=utf-8",
         "<a href=\"http://club.test:8470/\">club</a>"},
        {"/music/list", "text/plain; charset=utf-8", "Band~Polka.mp3\nTrio~Waltz.mp3\n"},
        {"/music/Trio~Waltz.mp3", "audio/mpeg", Frames(1, 2)},
        {"/downloads/progr/cards/QelRadio.rad", "text/plain; charset=windows-1251",
         "RUS#VRKSALN#\xcd\xee\xf7\xed\xee\xe9#Russian Federation#"
         "http://club.test:8470/radio/VRKSALN#L"},
        {"/downloads/progr/cards/QelCGraph1.dll", "application/octet-stream",
         QByteArray("qres\0\1", 6)},
        {QStringLiteral("/avatars/\u0418\u0432\u0430\u043d.jpg"), "image/jpeg", "\xff\xd8JPEG"},
        {"/avatars/Player 1.jpg", "image/jpeg", "\xff\xd8JPEG1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto reply = get(c.path);
        // This is an ASSERT because the optional is dereferenced next.
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->contentType, c.contentType);
        EXPECT_EQ(reply->body, c.body);
    }
}

TEST_F(ServeContentTest, LeavesOtherPathsToTheRestOfTheServer) {
    // Near misses get no reply, so other handlers can take them. These are suffixes after /news or
    // /games, a trailing slash, a download outside progr/cards, a bare folder and the empty path.
    for (const char* path :
         {"/", "/directory", "/acc", "/tour", "/radio/VRKSALN", "/newsx", "/news/", "/gamesx",
          "/musiclist", "/downloads/QelRadio.rad", "/avatars", ""}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(get(QString::fromUtf8(path)));
    }
}

TEST_F(ServeContentTest, AnswersNotFoundForMissingFilesAndEveryWayOut) {
    // Each path is content-shaped, so a reply must come, with 404. They are missing files, an
    // unserved extension, a directory, dot-dot in raw, percent-encoded and backslash form, hidden
    // and empty names, nested avatar paths, a wrong extension, a leading space, and an embedded
    // NUL or newline.
    const QString paths[] = {
        "/games/missing.png",
        "/games/notes.db",
        "/games/sub",
        "/games/",
        "/games/../secret.txt",
        "/games/..",
        "/games//secret.txt",
        "/games/sub/../../secret.txt",
        "/music/",
        "/music/../secret.txt",
        "/music/..%2Fsecret.txt",
        "/music/%2e%2e/secret.txt",
        "/music/Missing~Track.mp3",
        "/downloads/progr/cards/",
        "/downloads/progr/cards/../../secret.txt",
        "/downloads/progr/cards/..\\..\\secret.txt",
        "/downloads/progr/cards/.hidden",
        "/avatars/ghost.jpg",
        "/avatars/.jpg",
        "/avatars/..jpg",
        "/avatars/../secret.jpg",
        "/avatars/../../secret.txt",
        "/avatars/a/b.jpg",
        "/avatars/..\\secret.jpg",
        "/avatars/Player 1.png",
        "/avatars/ Player 1.jpg",
        QStringLiteral("/avatars/Player 1\u0000.jpg"),
        QStringLiteral("/avatars/x\ny.jpg"),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const auto reply = get(path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404);
        // The body check catches a 404 whose body would still hold the secret's text.
        EXPECT_FALSE(reply->body.contains("SECRET"));
    }
}

TEST_F(ServeContentTest, MissingNewsAndListAreNotFound) {
    // With the files gone, /news and /games still get a reply, and it is 404.
    QFile::remove(m_data + "/news.html");
    QFile::remove(m_data + "/games/list.txt");
    for (const char* path : {"/news", "/games"})
        EXPECT_EQ(get(QString::fromLatin1(path))->status, 404) << path;
}

} // namespace
} // namespace varko
