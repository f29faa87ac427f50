/*
 * Tests RadioStream, which replays a list of MP3 tracks as an endless live feed, and
 * OpenRadioStream, which builds one from a station's track list by key. The fixture writes two
 * numbered tracks and gives each stream a clock lambda that reads m_nowUs, so a test moves time by
 * assigning it. A read returns the lead, whole frames up to kLeadUs ahead of the clock, plus
 * whatever the clock has made due since. splitFrames cuts what was read back into frames, so
 * TrackOf and NumberOf can check order, looping, tune-in position, dropped backlog and pacing.
 */
#include "content.h"
#include "mp3frame.h"
#include "radiostream.h"
#include "testmp3.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace varko {
namespace {

using namespace varko::testing;

// Two short tracks (10 and 5 frames) behind a clock the test moves by hand.
class RadioStreamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_tracks = {m_dir.filePath("one.mp3"), m_dir.filePath("two.mp3")};
        // Track one opens with an information frame that must never be played. Track two sits
        // behind an empty ID3 header and ends with a stray "TAG", and both must be skipped.
        ASSERT_TRUE(WriteFile(m_tracks[0], InfoFrame() + Frames(1, 10)));
        ASSERT_TRUE(
            WriteFile(m_tracks[1], QByteArray("ID3\3\0\0\0\0\0\0", 10) + Frames(2, 5) + "TAG"));
    }

    std::unique_ptr<RadioStream> open(QStringList tracks) {
        // The lambda reads m_nowUs on every call, so the next read sees a change the test makes.
        // The fixture outlives each stream it opens.
        return std::make_unique<RadioStream>(tracks, nullptr, [this] { return m_nowUs; });
    }

    // Whole frames, in order; a read that stops inside a frame must be its start.
    static std::vector<QByteArray> splitFrames(const QByteArray& bytes) {
        std::vector<QByteArray> frames;
        // Walks whole frames from offset 0 until Mp3FrameAt refuses.
        qsizetype at = 0;
        while (const auto frame = Mp3FrameAt(bytes, at)) {
            frames.push_back(bytes.mid(at, frame->length));
            at += frame->length;
        }
        // Whatever is left must be shorter than a frame and a prefix of the test frame header,
        // that is, the start of a frame that a read stopped inside.
        const QByteArray rest = bytes.mid(at);
        EXPECT_LT(rest.size(), kFrameBytes);
        EXPECT_TRUE(QByteArray("\xFF\xFB\x90").startsWith(rest.left(3))) << "not a frame";
        return frames;
    }

    QTemporaryDir m_dir;
    QStringList m_tracks;
    qint64 m_nowUs = 0;
};

TEST_F(RadioStreamTest, LoopsOverTheTracksFrameByFrameAtThePaceTheyPlay) {
    auto stream = open(m_tracks);
    // The lead is there at once, whole frames from the first sound frame on.
    QByteArray heard = stream->readAll();
    // This is ceiling division. With kFrameUs = 1152 * 1000000 / 44100 = 26122, a lead of one
    // second would need 39 frames, since 38 cover only 992636 us.
    const qint64 leadFrames = (RadioStream::kLeadUs + kFrameUs - 1) / kFrameUs;
    EXPECT_EQ(heard.size(), leadFrames * kFrameBytes);
    EXPECT_TRUE(stream->readAll().isEmpty()) << "nothing more until the clock moves";
    EXPECT_FALSE(stream->atEnd());

    m_nowUs = 1'000'000;
    heard += stream->readAll();
    const auto frames = splitFrames(heard);
    // Counts every frame that starts before the lead plus the clock.
    const qint64 due = (RadioStream::kLeadUs + m_nowUs + kFrameUs - 1) / kFrameUs;
    EXPECT_EQ(qint64(frames.size()), due);
    // Track one's ten frames (its information frame left out), track two's five, again...
    for (std::size_t k = 0; k < frames.size(); ++k) {
        // The loop is 15 frames long: ten from track one and five from track two. So k = 27 gives
        // inLoop 12, which is track two, number 2.
        const std::size_t inLoop = k % 15;
        EXPECT_EQ(TrackOf(frames[k]), inLoop < 10 ? 1 : 2) << k;
        EXPECT_EQ(NumberOf(frames[k]), inLoop < 10 ? int(inLoop) : int(inLoop - 10)) << k;
    }
}

