// The WAV parser over any image: the samples it points at lie within the image.

#include "fuzzcheck.h"
#include "wavinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
    const varko::WavInfo wav = varko::ParseWav(image);
    if (wav.valid()) {
        VARKO_FUZZ_CHECK(wav.dataOffset >= 0 && wav.dataBytes >= 0);
        VARKO_FUZZ_CHECK(wav.dataOffset + wav.dataBytes <= image.size());
        VARKO_FUZZ_CHECK(wav.lengthMs() >= 0);
    }
    return 0;
}
