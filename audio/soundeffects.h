#pragma once
// The program's short sounds, played by name from its own resources. A sound that is waited for
// paces the game by its length even when nothing can be heard; a sound that is not waited for
// is cut off by the next one.

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QSoundEffect;

namespace varko {

class SoundEffects {
  public:
    SoundEffects();
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Starts the named sound and returns its length in milliseconds, which a waiting caller uses
    // to pace what follows; 0 when disabled or not waited for. Never blocks.
    int PlaySoundEffect(std::string_view name, bool wait, bool enabled);

    // The resource of a sound, matched without regard to case; empty when there is none.
    static QString resourcePath(std::string_view name);
    // The playing time of the named sound: its WAV length, or a nominal length for a name the
    // resources lack.
    static int lengthMs(std::string_view name);

    // False when the system offers no audio output: sounds are then silent.
    bool audible();
    // Whether the named sound is being heard now.
    bool isSounding(std::string_view name) const;

    // Told of every sound that is played while enabled, heard or not (a log, or a test's record).
    std::function<void(std::string_view name)> onPlay;

  private:
    QSoundEffect* effect(const QString& path);

    std::optional<bool> m_audible;
    QHash<QString, std::shared_ptr<QSoundEffect>> m_effects;
    // The last sound started without waiting: the next sound cuts it off.
    QSoundEffect* m_cuttable = nullptr;
};

} // namespace varko
