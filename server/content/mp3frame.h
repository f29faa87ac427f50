#pragma once
// Finding MPEG audio layer III frames in bytes that may hold tags, junk or a cut-off end, so that
// a stream can be sent whole frames at a time and a player can join it at any frame.

#include <QByteArray>

#include <optional>
#include <vector>

namespace varko {

struct Mp3Frame {
    qsizetype offset = 0; // of the frame header in the bytes scanned
    qsizetype length = 0; // header included
    qint64 durationUs = 0;
};

// The frame whose header starts at the given offset, when the four bytes there are a valid
// layer III header and the whole frame lies within the bytes.
std::optional<Mp3Frame> Mp3FrameAt(const QByteArray& bytes, qsizetype offset);

// Every audio frame of a file image in order. A leading ID3v2 tag is skipped, so are bytes
// between frames that are not a frame (a trailing ID3v1 tag, junk), a header whose following
// frame does not start where it says (a false sync inside junk), the encoder's information
// frame ("Xing", "Info", "VBRI"), which carries no sound, and a frame cut off by the end.
std::vector<Mp3Frame> Mp3Frames(const QByteArray& bytes);

} // namespace varko
