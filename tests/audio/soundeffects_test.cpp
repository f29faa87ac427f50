// The program's sounds by name, and what PlaySoundEffect hands back to pace the game, with no
// audio output at all.

#include "soundeffects.h"
#include "wavinfo.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace varko;

namespace {

// The sixteen effect names the tests loop over.
const char* const kNames[] = {"WTasoKo", "WHodsDo", "WPlMore", "WKoloNo", "WKoGutX", "WKoBadX",
                              "WKoGood", "WKoBads", "WFiBest", "WFiGood", "WFiBads", "WOpenFo",
                              "WWrongs", "WToMenK", "STimerA", "STimerB"};

// Returns an empty array on failure, so a missing resource fails the later validity check.
QByteArray readResource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The cast to unsigned char keeps std::tolower and std::toupper defined for bytes above 127.
std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper(std::string s) {
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

TEST(SoundNames, EveryNameResolvesWhateverItsCaseToAShortPcmSound) {
    // Lookup ignores case. lengthMs, given the lower-case name here, matches the length from the
    // WAV header. Each sound is 16-bit mono and lasts from 40 ms to 2 s.
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const QString path = SoundEffects::resourcePath(name);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(SoundEffects::resourcePath(lower(name)), path);
        EXPECT_EQ(SoundEffects::resourcePath(upper(name)), path);
        const WavInfo wav = ParseWav(readResource(path));
        ASSERT_TRUE(wav.valid());
        EXPECT_EQ(wav.bitsPerSample, 16);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(SoundEffects::lengthMs(lower(name)), wav.lengthMs());
        EXPECT_GE(wav.lengthMs(), 40);
        EXPECT_LE(wav.lengthMs(), 2000);
    }
    EXPECT_TRUE(SoundEffects::resourcePath("WNoSuch").isEmpty());
    EXPECT_TRUE(SoundEffects::resourcePath("MidiSong").isEmpty()) << "the tune is not an effect";
}

// Levels a listener relies on: loud enough, never clipped, no click where a sound starts or
// stops, and noise or tones that die away rather than a steady test tone.
TEST(SoundNames, SoundsAreCleanAndDieAway) {
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const QByteArray image = readResource(SoundEffects::resourcePath(name));
        const WavInfo wav = ParseWav(image);
        ASSERT_TRUE(wav.valid());
        // Samples are read in place from the data chunk. The 16-bit mono format checked in the
        // test above makes each sample two bytes, and qFromLittleEndian turns WAV's little-endian
        // order into native values.
        const auto* samples = reinterpret_cast<const qint16*>(image.constData() + wav.dataOffset);
        const qsizetype count = wav.dataBytes / 2;
        int peak = 0;
        double all = 0, lastTenth = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const int v = qFromLittleEndian(samples[i]);
            peak = std::max(peak, std::abs(v));
            all += double(v) * v;
            // With 1000 samples, the last tenth is samples 900 to 999.
            if (i >= count * 9 / 10)
                lastTenth += double(v) * v;
        }
        // The peak must lie between 30% and 90% of full scale, about 9830 to 29490.
        EXPECT_GT(peak, 32767 * 0.3);
        EXPECT_LT(peak, 32767 * 0.9);
        // The first sample must be near zero and the last even nearer, so neither end clicks.
        EXPECT_LT(std::abs(qFromLittleEndian(samples[0])), 2000);
        EXPECT_LT(std::abs(qFromLittleEndian(samples[count - 1])), 200);
        // The mean power of the last tenth must stay below 0.3 of the whole sound's mean power, so
        // the sound fades out.
        EXPECT_LT(lastTenth / (count / 10), 0.3 * all / count);
    }
}

TEST(PlaySoundEffect, ReturnsTheLengthOnlyForAWaitedSoundThatIsSwitchedOn) {
    struct Case {
        const char* name;
        bool wait;
        bool enabled;
        int expected; // -1: the sound's own length
    };
    // Only a waited sound that is switched on returns its length, in any letter case. Unwaited,
    // switched-off or unknown sounds return 0.
    const Case cases[] = {
        {"WTasoKo", true, true, -1}, {"wtasoko", true, true, -1},  {"WHodsDo", true, false, 0},
        {"WOpenFo", false, true, 0}, {"STimerA", false, false, 0}, {"STimerB", false, false, 0},
        {"WKoGutX", true, true, -1}, {"WNoSuch", false, true, 0},
    };
    SoundEffects sounds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int expected = c.expected < 0 ? SoundEffects::lengthMs(c.name) : c.expected;
        EXPECT_EQ(sounds.PlaySoundEffect(c.name, c.wait, c.enabled), expected);
        // Without audio output, no effect is left sounding and the player never becomes audible.
        EXPECT_FALSE(sounds.isSounding(c.name));
    }
    EXPECT_FALSE(sounds.audible());
    // A missing sound that is waited for still takes the time the game expects of it.
    EXPECT_GT(sounds.PlaySoundEffect("WNoSuch", true, true), 0);
}

TEST(WavInfo, RejectsWhatIsNotPcmAndClampsAShortDataChunk) {
    QByteArray image = readResource(SoundEffects::resourcePath("WHodsDo"));
    const WavInfo whole = ParseWav(image);
    ASSERT_TRUE(whole.valid());
    // The PCM format fields begin at byte 20 and run at least 16 bytes, so 30 bytes end before
    // they are complete.
    EXPECT_FALSE(ParseWav(image.left(30)).valid());
    // The RIFF and WAVE tags are present, but no chunk follows them.
    EXPECT_FALSE(ParseWav(QByteArray("RIFF....WAVEjunk")).valid());
    // A cut file keeps its header's data size, and parsing clamps dataBytes to the bytes present,
    // here 1000 fewer.
    const WavInfo cut = ParseWav(image.left(image.size() - 1000));
    EXPECT_EQ(cut.dataBytes, whole.dataBytes - 1000);
    QByteArray floatFormat = image;
    // With the format chunk right after the 12-byte RIFF header, byte 20 is the low byte of the
    // audio format field, where 1 means PCM.
    floatFormat[20] = 3; // IEEE float
    EXPECT_FALSE(ParseWav(floatFormat).valid());
}
