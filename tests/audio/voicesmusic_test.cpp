// Card voices from the optional library and the background melody's file, with no audio output:
// what is found, what is written, and that nothing fails when nothing can be heard.

#include "cardvoices.h"
#include "midirender.h"
#include "music.h"
#include "picturenames.h"
#include "soundeffects.h"
#include "wavinfo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace varko;

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened yields an empty array instead of an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A voice library holding a few names, built with rcc into `folder`.
void buildVoiceLibrary(const QString& folder, const QStringList& names) {
    // Every voice in the library is a copy of one sound effect's file; only the names differ.
    const QByteArray voice = readFile(SoundEffects::resourcePath("WHodsDo"));
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
    for (const QString& name : names) {
        QFile out(QDir(folder).filePath(name + ".wav"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(voice);
        // The alias drops ".wav", so each voice is found by its bare name.
        qrc += QStringLiteral("<file alias=\"%1\">%1.wav</file>").arg(name);
    }
    qrc += QStringLiteral("</qresource></RCC>");
    QFile list(QDir(folder).filePath("voices.qrc"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(qrc.toUtf8());
    list.close();
    QProcess rcc;
    rcc.setWorkingDirectory(folder);
    // --binary makes rcc write a standalone resource file named kVoiceLibrary in the folder, not
    // C++ source.
    rcc.start(QStringLiteral(VARKO_RCC), {"--binary", "-o", kVoiceLibrary, "voices.qrc"});
    // A failed ASSERT in a void helper only returns from the helper; the test is marked failed,
    // but the caller goes on.
    ASSERT_TRUE(rcc.waitForFinished(30000));
    ASSERT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().toStdString();
}

CardCode tenOfHearts() {
    return FaceAtPosition(17);
}
CardCode aceOfSpades() {
    return FaceAtPosition(36);
}

} // namespace

TEST(CardVoices, NamesAVoiceByPictureAndLanguage) {
    struct Case {
        CardCode card;
        int language;
        const char* expected;
    };
    // Language 10 gives the same name as language 0, while 8 and 9 have names of their own; the
    // empty card gives an empty name.
    const Case cases[] = {
        {tenOfHearts(), 2, "Ch10VoiceDeu"},  {aceOfSpades(), 0, "Pi5AVoiceEng"},
        {aceOfSpades(), 8, "Pi5AVoiceJap"},  {aceOfSpades(), 9, "Pi5AVoiceKor"},
        {aceOfSpades(), 10, "Pi5AVoiceEng"}, {EmptyCard, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardVoices::voiceName(c.card, c.language), QString::fromLatin1(c.expected));
}

TEST(CardVoices, SpeaksFromTheLibraryAboveTheProgramAndIsSilentWithoutIt) {
    QTemporaryDir root;
    const QString program = root.filePath("app");
    ASSERT_TRUE(QDir().mkpath(program));
    CardVoices voices(program);
    EXPECT_FALSE(voices.SpeakCard(aceOfSpades(), 0)) << "no library";

    // The library is built after the CardVoices object already exists, and the same object then
    // finds it, so the lookup is not fixed at construction.
    buildVoiceLibrary(root.path(), {"Pi5AVoiceEng"}); // in the parent folder
    EXPECT_TRUE(voices.SpeakCard(aceOfSpades(), 0));
    // SpeakCard reports whether the voice was found, not whether it was heard: it returns true
    // above although speaking() stays false.
    EXPECT_FALSE(voices.SpeakCard(aceOfSpades(), 1)) << "no Russian voice in this library";
    EXPECT_FALSE(voices.SpeakCard(tenOfHearts(), 0));
    EXPECT_FALSE(voices.speaking()) << "nothing can be heard";
}

TEST(CardVoices, ADamagedLibraryIsPutAsideAndNothingIsSpoken) {
    QTemporaryDir root;
    buildVoiceLibrary(root.path(), {"Pi5AVoiceEng"});
    const QString file = root.filePath(kVoiceLibrary);
    QByteArray bytes = readFile(file);
    // The header whole, 20 bytes of the tree damaged.
    bytes.replace(qFromBigEndian<quint32>(bytes.constData() + 8), 20, QByteArray(20, '\xA5'));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    CardVoices voices(root.path());
    EXPECT_FALSE(voices.SpeakCard(aceOfSpades(), 0));
    // The damaged file is moved aside unchanged under the ".damaged" name, and nothing is left
    // under the original name.
    EXPECT_EQ(readFile(file + ".damaged"), bytes);
    EXPECT_FALSE(QFile::exists(file));
}

#ifdef VARKO_VOICE_LIBRARY
TEST(CardVoices, TheBuiltLibraryHoldsEveryCardInEveryLanguage) {
    const QFileInfo library(QStringLiteral(VARKO_VOICE_LIBRARY));
    if (!library.exists())
        GTEST_SKIP() << "voice library not built";
    CardVoices voices(library.absolutePath());
    // Positions run from 1 to kFacePositions inclusive, and languages from 0 to 9.
    for (int position = 1; position <= kFacePositions; ++position)
        for (int language = 0; language < 10; ++language) {
            SCOPED_TRACE(CardVoices::voiceName(FaceAtPosition(position), language).toStdString());
            EXPECT_TRUE(voices.SpeakCard(FaceAtPosition(position), language));
        }
}
#endif

// Every test gets its own temporary folder and Music object, and both are gone when the test ends.
class Melody : public ::testing::Test {
  protected:
    QTemporaryDir temp;
    Music music;
};

TEST_F(Melody, IsTheProgramsTuneAndWritesNoFile) {
    // The temporary folder is shared by every user of the machine: a file the program wrote there
    // could be replaced or blocked by someone else.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // The folder is created before TMPDIR is redirected to it, so a temporary file the program
    // wrote would appear inside it; the old value is restored before the check.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    ASSERT_TRUE(music.PrepareMelody());
    EXPECT_TRUE(music.tune().startsWith("MThd"));
    // The tune is exactly the bytes of the :/snd/MidiSong resource.
    EXPECT_EQ(music.tune(), readFile(":/snd/MidiSong"));
    music.PlayMelody(true);
    music.PlayMelody(false);
    qputenv("TMPDIR", oldTemp);
    // Checked after the melody has been switched on and off, so neither preparing nor playing
    // leaves a file.
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
}

TEST_F(Melody, WithoutAnOutputNothingPlaysAndNothingFails) {
    ASSERT_TRUE(music.PrepareMelody());
    music.PlayMelody(true);
    EXPECT_TRUE(music.wanted());
    music.watchdog();
    // Without an output no player is ever created, yet wanted() still holds the request until the
    // melody is switched off.
    EXPECT_FALSE(music.playing());
    EXPECT_EQ(music.player(), nullptr);
    music.PlayMelody(false);
    music.close();
    EXPECT_FALSE(music.wanted());
}

TEST_F(Melody, TheTuneRendersToAMinuteOrSoOfSound) {
    if (DefaultSoundFont().isEmpty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    ASSERT_TRUE(music.PrepareMelody());
    // Rendered at 22050 Hz into a WAV image held in memory.
    const QByteArray image = RenderMidiToWav(music.tune(), DefaultSoundFont(), 22050);
    const WavInfo wav = ParseWav(image);
    ASSERT_TRUE(wav.valid()) << "built without the synthesiser?";
    EXPECT_GT(wav.lengthMs(), 30000);
    EXPECT_LT(wav.lengthMs(), 120000);
    // The data is read as 16-bit samples starting at dataOffset, so count is dataBytes / 2.
    const auto* samples = reinterpret_cast<const qint16*>(image.constData() + wav.dataOffset);
    double sum = 0;
    int peak = 0;
    const qsizetype count = wav.dataBytes / 2;
    for (qsizetype i = 0; i < count; ++i) {
        sum += double(samples[i]) * samples[i];
        peak = std::max(peak, std::abs(int(samples[i])));
    }
    // The RMS, sqrt(sum of squares / count), must be above 300 out of 32767, and no sample may
    // reach full scale.
    EXPECT_GT(std::sqrt(sum / count), 300.0) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
}
