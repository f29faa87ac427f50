#pragma once
// Small MP3 images for the tests: frames of silence numbered in their payload, so a test can
// tell which frame of which track a stream handed out.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace varko::testing {

// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, stereo, no CRC: 417 bytes, 1152 samples.
constexpr int kFrameBytes = 417;
constexpr qint64 kFrameUs = 1152LL * 1000000 / 44100;

inline QByteArray Frame(int track, int number) {
    QByteArray frame(kFrameBytes, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    // Past the side information, where nothing reads it.
    frame[100] = char(track);
    frame[101] = char(number & 0xff);
    frame[102] = char(number >> 8);
    return frame;
}

inline QByteArray Frames(int track, int count, int first = 0) {
    QByteArray out;
    for (int k = 0; k < count; ++k)
        out += Frame(track, first + k);
    return out;
}

// The encoder's information frame that opens most files.
inline QByteArray InfoFrame() {
    QByteArray frame = Frame(0, 0);
    frame.replace(36, 4, "Info");
    return frame;
}

inline int TrackOf(const QByteArray& frame) {
    return static_cast<unsigned char>(frame[100]);
}
inline int NumberOf(const QByteArray& frame) {
    return static_cast<unsigned char>(frame[101]) | static_cast<unsigned char>(frame[102]) << 8;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace varko::testing
