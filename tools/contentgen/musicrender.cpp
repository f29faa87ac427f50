/*
 * Turns a tune's MIDI bytes into an MP3 at the target path. The notes are rendered to WAV with the
 * default sound font, and lame encodes the WAV inside a temporary folder. The result is kept in
 * the cache folder under a SHA-1 digest of the MIDI, the lame options and tags, the sample rate
 * and the sound font's file name, then copied to the target. A later call with the same inputs
 * skips rendering and only copies. The sound font's contents are not part of the digest, only its
 * name.
 */
#include "musicrender.h"

#include "midirender.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

namespace varko::contentgen {

namespace {

constexpr int kSampleRate = 44100;
// Constant bit rate keeps the radio's pacing even and every frame the same size.
const QStringList kLameOptions{QStringLiteral("--quiet"), QStringLiteral("--cbr"),
                               QStringLiteral("-b"), QStringLiteral("128")};

// Tag text shows words with spaces instead of underscores, e.g. "Morning_Waltz" becomes "Morning
// Waltz".
QString spaced(const std::string& words) {
    return QString::fromStdString(words).replace(u'_', u' ');
}

// QSaveFile replaces the file only on commit, so a failed write never leaves a partial file under
// its name.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

bool RenderTuneToMp3(const Tune& tune, const QString& lame, const QString& cacheDir,
                     const QString& target, QString* error) {
    const QByteArray midi(reinterpret_cast<const char*>(tune.midi.data()),
                          qsizetype(tune.midi.size()));
    const QStringList tags{QStringLiteral("--tt"), spaced(tune.title),
                           QStringLiteral("--ta"), spaced(tune.performer),
                           QStringLiteral("--tl"), QStringLiteral("Varko Club Music")};
    const QString soundFont = DefaultSoundFont();
    if (soundFont.isEmpty()) {
        *error = QStringLiteral("no General MIDI sound font is installed");
        return false;
    }
    // Changing any input here, including a tag, gives a new cache name, so a stale rendering is
    // not reused.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(midi);
    digest.addData((kLameOptions + tags).join(u'\n').toUtf8());
    digest.addData(QByteArray::number(kSampleRate) + QFileInfo(soundFont).fileName().toUtf8());
    const QString cached =
        cacheDir + u'/' + QString::fromLatin1(digest.result().toHex()) + QStringLiteral(".mp3");

    // A file already at the digest name counts as a hit, with no check of its contents.
    if (!QFile::exists(cached)) {
        // The WAV and the fresh MP3 live here and are deleted with the folder when it goes out of
        // scope.
        QTemporaryDir work;
        const QString wavFile = work.filePath(QStringLiteral("tune.wav"));
        const QString mp3File = work.filePath(QStringLiteral("tune.mp3"));
        const QByteArray wav = RenderMidiToWav(midi, soundFont, kSampleRate);
        if (wav.isEmpty() || !writeFile(wavFile, wav)) {
            *error = QStringLiteral("cannot render %1").arg(QString::fromStdString(tune.title));
            return false;
        }
        QProcess encoder;
        encoder.start(lame, kLameOptions + tags + QStringList{wavFile, mp3File});
        // A run longer than two minutes, a crash or a nonzero exit fails, with lame's error output
        // in the message.
        if (!encoder.waitForFinished(120'000) || encoder.exitStatus() != QProcess::NormalExit ||
            encoder.exitCode() != 0) {
            *error = QStringLiteral("lame could not encode %1: %2")
                         .arg(QString::fromStdString(tune.title),
                              QString::fromLocal8Bit(encoder.readAllStandardError()));
            return false;
        }
        QFile encoded(mp3File);
        if (!QDir().mkpath(cacheDir) || !encoded.open(QIODevice::ReadOnly) ||
            !writeFile(cached, encoded.readAll())) {
            *error = QStringLiteral("cannot keep %1 in %2").arg(mp3File, cacheDir);
            return false;
        }
    }
    // QFile::copy does not overwrite an existing file, so the old target is removed first.
    QFile::remove(target);
    if (!QFile::copy(cached, target)) {
        *error = QStringLiteral("cannot copy %1 to %2").arg(cached, target);
        return false;
    }
    return true;
}

} // namespace varko::contentgen
