/*
 * Tests the file helpers against real files in a temporary folder. ReplaceFileContents must leave
 * the old file whole when a rewrite is never committed, and must report failure when the target
 * cannot be written. ReadOptionsFile must tell a missing, a readable and an unreadable options
 * file apart, and give default Options for the latter two. RemoveInterruptedWrites must delete
 * only rewrite leftovers of the named files, and KeepAside must move a damaged file to the first
 * free ".damaged" name. ToCp1251 and FromCp1251 are compared with Qt's own windows-1251 converter
 * over every byte and every BMP character.
 */
#include "cp1251.h"
#include "optionsfile.h"
#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// A file that cannot be opened reads as "<missing>", so a vanished file never compares equal to an
// expected empty content.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The unfinished QSaveFile goes out of scope without commit(), which makes Qt discard its
// temporary file and leave the target alone.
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
    // The target still holds its old text in full, not the six bytes of the broken rewrite.
    EXPECT_EQ(contents(path), "old text");
    // Only the target is listed, so the aborted save left no temporary file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Varko.clb"});
    // The folder is still usable afterwards: a normal rewrite goes through.
    ASSERT_TRUE(ReplaceFileContents(path, "new text"));
    EXPECT_EQ(contents(path), "new text");
}

// A plain file named History stands where the parent folder of the written file would have to be
// created, so the write cannot succeed.
TEST(SaveFile, WriteThatCannotHappenReportsFailure) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("History");
    ASSERT_TRUE(ReplaceFileContents(blocker, "a file where a folder should be"));
    EXPECT_FALSE(ReplaceFileContents(blocker + "/Varko_I0001.hst", "game"));
    // The failed write must not touch the file that blocked it.
    EXPECT_EQ(contents(blocker), "a file where a folder should be");
}

TEST(SaveFile, OptionsFileRoundTripsThroughTheDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Varko.ini");
    // A path that does not exist yet reads as Missing and carries default options; options are
    // compared through their written text.
    const OptionsRead missing = ReadOptionsFile(path);
    EXPECT_EQ(missing.state, OptionsFileState::Missing);
    EXPECT_EQ(WriteOptions(missing.options), WriteOptions(Options{}));
    Options o;
    // A Cyrillic name checks that text outside ASCII survives the write and the read.
    o.lastTypedName = QStringLiteral("Ёжик");
    o.windowSize = 4;
    ASSERT_TRUE(WriteOptionsFile(path, o));
    const OptionsRead read = ReadOptionsFile(path);
    EXPECT_EQ(read.state, OptionsFileState::Read);
    EXPECT_EQ(WriteOptions(read.options), WriteOptions(o));

    // Cut short, as a full disk or a copy gone wrong leaves it.
    ASSERT_TRUE(ReplaceFileContents(path, WriteOptions(o).left(100)));
    // The first 100 bytes of a valid file are not enough: the read is Unreadable and falls back to
    // defaults.
    const OptionsRead cut = ReadOptionsFile(path);
    EXPECT_EQ(cut.state, OptionsFileState::Unreadable);
    EXPECT_EQ(WriteOptions(cut.options), WriteOptions(Options{}));
    // Far larger than any options file: read only as far as the limit.
    ASSERT_TRUE(ReplaceFileContents(path, QByteArray(8 << 20, 'x')));
    EXPECT_EQ(ReadOptionsFile(path).state, OptionsFileState::Unreadable);
}

TEST(SaveFile, LeftoversOfInterruptedRewritesAreRemovedAndNothingElse) {
    QTemporaryDir dir;
    // Each removed name is a listed base name, a dot and six letters and digits.
    const QStringList removed = {"Varko.ini.aB3xY9", "Varko.clb.Q1w2E3", "Varko.net.ZZZZZ1"};
    // Near misses that must survive: the base file itself, damaged and backup copies (six letters,
    // in either case), a suffix one character short or one too long, a wrong extension, another
    // base name and a suffix with a hyphen.
    const QStringList kept = {"Varko.ini",         "Varko.ini.damaged", "Varko.ini.backup",
                              "Varko.ini.BACKUP",  "Varko.ini.aB3xY",   "Varko.ini.aB3xY9z",
                              "Varko.inix.aB3xY9", "Other.ini.aB3xY9",  "Varko.ini.aB3-Y9"};
    for (const QString& name : removed + kept)
        ASSERT_TRUE(ReplaceFileContents(dir.filePath(name), "text"));
    // The pattern is a regular expression for the base names, with the dots escaped; the return
    // value is the number removed, 3 here.
    EXPECT_EQ(RemoveInterruptedWrites(dir.path(), "Varko\\.(ini|clb|net)"), removed.size());
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    QStringList expected = kept;
    // Both lists are sorted so the comparison ignores the order of the listing.
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(SaveFile, DamagedFileIsKeptAsideUnderAFreeName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Varko_I0001.hst");
    ASSERT_TRUE(ReplaceFileContents(path, "first"));
    // The first move takes ".damaged"; the second finds that taken and uses ".damaged2".
    EXPECT_EQ(KeepAside(path), path + ".damaged");
    ASSERT_TRUE(ReplaceFileContents(path, "second"));
    EXPECT_EQ(KeepAside(path), path + ".damaged2");
    EXPECT_EQ(contents(path + ".damaged"), "first");
    EXPECT_EQ(contents(path + ".damaged2"), "second");
    // With the file already moved away, KeepAside returns an empty string instead of a name.
    EXPECT_EQ(KeepAside(path), QString()) << "nothing left to keep";
}

TEST(Cp1251, RoundTripsCyrillicAndReplacesWhatTheCodePageLacks) {
    const QString text = QStringLiteral("Пётр и Ёж №1");
    const QByteArray bytes = ToCp1251(text);
    // Every character here is one UTF-16 unit and one CP1251 byte, so the lengths match.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(FromCp1251(bytes), text);
    // U+4E2D is one UTF-16 unit and U+1F600 a surrogate pair of two; each becomes a single '?', so
    // a pair is replaced as a whole.
    EXPECT_EQ(ToCp1251(QStringLiteral("a\u4E2Db\U0001F600c")), QByteArray("a?b?c"));
    EXPECT_EQ(static_cast<unsigned char>(ToCp1251(QStringLiteral("и"))[0]), 0xE8);
}

TEST(Cp1251, AgreesWithTheSystemConverterOnEveryByteAndEveryCharacter) {
    // All 256 byte values in one array, decoded at once and compared with Qt's decoder.
    QByteArray every(256, '\0');
    for (int byte = 0; byte < 256; ++byte)
        every[byte] = char(byte);
    QStringDecoder decoder("windows-1251");
    EXPECT_EQ(FromCp1251(every), decoder.decode(every));

    // Every BMP code point is encoded on its own and compared with Qt's encoder.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue; // surrogates: covered by the pair above
        const QString one{QChar(char16_t(c))};
        // A converter stays in error once it has failed: a fresh one for each character.
        QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
        QByteArray expected = encoder.encode(one);
        // Where Qt gives anything but one byte, or flags an error, ToCp1251 is expected to give
        // '?'.
        if (expected.size() != 1 || encoder.hasError())
            expected = "?";
        // ASSERT stops at the first mismatch instead of reporting thousands, and names the code
        // point in hex.
        ASSERT_EQ(ToCp1251(one), expected) << "U+" << std::hex << unsigned(c);
    }
}

} // namespace
