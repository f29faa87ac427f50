/*
 * Plays the program's short WAV sounds from the ":/snd" resources, by name and without regard to
 * case. A process-wide index, built on first use, maps lowered names to resource paths and
 * measured lengths. Each SoundEffects object keeps one QSoundEffect per path, created on first
 * play and reused afterwards. PlaySoundEffect stops the last unwaited sound, restarts the chosen
 * one and returns its length only when the caller waits. That pacing holds even with no audio
 * output or no matching resource.
 */
#include "soundeffects.h"

#include "audiologging.h"
#include "pacing.h"
#include "wavinfo.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace varko {

bool soundResourcesRegistered(); // tools/soundgen: links the sounds into every player

namespace {

const QString kSoundFolder = QStringLiteral(":/snd");

QString lowered(std::string_view name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size())).toLower();
}

// Lower-case name -> resource path, and the WAV lengths, read once: they never change.
struct SoundIndex {
    QHash<QString, QString> paths;
    QHash<QString, int> lengths;
};

const SoundIndex& soundIndex() {
    // The index is built once per process. Files that do not parse as PCM WAV go into neither map,
    // so they have no path and take the nominal length.
    static const SoundIndex index = [] {
        SoundIndex built;
        // This only warns; the index is still built from whatever the folder holds.
        if (!soundResourcesRegistered())
            qCWarning(lcAudio) << "the program's sounds are not linked in";
        const QDir folder(kSoundFolder);
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const WavInfo wav = ParseWav(file.readAll());
            if (!wav.valid())
                continue; // the tune lives here too
            // Names that differ only in case share one key, and the one listed later wins.
            built.paths.insert(name.toLower(), file.fileName());
            built.lengths.insert(name.toLower(), wav.lengthMs());
        }
        return built;
    }();
    return index;
}

} // namespace

SoundEffects::SoundEffects() = default;

// The cut-off pointer is cleared before the effects it points into are released.
SoundEffects::~SoundEffects() {
    m_cuttable = nullptr;
    m_effects.clear();
}

QString SoundEffects::resourcePath(std::string_view name) {
    return soundIndex().paths.value(lowered(name));
}

int SoundEffects::lengthMs(std::string_view name) {
    // A name missing from the index falls back to pacing::soundLength, so a waited sound still
    // paces the game.
    return soundIndex().lengths.value(lowered(name), pacing::soundLength(name));
}

bool SoundEffects::audible() {
    // The output check runs once per object and is cached; a device added or removed later is not
    // seen.
    if (!m_audible) {
        m_audible = !QMediaDevices::audioOutputs().isEmpty();
        if (!*m_audible)
            qCInfo(lcAudio) << "no audio output: sound effects are silent";
    }
    return *m_audible;
}

QSoundEffect* SoundEffects::effect(const QString& path) {
    auto it = m_effects.find(path);
    if (it == m_effects.end()) {
        auto created = std::make_shared<QSoundEffect>();
        // A resource path such as ":/snd/x.wav" becomes the URL "qrc:/snd/x.wav".
        created->setSource(QUrl(QStringLiteral("qrc") + path));
        it = m_effects.insert(path, std::move(created));
    }
    return it->get();
}

bool SoundEffects::isSounding(std::string_view name) const {
    // A sound never played by this object has no effect entry, so it reports false.
    const auto it = m_effects.find(resourcePath(name));
    return it != m_effects.end() && (*it)->isPlaying();
}

int SoundEffects::PlaySoundEffect(std::string_view name, bool wait, bool enabled) {
    if (!enabled)
        return 0;
    // onPlay hears every enabled call, before the path and output checks decide whether anything
    // sounds.
    if (onPlay)
        onPlay(name);
    const int length = lengthMs(name);
    const QString path = resourcePath(name);
    if (path.isEmpty())
        qCDebug(lcAudio) << "no sound" << QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (!path.isEmpty() && audible()) {
        // Only the last unwaited sound is tracked, so waited sounds keep playing under the new
        // one.
        if (m_cuttable && m_cuttable->isPlaying())
            m_cuttable->stop();
        QSoundEffect* sound = effect(path);
        // Replaying a sound already playing restarts it from the beginning.
        if (sound->isPlaying())
            sound->stop();
        sound->play();
        // A waited sound clears the pointer, so the next sound cannot cut it off.
        m_cuttable = wait ? nullptr : sound;
    }
    // The length is returned even when the sound is silent or missing.
    return wait ? length : 0;
}

} // namespace varko
