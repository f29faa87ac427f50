// The options reader over any bytes: whatever it reads is written in the fixed layout, and that
// layout reads back to the same settings.

#include "fuzzcheck.h"
#include "optionsfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const varko::Options read = varko::ReadOptions(bytes);
    const QByteArray written = varko::WriteOptions(read);
    VARKO_FUZZ_CHECK(written.count('\n') == 35);
    VARKO_FUZZ_CHECK(varko::IsReadableOptionsText(written));
    VARKO_FUZZ_CHECK(read.deckStyle >= 0 && read.deckStyle <= 47);
    VARKO_FUZZ_CHECK(read.backStyle >= 0 && read.backStyle <= 12);
    VARKO_FUZZ_CHECK(varko::WriteOptions(varko::ReadOptions(written)) == written);
    return 0;
}
