// Links the drawn pictures into whatever uses varko_resources. The assembler embeds the
// compiled resource file byte for byte, which costs next to nothing to build, where the
// equivalent generated C++ array of several megabytes takes the compiler many seconds and close
// to a gigabyte of memory.

#include <QResource>

asm(".section .rodata\n"
    ".balign 16\n"
    ".globl varko_art_rcc\n"
    ".hidden varko_art_rcc\n"
    ".type varko_art_rcc, @object\n"
    "varko_art_rcc:\n"
    ".incbin \"" VARKO_ART_RCC "\"\n"
    ".size varko_art_rcc, . - varko_art_rcc\n"
    ".previous\n");

extern "C" const unsigned char varko_art_rcc[];

namespace varko {
namespace {

// Registered while the program starts, so that ":/res/<name>" resolves before main() runs.
[[maybe_unused]] const bool registered = QResource::registerResource(varko_art_rcc);

} // namespace
} // namespace varko
