// A history volume over any bytes: the window's rows never outnumber the games counted, and a
// game appended always gives a valid volume.

#include "fuzzcheck.h"
#include "history.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const varko::VolumeCheck check = varko::CheckVolumeBytes(bytes);
    VARKO_FUZZ_CHECK(int(varko::ReadVolumeRows(bytes).size()) <= check.games);
    const QByteArray appended = varko::AppendToVolume(
        bytes, varko::HistoryGameLine({}, {QStringLiteral(" 9:05"), QStringLiteral("13.12.2026")}));
    const varko::VolumeCheck after = varko::CheckVolumeBytes(appended);
    VARKO_FUZZ_CHECK(after.valid);
    VARKO_FUZZ_CHECK(after.games == (check.valid ? check.games + 1 : 1));
    return 0;
}
