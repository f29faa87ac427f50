#pragma once
// The program's short sounds, played by name. A sound that is waited for paces the game by its
// length even when nothing can be heard.

#include <QString>

#include <string_view>

namespace varko {

class SoundEffects {
public:
    // Starts the named sound (no-op until the sound resources exist) and returns its length in
    // milliseconds, which a waiting caller uses to pace what follows.
    int PlaySoundEffect(std::string_view name, bool wait, bool enabled);
};

} // namespace varko
