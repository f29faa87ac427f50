// Where the program finds its own files and where it keeps the player's, for a portable copy and
// for an installed one.

#include "datafolder.h"
#include "resourcefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Creates the parent folders first so a deep path under the temporary root can be written in one
// call; a failed open ends only this helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns an empty array when the file can't be opened, so a missing copy never compares equal to
// a non-empty original.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum class Layout {
    Portable,     // the program and its club files in one writable folder
    PortableBin,  // the same folder happens to be called "bin"
    Installed,    // PREFIX/bin/varko with PREFIX/share/varko
    InstalledOwn, // the same under a prefix the user may write to
    StrayShare,   // PREFIX/bin beside a share/varko without club files
};

struct Case {
    const char* name;
    Layout layout;
    const char* program;   // relative to the temporary root
    const char* resources; // where the program's own files must be found
    bool userFolder;       // the player's files go to the user's data folder
};

class DataFolderLayouts : public ::testing::TestWithParam<Case> {};

TEST_P(DataFolderLayouts, OwnFilesAndPlayerFilesGoWhereTheLayoutSays) {
    const Case& c = GetParam();
    // Every path lies under a fresh QTemporaryDir that is removed when the test ends, so no real
    // program or user folder is touched.
    QTemporaryDir root;
    const QDir r(root.path());
    const QString program = r.filePath(QLatin1String(c.program));
    QDir().mkpath(program);
    const QString expectedResources = QDir::cleanPath(r.filePath(QLatin1String(c.resources)));
    // Every layout but StrayShare writes both club files where the resources must be found.
    // StrayShare leaves share/varko empty, and its expected resource folder is the program folder
    // itself.
    if (c.layout != Layout::StrayShare) {
        writeFile(QDir(expectedResources).filePath("Varko.clb"), "installed clb");
        writeFile(QDir(expectedResources).filePath("Varko.net"), "installed net");
    } else {
        QDir().mkpath(r.filePath("usr/share/varko"));
    }
    // Only Installed makes the source files read-only, so the writable check on the user's copies
    // below shows that read-only originals still give writable copies.
    if (c.layout == Layout::Installed)
        for (const char* name : {"Varko.clb", "Varko.net"})
            QFile::setPermissions(QDir(expectedResources).filePath(QLatin1String(name)),
                                  QFileDevice::ReadOwner | QFileDevice::ReadOther);
    const QString user = r.filePath("home/.local/share/Varko");

    const QString resources = varko::ResourceFolderFor(program);
    EXPECT_EQ(QDir::cleanPath(resources), expectedResources);
    // ChooseDataFolder is given the resource folder found above, so a wrong resource answer would
    // also change where the player's files are seeded from.
    const QString data = varko::ChooseDataFolder(program, resources, user);

    // In portable layouts the player's files stay beside the program, and the user folder must not
    // even be created.
    if (!c.userFolder) {
        EXPECT_EQ(data, program);
        EXPECT_FALSE(QFileInfo::exists(user));
        return;
    }
    EXPECT_EQ(data, user);
    for (const char* name : {"Varko.clb", "Varko.net"}) {
        const QString copy = QDir(user).filePath(QLatin1String(name));
        EXPECT_EQ(readFile(copy), readFile(QDir(resources).filePath(QLatin1String(name))));
        EXPECT_TRUE(QFile::permissions(copy) & QFileDevice::WriteOwner) << name;
    }
    // Nothing of the player's is written beside the installed program.
    EXPECT_EQ(QDir(program).entryList(QDir::Files).size(), 0);
}

// The last argument names each instance after its case, so a failure shows which layout broke.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderLayouts,
    ::testing::Values(Case{"Portable", Layout::Portable, "Varko", "Varko", false},
                      Case{"PortableBin", Layout::PortableBin, "bin", "bin", false},
                      Case{"Installed", Layout::Installed, "usr/bin", "usr/share/varko", true},
                      Case{"InstalledOwn", Layout::InstalledOwn, "home/.local/bin",
                           "home/.local/share/varko", true},
                      Case{"StrayShare", Layout::StrayShare, "usr/bin", "usr/bin", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A file the player has already changed must not be replaced by the installed one, while a file
// still missing in the user folder is copied in.
TEST(DataFolder, PlayerFilesSurviveTheNextStart) {
    QTemporaryDir root;
    const QDir r(root.path());
    writeFile(r.filePath("usr/share/varko/Varko.clb"), "installed clb");
    writeFile(r.filePath("usr/share/varko/Varko.net"), "installed net");
    QDir().mkpath(r.filePath("usr/bin"));
    const QString user = r.filePath("home/Varko");
    writeFile(QDir(user).filePath("Varko.clb"), "played clb");

    const QString program = r.filePath("usr/bin");
    EXPECT_EQ(varko::ChooseDataFolder(program, varko::ResourceFolderFor(program), user), user);
    EXPECT_EQ(readFile(QDir(user).filePath("Varko.clb")), "played clb");
    EXPECT_EQ(readFile(QDir(user).filePath("Varko.net")), "installed net");
}

TEST(DataFolder, ReadOnlyPortableCopySeedsTheUserFolderFromItsOwnFiles) {
    // As root the read-only folder would still be writable, so the test could not show the move to
    // the user folder.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write to any folder";
    QTemporaryDir root;
    const QString program = QDir(root.path()).filePath("Varko");
    writeFile(QDir(program).filePath("Varko.clb"), "portable clb");
    writeFile(QDir(program).filePath("Varko.net"), "portable net");
    // Without write permission on its own folder, the portable copy can't hold the player's files,
    // so they must go to the user folder, seeded from the program's files.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString user = QDir(root.path()).filePath("user");

    EXPECT_EQ(varko::ChooseDataFolder(program, varko::ResourceFolderFor(program), user), user);
    EXPECT_EQ(readFile(QDir(user).filePath("Varko.clb")), "portable clb");
    // Write permission is restored so the temporary folder and its files can be removed when the
    // test ends.
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::WriteOwner);
}

TEST(DataFolder, SharedFilesStayInTheUsersDataFolderAndGoOneUpForACopy) {
    QTemporaryDir root;
    const QDir r(root.path());
    // XDG_DATA_HOME and the application name put the user's data folder under the temporary root;
    // both are put back at the end so later tests see the old environment.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", r.filePath("home/.local/share").toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("Varko"));
    const struct {
        const char* data;
        const char* shared;
    } cases[] = {
        {"home/.local/share/Varko", "home/.local/share/Varko"}, // never the share folder itself
        {"games/Varko", "games"},                               // a copy shares with its sisters
        {"home/.local/share/Other", "home/.local/share"},       // a data folder chosen by hand
    };
    // A data folder that is the user's own application folder is shared as it stands, while any
    // other folder shares with its parent.
    for (const auto& c : cases)
        EXPECT_EQ(varko::SharedFilesFolder(r.filePath(QLatin1String(c.data))),
                  QDir::cleanPath(r.filePath(QLatin1String(c.shared))))
            << c.data;
    QCoreApplication::setApplicationName(QString());
    if (before.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", before);
}

} // namespace
