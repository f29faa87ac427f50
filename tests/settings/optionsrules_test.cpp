// The rules behind the options window and the optional libraries, without a window.

#include "libraryfiles.h"
#include "optionsrules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace varko;

// Each case pairs a back style and a stored mode with what BackChangeFor should give: the mode to
// use, then the weekday, always-one and random flags that say which choices stay enabled. For
// example, style 7 with random gives weekday, with random switched off.
TEST(OptionsRules, BackStyleDecidesTheBackChangeChoices) {
    struct Case {
        int backStyle;
        int mode;
        BackChangeChoices expected;
    };
    const Case cases[] = {
        // The styles with ten backs force the random mode and allow nothing else.
        {8, kBackChangeWeekday, {kBackChangeRandom, false, false, true}},
        {9, kBackChangeAlwaysOne, {kBackChangeRandom, false, false, true}},
        {11, kBackChangeRandom, {kBackChangeRandom, false, false, true}},
        // Every other style turns a random mode into the weekday mode and keeps the others.
        {7, kBackChangeRandom, {kBackChangeWeekday, true, true, false}},
        {12, kBackChangeRandom, {kBackChangeWeekday, true, true, false}},
        {3, kBackChangeAlwaysOne, {kBackChangeAlwaysOne, true, true, false}},
        {0, kBackChangeWeekday, {kBackChangeWeekday, true, true, false}},
    };
    // Each field is compared on its own, so a failure names the field that differs, and the trace
    // names the failing case.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "back " << c.backStyle << " mode " << c.mode);
        const BackChangeChoices got = BackChangeFor(c.backStyle, c.mode);
        EXPECT_EQ(got.mode, c.expected.mode);
        EXPECT_EQ(got.weekday, c.expected.weekday);
        EXPECT_EQ(got.alwaysOne, c.expected.alwaysOne);
        EXPECT_EQ(got.random, c.expected.random);
    }
}

// GifSavingAvailable goes by window size alone and is true here only for size 1.
// GifDetailsAvailable also needs saving to be on, so size 1 while off, or size 2 while on, gives
// no details.
TEST(OptionsRules, GifControlsOnlyInTheSmallWindowAndWhileOn) {
    struct Case {
        int windowSize;
        bool on;
        bool saving;
        bool details;
    };
    for (const Case& c : {Case{1, true, true, true}, Case{1, false, true, false},
                          Case{2, true, false, false}, Case{3, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "size " << c.windowSize << " on " << c.on);
        EXPECT_EQ(GifSavingAvailable(c.windowSize), c.saving);
        EXPECT_EQ(GifDetailsAvailable(c.windowSize, c.on), c.details);
    }
}

// Each named change switches on one design on otherwise default options. Any one of them alone
// must need the graphics library, and ResetDesigns must undo it and leave windowDesign at 2.
TEST(OptionsRules, DesignsThatNeedTheGraphicsLibraryAndTheirReset) {
    const std::pair<const char*, std::function<void(Options&)>> changes[] = {
        {"purple menu", [](Options& o) { o.menuPictureDesign = true; }},
        {"purple table", [](Options& o) { o.pictureDesign = true; }},
        {"purple windows", [](Options& o) { o.purpleWindows = true; }},
        {"gray concise", [](Options& o) { o.windowDesign = 1; }},
        {"red ribbons", [](Options& o) { o.windowDesign = 3; }},
    };
    // Default options need no library, which is what lets each case start from Options{} and test
    // one change alone.
    EXPECT_FALSE(DesignsNeedGraphicsLibrary(Options{}));
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Options o;
        change(o);
        EXPECT_TRUE(DesignsNeedGraphicsLibrary(o));
        ResetDesigns(o);
        EXPECT_FALSE(DesignsNeedGraphicsLibrary(o));
        EXPECT_EQ(o.windowDesign, 2);
    }
    // The menu picture design alone still lets the background be chosen; adding the table picture
    // design takes that choice away.
    Options both;
    both.menuPictureDesign = true;
    EXPECT_TRUE(BackgroundChoosable(both));
    both.pictureDesign = true;
    EXPECT_FALSE(BackgroundChoosable(both));
}

