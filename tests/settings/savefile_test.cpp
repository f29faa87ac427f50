#include "cp1251.h"
#include "optionsfile.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varko;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(SaveFile, InterruptedRewriteLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Varko.clb");
    ASSERT_TRUE(ReplaceFileContents(path, "old text"));
    {
        // A rewrite that dies before it is committed, as in a crash mid-write.
        QSaveFile unfinished(path);
        ASSERT_TRUE(unfinished.open(QIODevice::WriteOnly));
        unfinished.write("new te");
    }
    EXPECT_EQ(contents(path), "old text");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Varko.clb"});
    ASSERT_TRUE(ReplaceFileContents(path, "new text"));
    EXPECT_EQ(contents(path), "new text");
}

TEST(SaveFile, WriteThatCannotHappenReportsFailure) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("History");
    ASSERT_TRUE(ReplaceFileContents(blocker, "a file where a folder should be"));
    EXPECT_FALSE(ReplaceFileContents(blocker + "/Varko_I0001.hst", "game"));
    EXPECT_EQ(contents(blocker), "a file where a folder should be");
}

TEST(SaveFile, OptionsFileRoundTripsThroughTheDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Varko.ini");
    EXPECT_EQ(WriteOptions(ReadOptionsFile(path)), WriteOptions(Options{})) << "missing file";
    Options o;
    o.lastTypedName = QStringLiteral("Ёжик");
    o.windowSize = 4;
    ASSERT_TRUE(WriteOptionsFile(path, o));
    EXPECT_EQ(WriteOptions(ReadOptionsFile(path)), WriteOptions(o));
}

TEST(SaveFile, DamagedFileIsKeptAsideUnderAFreeName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Varko_I0001.hst");
    ASSERT_TRUE(ReplaceFileContents(path, "first"));
    EXPECT_EQ(KeepAside(path), path + ".damaged");
    ASSERT_TRUE(ReplaceFileContents(path, "second"));
    EXPECT_EQ(KeepAside(path), path + ".damaged2");
    EXPECT_EQ(contents(path + ".damaged"), "first");
    EXPECT_EQ(contents(path + ".damaged2"), "second");
    EXPECT_EQ(KeepAside(path), QString()) << "nothing left to keep";
}

TEST(Cp1251, RoundTripsCyrillicAndReplacesWhatTheCodePageLacks) {
    const QString text = QStringLiteral("Пётр и Ёж №1");
    const QByteArray bytes = ToCp1251(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(FromCp1251(bytes), text);
    EXPECT_EQ(ToCp1251(QStringLiteral("a\u4E2Db\U0001F600c")), QByteArray("a?b?c"));
    EXPECT_EQ(static_cast<unsigned char>(ToCp1251(QStringLiteral("и"))[0]), 0xE8);
}

} // namespace
