/*
 * Tests EnsureDataFolder, which fills a server's data folder from a folder of defaults. Each test
 * gets a fresh temporary root. It holds a defaults folder written from m_files and a data folder
 * path that does not exist yet. Results are checked by comparing files byte for byte with the
 * defaults, or with edits made before the call. Failures must return false and leave a message.
 */
#include "content.h"
#include "testmp3.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace varko {
namespace {

using namespace varko::testing;

// A file that cannot be opened reads as <missing>, so a comparison fails with a readable value
// rather than matching empty bytes.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        QDir root(m_root.path());
        ASSERT_TRUE(root.mkpath("defaults/music") && root.mkpath("defaults/downloads"));
        m_defaults = root.filePath("defaults");
        m_data = root.filePath("data");
        for (const auto& [name, bytes] : m_files)
            ASSERT_TRUE(WriteFile(m_defaults + "/" + name, bytes));
    }

    QTemporaryDir m_root;
    QString m_defaults, m_data;
    // These defaults include paths inside music and downloads, so filling the data folder must
    // also create those subfolders.
    const std::vector<std::pair<QString, QByteArray>> m_files{
        {"news.html", "QelNews00001"},
        {"music/A~B.mp3", Frames(1, 3)},
        {"downloads/QelRadio.rad", "RUS#VRKSALN#x#y#z#w"},
    };
};

TEST_F(DataFolderTest, FillsAnEmptyFolderWithEveryDefault) {
    QString error;
    ASSERT_TRUE(EnsureDataFolder(m_data, m_defaults, &error)) << error.toStdString();
    for (const auto& [name, bytes] : m_files)
        EXPECT_EQ(readAll(m_data + "/" + name), bytes) << name.toStdString();
    // No default file lives in avatars, yet the folder must still be created.
    EXPECT_TRUE(QDir(m_data + "/avatars").exists());
}

TEST_F(DataFolderTest, AddsOnlyWhatIsMissingAndKeepsTheOperatorsEdits) {
    ASSERT_TRUE(QDir().mkpath(m_data + "/music"));
    ASSERT_TRUE(WriteFile(m_data + "/news.html", "edited QelNews00009"));
    ASSERT_TRUE(WriteFile(m_data + "/music/Own~Song.mp3", Frames(2, 1)));
    QString error;
    ASSERT_TRUE(EnsureDataFolder(m_data, m_defaults, &error)) << error.toStdString();
    EXPECT_EQ(readAll(m_data + "/news.html"), "edited QelNews00009");
    EXPECT_EQ(readAll(m_data + "/music/Own~Song.mp3"), Frames(2, 1));
    // The default track is added beside the operator's own song in the existing music folder,
    // while the edited news.html stays as it was.
    EXPECT_EQ(readAll(m_data + "/music/A~B.mp3"), Frames(1, 3));
    EXPECT_EQ(readAll(m_data + "/downloads/QelRadio.rad"), "RUS#VRKSALN#x#y#z#w");
    // A second start changes nothing.
    ASSERT_TRUE(EnsureDataFolder(m_data, m_defaults, &error));
    EXPECT_EQ(readAll(m_data + "/news.html"), "edited QelNews00009");
}

TEST_F(DataFolderTest, ReportsWhatItCannotDo) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // Each case gives its own defaults path. Only the first points at a folder that does not
        // exist.
        QString defaults;
    };
    const Case cases[] = {
        {"no defaults folder", [] {}, m_root.path() + "/nowhere"},
        {"a folder where a default file goes",
         [&] { ASSERT_TRUE(QDir().mkpath(m_data + "/news.html")); }, m_defaults},
        {"a file where a default folder goes",
         [&] {
             // The data folder must exist before a file can be written inside it.
             ASSERT_TRUE(QDir().mkpath(m_data));
             // A plain file named music stands where the defaults need a folder.
             ASSERT_TRUE(WriteFile(m_data + "/music", "not a folder"));
         },
         m_defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data folder is removed before each case, so one case's leftovers cannot cause the
        // next one's failure.
        QDir(m_data).removeRecursively();
        c.arrange();
        QString error;
        EXPECT_FALSE(EnsureDataFolder(m_data, c.defaults, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace
} // namespace varko
