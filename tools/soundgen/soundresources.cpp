// Links the synthesised sounds into whatever uses varko_sounds, embedded with the assembler
// like the pictures.

#include <QResource>

asm(".section .rodata\n"
    ".balign 16\n"
    ".globl varko_sounds_rcc\n"
    ".hidden varko_sounds_rcc\n"
    ".type varko_sounds_rcc, @object\n"
    "varko_sounds_rcc:\n"
    ".incbin \"" VARKO_SOUND_RCC "\"\n"
    ".size varko_sounds_rcc, . - varko_sounds_rcc\n"
    ".previous\n");

extern "C" const unsigned char varko_sounds_rcc[];

namespace varko {
namespace {

// Registered while the program starts, so that ":/snd/<name>" resolves before main() runs.
const bool registered = QResource::registerResource(varko_sounds_rcc);

} // namespace

bool soundResourcesRegistered() {
    return registered;
}

} // namespace varko
