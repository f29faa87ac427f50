#pragma once
// The sounds the table's port plays, owned by the program above the table: the effects, and the
// card names spoken on a right click.

#include "card.h"

#include <string>

namespace varko {

class TableSounds {
  public:
    virtual ~TableSounds() = default;
    // Plays an effect; when it is waited for, its length in milliseconds (0 or less: silent).
    virtual int playSound(const std::string& name, bool wait) = 0;
    virtual void speakCard(CardCode card) = 0;
};

} // namespace varko
