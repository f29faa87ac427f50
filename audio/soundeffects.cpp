#include "soundeffects.h"

#include "pacing.h"

namespace varko {

int SoundEffects::PlaySoundEffect(std::string_view name, bool wait, bool enabled) {
    if (!enabled || !wait)
        return 0;
    return pacing::soundLength(name);
}

} // namespace varko
