/*
 * Tests the MP3 frame scanner. Mp3Frames walks a whole byte buffer and yields the offset, length
 * and duration of each sound frame it accepts. Mp3FrameAt reads the single header at one offset.
 * The cases wrap numbered frames from testmp3.h in tags, junk and truncations, and check which
 * frame numbers come out. A seeded random run then checks that every frame reported lies inside
 * its buffer.
 */
#include "mp3frame.h"
#include "testmp3.h"

#include <gtest/gtest.h>

#include <random>

namespace varko {
namespace {

using namespace varko::testing;

// The tag size goes into four 7-bit groups, most significant first, so 300 is stored as 0, 0, 2,
// 44 (2 * 128 + 44). The scanner can only pass the tag by reading this size.
QByteArray id3v2(int size) {
    QByteArray tag("ID3\x04\x00\x00", 6);
    for (int shift : {21, 14, 7, 0})
        tag += char((size >> shift) & 0x7f);
    // A frame sync inside the tag must not be taken for sound.
    QByteArray body(size, 'x');
    // A real frame header is planted at body offset 10, so a scanner that searched for a sync
    // inside the tag would report a frame with track 9. This needs size of at least 14.
    body.replace(10, 4, Frame(9, 9).left(4));
    return tag + body;
}

// One scanner input and the NumberOf values expected from the frames found in it.
struct ScanCase {
    const char* name;
    QByteArray bytes;
    std::vector<int> numbers; // frame numbers found, in order
};

TEST(Mp3Frames, FindsOnlyWholeSoundFrames) {
    // The header bytes look like a frame's, but only four junk bytes follow instead of a whole
    // frame, so the scanner must not report it.
    const QByteArray falseSync = QByteArray("\xFF\xFB\x90\x00junk", 8);
    // Frames(1, 2, 1) numbers its frames 1 and 2. The expected {1, 2} therefore shows that the
    // information frame, which also carries number 0, was dropped.
    const ScanCase cases[] = {
        {"plain frames", Frames(1, 3), {0, 1, 2}},
        {"tag in front", id3v2(300) + Frames(1, 2), {0, 1}},
        {"information frame skipped", InfoFrame() + Frames(1, 2, 1), {1, 2}},
        {"junk and a false sync between frames",
         Frame(1, 0) + falseSync + "zz" + Frame(1, 1),
         {0, 1}},
        {"cut-off last frame", Frames(1, 2) + Frame(1, 2).left(200), {0, 1}},
        {"trailing id3v1 tag", Frames(1, 2) + "TAG" + QByteArray(125, 'a'), {0, 1}},
        {"nothing but junk", QByteArray(2000, '\xFF'), {}},
        {"empty", QByteArray(), {}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> numbers;
        for (const Mp3Frame& f : Mp3Frames(c.bytes)) {
            // This is an ASSERT, so a wrong length stops the case before mid() hands NumberOf a
            // misaligned slice.
            ASSERT_EQ(f.length, kFrameBytes);
            EXPECT_EQ(f.durationUs, kFrameUs);
            numbers.push_back(NumberOf(c.bytes.mid(f.offset, f.length)));
        }
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST(Mp3Frames, ReadsTheHeaderOfEachVersion) {
    struct HeaderCase {
        const char* header;
        qsizetype length;
        qint64 durationUs;
    };
    // A length of -1 marks a header that Mp3FrameAt must refuse. The other rows give the exact
    // frame length and duration the header declares.
    const HeaderCase cases[] = {
        {"\xFF\xFB\x92\x00", 418, 26122}, // MPEG-1, 128 kbit/s, 44.1 kHz, padded
        {"\xFF\xFB\xE4\x00", 960, 24000}, // MPEG-1, 320 kbit/s, 48 kHz
        {"\xFF\xF3\x80\x00", 208, 26122}, // MPEG-2, 64 kbit/s, 22.05 kHz
        {"\xFF\xE3\x48\x00", 288, 72000}, // MPEG-2.5, 32 kbit/s, 8 kHz
        {"\xFF\xFB\xF0\x00", -1, 0},      // bad bit rate
        {"\xFF\xFB\x0C\x00", -1, 0},      // free format, reserved rate
        {"\xFF\xFD\x90\x00", -1, 0},      // layer II is not MP3
        {"\xFF\xEB\x90\x00", -1, 0},      // reserved version
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.header);
        // The 1000 zero bytes after the header cover the longest frame in the table (960), so only
        // the header decides the outcome, not the buffer size.
        const QByteArray bytes = QByteArray(c.header, 4) + QByteArray(1000, '\0');
        const auto frame = Mp3FrameAt(bytes, 0);
        if (c.length < 0) {
            EXPECT_FALSE(frame);
            continue;
        }
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->length, c.length);
        EXPECT_EQ(frame->durationUs, c.durationUs);
    }
}

TEST(Mp3Frames, SurvivesArbitraryBytes) {
    // The fixed seed makes any failure repeat. About a quarter of the bytes are 0xFF, which makes
    // false syncs common.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes(int(random() % 3000), '\0');
        for (char& b : bytes)
            b = char(random() % 4 == 0 ? 0xFF : random());
        // Every third round gets an ID3 header whose size groups are all 0x7f. This is the largest
        // size the tag can declare, far past the end of any buffer here.
        if (round % 3 == 0)
            bytes.prepend("ID3\x03\x00\x00\x7f\x7f\x7f\x7f");
        for (const Mp3Frame& f : Mp3Frames(bytes)) {
            // Only bounds are checked: each frame found must sit wholly inside the bytes.
            ASSERT_GE(f.offset, 0);
            ASSERT_LE(f.offset + f.length, bytes.size());
        }
    }
}

} // namespace
} // namespace varko
