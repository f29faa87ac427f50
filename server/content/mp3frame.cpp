#include "mp3frame.h"

namespace varko {

namespace {

// kbit/s by bit-rate index; index 0 (free format) and 15 are not playable here.
constexpr int kBitRatesV1[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kBitRatesV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr int kSampleRatesV1[4] = {44100, 48000, 32000, 0};

struct Header {
    int version; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int sampleRate;
    int length;
    int samples;
    bool mono;
    bool crc;
};

std::optional<Header> parseHeader(const unsigned char* h) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = (h[1] >> 3) & 3;
    const int layer = (h[1] >> 1) & 3;
    const int rateIndex = h[2] >> 4;
    const int sampleIndex = (h[2] >> 2) & 3;
    if (version == 1 || layer != 1 || sampleIndex == 3)
        return std::nullopt;
    const int kbits = version == 3 ? kBitRatesV1[rateIndex] : kBitRatesV2[rateIndex];
    if (kbits == 0)
        return std::nullopt;
    const int sampleRate = kSampleRatesV1[sampleIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
    const int padding = (h[2] >> 1) & 1;
    const int perFrame = version == 3 ? 144 : 72; // bytes per (bit/s / sample rate)
    Header out;
    out.version = version;
    out.sampleRate = sampleRate;
    out.length = perFrame * kbits * 1000 / sampleRate + padding;
    out.samples = version == 3 ? 1152 : 576;
    out.mono = (h[3] >> 6) == 3;
    out.crc = (h[1] & 1) == 0;
    return out;
}

const unsigned char* at(const QByteArray& bytes, qsizetype offset) {
    return reinterpret_cast<const unsigned char*>(bytes.constData()) + offset;
}

bool isInformationFrame(const QByteArray& bytes, const Mp3Frame& frame, const Header& h) {
    const int sideInfo = h.version == 3 ? (h.mono ? 17 : 32) : (h.mono ? 9 : 17);
    const qsizetype tag = frame.offset + 4 + (h.crc ? 2 : 0) + sideInfo;
    auto tagAt = [&](qsizetype pos, const char* name) {
        return pos + 4 <= frame.offset + frame.length && bytes.mid(pos, 4) == name;
    };
    return tagAt(tag, "Xing") || tagAt(tag, "Info") || tagAt(frame.offset + 36, "VBRI");
}

// Size of an ID3v2 tag at the offset (header and optional footer included), or 0.
qsizetype id3v2Size(const QByteArray& bytes, qsizetype offset) {
    if (offset + 10 > bytes.size() || bytes.mid(offset, 3) != "ID3")
        return 0;
    const unsigned char* h = at(bytes, offset);
    qsizetype size = 0;
    for (int k = 6; k < 10; ++k) {
        if (h[k] & 0x80)
            return 0;
        size = (size << 7) | h[k];
    }
    const bool footer = h[5] & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

} // namespace

std::optional<Mp3Frame> Mp3FrameAt(const QByteArray& bytes, qsizetype offset) {
    if (offset < 0 || offset + 4 > bytes.size())
        return std::nullopt;
    const auto h = parseHeader(at(bytes, offset));
    if (!h || offset + h->length > bytes.size())
        return std::nullopt;
    return Mp3Frame{offset, h->length, qint64(h->samples) * 1000000 / h->sampleRate};
}

std::vector<Mp3Frame> Mp3Frames(const QByteArray& bytes) {
    std::vector<Mp3Frame> frames;
    qsizetype pos = id3v2Size(bytes, 0);
    bool first = true;
    while (pos + 4 <= bytes.size()) {
        const auto frame = Mp3FrameAt(bytes, pos);
        if (!frame) {
            ++pos;
            continue;
        }
        // A frame is believed when the next one follows it, or when it ends the bytes.
        const qsizetype next = pos + frame->length;
        const bool followed =
            next + 4 > bytes.size() || parseHeader(at(bytes, next)) || bytes.mid(next, 3) == "TAG";
        if (!followed) {
            ++pos;
            continue;
        }
        const Header h = *parseHeader(at(bytes, pos));
        if (!(first && isInformationFrame(bytes, *frame, h)))
            frames.push_back(*frame);
        first = false;
        pos = next;
    }
    return frames;
}

} // namespace varko
