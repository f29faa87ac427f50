/*
 * Checks how the opponent choice is read from raw bytes and kept in a file. ReadOpponentText looks
 * only at the first line, ignoring case and surrounding blanks: exactly "expert" or "master" picks
 * that opponent, and anything else reads as Classic. SaveOpponentFile and ReadOpponentFile
 * round-trip each choice through a folder.
 */
#include "opponentchoice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varko;

namespace {

// A choice on a later line, a longer word, an embedded NUL, a 100000-byte line and stray bytes all
// fall back to Classic.
TEST(OpponentChoice, OnlyTheWordsExpertAndMasterChooseThem) {
    const struct {
        QByteArray bytes;
        Opponent read;
    } cases[] = {
        {"expert\n", Opponent::Expert},
        {"  Expert\r\nclassic\n", Opponent::Expert},
        {"classic\n", Opponent::Classic},
        {"master\n", Opponent::Master},
        {" MASTER \r\n", Opponent::Master},
        {"masters\n", Opponent::Classic},
        {"", Opponent::Classic},
        {"experts\n", Opponent::Classic},
        {"\nexpert\n", Opponent::Classic},
        {QByteArray("exp\0ert", 7), Opponent::Classic},
        {QByteArray(100000, 'e'), Opponent::Classic},
        {"\xff\xfe\x00\x01", Opponent::Classic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.left(20).toHex().toStdString());
        EXPECT_EQ(ReadOpponentText(c.bytes), c.read);
    }
}

TEST(OpponentChoice, FileBesideTheOptionsKeepsTheChoice) {
    QTemporaryDir dir;
    EXPECT_EQ(ReadOpponentFile(dir.path()), Opponent::Classic); // missing
    // Expert is saved again after Classic, so each save overwrites the one before it.
    for (Opponent o : {Opponent::Expert, Opponent::Master, Opponent::Classic, Opponent::Expert}) {
        ASSERT_TRUE(SaveOpponentFile(dir.path(), o));
        EXPECT_EQ(ReadOpponentFile(dir.path()), o);
    }
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{kOpponentFileName});
    // Saving into a folder that does not exist reports failure.
    EXPECT_FALSE(SaveOpponentFile(dir.filePath("missing/folder"), Opponent::Expert));
}

} // namespace