TEST_F(RadioStreamTest, TunesInWhereTheStationIsAtThatMoment) {
    struct Case {
        qint64 stationUs;
        int track, number;
    };
    const qint64 loopUs = 15 * kFrameUs;
    // Each case is a station time, and the frame playing at that moment must come first. 10 *
    // kFrameUs - 1 is the last microsecond of frame 9. 12 * kFrameUs + 1 falls in loop frame 12,
    // track two's third frame. A thousand loops plus three frames wraps back to track one's frame
    // 3.
    const Case cases[] = {
        {0, 1, 0},
        {10 * kFrameUs - 1, 1, 9},
        {12 * kFrameUs + 1, 2, 2},
        {1000 * loopUs + 3 * kFrameUs, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stationUs);
        auto stream = open(m_tracks);
        m_nowUs = 0;
        stream->tuneIn(c.stationUs);
        const auto frames = splitFrames(stream->readAll());
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(TrackOf(frames[0]), c.track);
        EXPECT_EQ(NumberOf(frames[0]), c.number);
        // After tuneIn the lead is the same size as for a fresh stream.
        EXPECT_EQ(qint64(frames.size()), (RadioStream::kLeadUs + kFrameUs - 1) / kFrameUs);
    }
}

TEST_F(RadioStreamTest, AReaderThatFallsBehindLosesOldFramesNeverHalfAFrame) {
    auto stream = open(m_tracks);
    // 100 bytes is less than one 417-byte frame.
    QByteArray heard = stream->read(100); // stops inside the first frame
    // Jumps the clock a full minute, so far more frames fall due than the stream keeps.
    m_nowUs = 60'000'000;
    heard += stream->readAll();
    const auto frames = splitFrames(heard);
    const qint64 keptUs = qint64(frames.size()) * kFrameUs;
    // At least the backlog survives, and at most the backlog plus the lead and two frames of
    // slack.
    EXPECT_LE(keptUs, RadioStream::kBacklogUs + RadioStream::kLeadUs + 2 * kFrameUs);
    EXPECT_GE(keptUs, RadioStream::kBacklogUs);
    EXPECT_EQ(NumberOf(frames[0]), 0) << "the half-read frame is finished first";
    // After the gap the stream is live again: only what the clock allows comes next.
    m_nowUs += 500'000;
    // Once caught up, half a second of clock allows at most 500000 / 26122 + 1 = 20 frames.
    EXPECT_LE(stream->readAll().size(), (500'000 / kFrameUs + 1) * kFrameBytes);
}

TEST_F(RadioStreamTest, SkipsTracksWithoutSoundAndStaysSilentWhenNoneHasAny) {
    ASSERT_TRUE(WriteFile(m_dir.filePath("junk.mp3"), QByteArray(5000, 'j')));
    // The missing file and the file without a sync are dropped, so every frame must come from
    // track two.
    auto mixed = open({m_dir.filePath("missing.mp3"), m_dir.filePath("junk.mp3"), m_tracks[1]});
    ASSERT_TRUE(mixed->hasSound());
    const auto frames = splitFrames(mixed->readAll());
    for (const QByteArray& frame : frames)
        EXPECT_EQ(TrackOf(frame), 2);

    auto silent = open({m_dir.filePath("missing.mp3"), m_dir.filePath("junk.mp3")});
    EXPECT_FALSE(silent->hasSound());
    m_nowUs = 10'000'000;
    // With no sound in any track, reads stay empty even ten seconds on, yet atEnd stays false and
    // the stream does not end.
    EXPECT_TRUE(silent->readAll().isEmpty());
    EXPECT_FALSE(silent->atEnd());
}

TEST_F(RadioStreamTest, OpensOnlyKnownStationsWithSomethingToPlay) {
    const QString data = m_dir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(data + "/radio") && QDir().mkpath(data + "/music"));
    ASSERT_TRUE(WriteFile(data + "/music/A~B.mp3", Frames(1, 3)));
    ASSERT_TRUE(WriteFile(data + "/music/Junk~Only.mp3", "junk"));
    // A station is data/radio/KEY.txt, listing music file names one per line among comment and
    // blank lines.
    ASSERT_TRUE(WriteFile(data + "/radio/GOODKEY.txt", "# comment\n\n../one.mp3\nA~B.mp3\n"));
    ASSERT_TRUE(WriteFile(data + "/radio/SILENT1.txt", "Junk~Only.mp3\nGone~Away.mp3\n"));
    ASSERT_TRUE(WriteFile(data + "/radio/EMPTY01.txt", "# nothing\n"));
    ASSERT_TRUE(WriteFile(m_dir.filePath("OUTSIDE.txt"), "A~B.mp3\n"));

    // Only an exact key opens. Shorter and longer keys, keys with dot-dot and slashes or
    // backslashes, a key with an embedded NUL, and the empty key are refused. SILENT1 and EMPTY01
    // exist but have nothing playable.
    const std::pair<QByteArray, bool> cases[] = {
        {"GOODKEY", true},  {"UNKNOWN", false},  {"SILENT1", false},
        {"EMPTY01", false}, {"GOODKE", false},   {"GOODKEYS", false},
        {"../OUTS", false}, {"..\\OUTS", false}, {QByteArray("GOOD\0EY", 7), false},
        {"", false},
    };
    for (const auto& [key, opens] : cases) {
        SCOPED_TRACE(key.toStdString());
        std::unique_ptr<QIODevice> stream(OpenRadioStream(data, key, nullptr));
        ASSERT_EQ(stream != nullptr, opens);
        if (stream) {
            EXPECT_TRUE(stream->isOpen() && stream->isSequential() && stream->isReadable());
            // Somewhere in the station's loop, but on a frame of it.
            const QByteArray first = stream->read(kFrameBytes);
            EXPECT_TRUE(Mp3FrameAt(first, 0));
            EXPECT_EQ(TrackOf(first), 1);
        }
    }
}

// Runs on the real clock: OpenRadioStream paces by wall time and emits readyRead on its own.
TEST_F(RadioStreamTest, NeverEndsAndAnnouncesNewFramesOnItsOwn) {
    const QString data = m_dir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(data + "/radio") && QDir().mkpath(data + "/music"));
    // Four frames of 26122 us are about 0.104 s, so 1.5 s of running wraps the loop more than a
    // dozen times.
    ASSERT_TRUE(WriteFile(data + "/music/Short~Loop.mp3", Frames(1, 4))); // about 0.1 s
    ASSERT_TRUE(WriteFile(data + "/radio/LOOPING.txt", "Short~Loop.mp3\n"));
    std::unique_ptr<QIODevice> stream(OpenRadioStream(data, "LOOPING", nullptr));
    ASSERT_TRUE(stream);

    QByteArray heard = stream->readAll();
    int announcements = 0;
    QObject::connect(stream.get(), &QIODevice::readyRead, [&] {
        ++announcements;
        heard += stream->readAll();
    });
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    // The event loop must run so the stream's own timer can fire. Each readyRead drains everything
    // pending.
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 elapsedUs = clock.nsecsElapsed() / 1000;

    EXPECT_GT(announcements, 5);
    EXPECT_FALSE(stream->atEnd());
    EXPECT_TRUE(stream->isOpen());
    const auto frames = splitFrames(heard);
    const qint64 heardUs = qint64(frames.size()) * kFrameUs;
    // Paced by the clock: the lead plus the time passed, less what the last tick has not yet
    // handed out (ticks come late on a busy machine).
    EXPECT_GE(heardUs, RadioStream::kLeadUs + elapsedUs - 400'000);
    EXPECT_LE(heardUs, RadioStream::kLeadUs + elapsedUs + 200'000);
    for (std::size_t k = 0; k < frames.size(); ++k)
        ASSERT_EQ(NumberOf(frames[k]), int((NumberOf(frames[0]) + k) % 4)) << k;
}

} // namespace
} // namespace varko
