// With a real (null) sound device the sounds are really heard: recorded from the sink's monitor,
// an effect, a spoken card and the melody rise above silence, a switched-off effect does not, a
// sound not waited for is cut by the next, and the watchdog brings back a melody that stopped by
// itself.

#include "cardvoices.h"
#include "music.h"
#include "picturenames.h"
#include "pulsesink.h"
#include "soundeffects.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaPlayer>

#include <gtest/gtest.h>

extern PulseSink* g_sink;

using namespace varko;

namespace {

constexpr int kHeard = 1000; // of 32767: well above the null sink's silence of 0

bool waitFor(const std::function<bool()>& condition, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

} // namespace

TEST(Sounding, AnEffectIsHeardAndASwitchedOffOneIsNot) {
    SoundEffects sounds;
    ASSERT_TRUE(sounds.audible());
    EXPECT_EQ(g_sink->peakWhile(500, [&] { sounds.PlaySoundEffect("STimerB", false, false); }), 0);
    EXPECT_GT(g_sink->peakWhile(900, [&] { sounds.PlaySoundEffect("wtasoko", true, true); }),
              kHeard);
}

TEST(Sounding, ASoundNotWaitedForIsCutByTheNext) {
    SoundEffects sounds;
    sounds.PlaySoundEffect("WFiBest", false, true);
    ASSERT_TRUE(waitFor([&] { return sounds.isSounding("WFiBest"); }, 2000));
    sounds.PlaySoundEffect("WOpenFo", false, true);
    EXPECT_FALSE(sounds.isSounding("WFiBest"));
    // A waited sound is not cut: the game waits for it to end anyway.
    sounds.PlaySoundEffect("WKoGutX", true, true);
    ASSERT_TRUE(waitFor([&] { return sounds.isSounding("WKoGutX"); }, 2000));
    sounds.PlaySoundEffect("STimerA", false, true);
    EXPECT_TRUE(sounds.isSounding("WKoGutX"));
}

TEST(Sounding, TheMelodyIsHeardAndTheWatchdogRestartsItWhenItStopsByItself) {
    Music music;
    ASSERT_TRUE(music.PrepareMelody());
    music.PlayMelody(true);
    ASSERT_TRUE(waitFor([&] { return music.playing(); }, 20000)) << "never started";
    EXPECT_GT(g_sink->peakWithin(10000, kHeard), kHeard);

    music.player()->stop(); // as if the tune had run out
    music.watchdog();
    EXPECT_TRUE(waitFor([&] { return music.playing(); }, 3000));

    music.PlayMelody(false);
    music.watchdog();
    EXPECT_FALSE(music.playing());
    waitFor([] { return false; }, 300); // what the output had buffered plays out
    EXPECT_EQ(g_sink->peakWhile(600, [] {}), 0) << "still heard after it was switched off";
    music.close();
}

#ifdef VARKO_VOICE_LIBRARY
TEST(Sounding, ACardNameIsSpokenFromTheBuiltLibrary) {
    const QFileInfo library(QStringLiteral(VARKO_VOICE_LIBRARY));
    if (!library.exists())
        GTEST_SKIP() << "voice library not built";
    CardVoices voices(library.absolutePath());
    bool found = false;
    EXPECT_GT(g_sink->peakWhile(1200, [&] { found = voices.SpeakCard(FaceAtPosition(36), 2); }),
              kHeard);
    EXPECT_TRUE(found);
}
#endif