// Builds root/program/sub with library A in the parent, B in the program folder and C in the
// subfolder. Only the first two count as installed, and a name never written counts as missing.
TEST(LibraryFiles, InstalledInTheProgramFolderOrItsParentOnly) {
    QTemporaryDir root;
    const QDir parent(root.path());
    ASSERT_TRUE(parent.mkpath(QStringLiteral("program/sub")));
    const QString program = parent.filePath(QStringLiteral("program"));
    // Opening for writing creates an empty file, which closes when the QFile leaves scope; an
    // ASSERT in this lambda ends only the lambda.
    auto touch = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch(parent.filePath(QStringLiteral("QelCards06A.dll")));
    touch(QDir(program).filePath(QStringLiteral("QelCards06B.dll")));
    touch(QDir(program).filePath(QStringLiteral("sub/QelCards06C.dll")));

    EXPECT_TRUE(LibraryInstalled(program, QStringLiteral("QelCards06A.dll")));
    EXPECT_TRUE(LibraryInstalled(program, QStringLiteral("QelCards06B.dll")));
    EXPECT_FALSE(LibraryInstalled(program, QStringLiteral("QelCards06C.dll")));
    EXPECT_FALSE(LibraryInstalled(program, QStringLiteral("QelBackG03.dll")));
    // The process's current folder plays no part.
    const QString before = QDir::currentPath();
    // The current folder becomes the one holding C, so a lookup by a relative name would find it
    // there.
    ASSERT_TRUE(QDir::setCurrent(QDir(program).filePath(QStringLiteral("sub"))));
    EXPECT_FALSE(LibraryInstalled(program, QStringLiteral("QelCards06C.dll")));
    QDir::setCurrent(before);

    // Downloads are aimed at the parent folder, one of the two places LibraryInstalled accepts.
    EXPECT_EQ(DownloadTarget(program, QStringLiteral("QelRadio.rad")),
              parent.filePath(QStringLiteral("QelRadio.rad")));
    EXPECT_EQ(OptionalLibraries().size(), 9);
}

// A base with and without a trailing slash must give the same address, so the join puts exactly
// one separator between base and path.
TEST(LibraryFiles, DownloadAddressAndContent) {
    const QString expected = QStringLiteral("http://h.test/x/downloads/progr/cards/QelCGraph1.dll");
    EXPECT_EQ(DownloadUrl(QStringLiteral("http://h.test/x/"), kWindowGraphicsLibrary).toString(),
              expected);
    EXPECT_EQ(DownloadUrl(QStringLiteral("http://h.test/x"), kWindowGraphicsLibrary).toString(),
              expected);

    // An error page served as the file must never be installed as a picture library, nor a
    // library that did not arrive whole (the window's download test serves a real one).
    EXPECT_FALSE(LooksLikeLibrary(kCardLibraryA, QByteArray("qres\0\0\0\3", 8)));
    EXPECT_FALSE(LooksLikeLibrary(kCardLibraryA, "<html><body>Not found"));
    EXPECT_FALSE(LooksLikeLibrary(kCardLibraryA, QByteArray()));

    // A station list replaces the one on disk only when it is one: junk, an error page or a
    // list without a station would leave the radio without stations.
    const QByteArray station = "RUS#VRKSALN#Salon#Russian Federation#http://h/radio/VRKSALN#L";
    const struct {
        QByteArray bytes;
        bool list;
    } lists[] = {
        {"# stations\r\n" + station + "\r\n\r\n" + station, true},
        {"USA#VRKBLUE#Blue#USA#https://h/radio/VRKBLUE", true},
        {QByteArray(), false},
        {"# only a comment\n", false},
        {"Station 1", false},
        {"<html><body>Not found</body></html>", false},
        {station + "\njunk line", false},
        {"RUS#VRKSALN#Salon#Russian Federation#file:///etc/passwd#L", false},
        {"RUSS#VRKSALN#Salon#Russian Federation#http://h/a#L", false},
        {station + QByteArray("\n\0\x81\xff", 4), false},
    };
    // Both radio file names must get the same verdict in every case; a failure prints the bytes up
    // to their first zero byte.
    for (const auto& c : lists) {
        EXPECT_EQ(LooksLikeLibrary(QStringLiteral("QelRadio.rad"), c.bytes), c.list)
            << c.bytes.data();
        EXPECT_EQ(LooksLikeLibrary(QStringLiteral("QelRadio.ser"), c.bytes), c.list)
            << c.bytes.data();
    }
}
