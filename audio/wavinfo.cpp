/*
 * Reads the sample format and data location of a PCM WAV image and works out its playing time.
 * ParseWav walks the RIFF chunks from offset 12, taking the "fmt " chunk and stopping at the first
 * "data" chunk that follows it. lengthMs computes the time from the fields ParseWav set.
 */
#include "wavinfo.h"

#include <QtEndian>

namespace varko {

namespace {

// The read may be unaligned; the caller must keep at + 4 within the image.
quint32 le32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 le16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

} // namespace

int WavInfo::lengthMs() const {
    if (!valid())
        return 0;
    // Example: 22050 Hz mono 16-bit gives 44100 bytes a second, and 44101 data bytes give
    // (44101000 + 44099) / 44100 = 1001 ms.
    const qint64 bytesPerSecond = qint64(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond <= 0
               ? 0
               : int((qint64(dataBytes) * 1000 + bytesPerSecond - 1) / bytesPerSecond);
}

WavInfo ParseWav(const QByteArray& image) {
    WavInfo info;
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return {};
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= image.size()) {
        const QByteArray id = image.mid(at, 4);
        const qsizetype size = le32(image, at + 4);
        const qsizetype body = at + 8;
        // A "fmt " chunk shorter than 16 bytes or cut off by the image's end is skipped like any
        // other chunk.
        if (id == "fmt " && size >= 16 && body + 16 <= image.size()) {
            if (le16(image, body) != 1) // only plain PCM
                return {};
            info.channels = le16(image, body + 2);
            info.sampleRate = int(le32(image, body + 4));
            info.bitsPerSample = le16(image, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // A data chunk before the format makes the whole image invalid.
            if (!haveFormat)
                return {};
            info.dataOffset = body;
            info.dataBytes = qMin(size, image.size() - body);
            return info;
        }
        // Chunks are padded to an even size: a 7-byte chunk is followed 8 bytes after its body
        // starts.
        at = body + size + (size & 1);
    }
    return {};
}

} // namespace varko
