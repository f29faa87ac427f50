#pragma once
// The program's sound effects, each synthesised under the name the program plays it by.

#include "synth.h"

#include <string>
#include <vector>

namespace varko::soundgen {

struct Effect {
    std::string name;
    Buffer sound;
};

std::vector<Effect> makeEffects();

} // namespace varko::soundgen
