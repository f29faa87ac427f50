/*
 * Walks a Qt binary resource file as the resource system would, checking every offset and size
 * against the byte count before anything is read there. Reader tests ranges and reads big- or
 * little-endian integers of up to eight bytes. IsWholeResourceLibrary validates the header, then
 * visits the node tree depth-first from node 0. For each node, nameFits checks its name, and
 * entryFits checks a file node's data, including the unpacked size claimed by a zlib or zstd
 * entry.
 */
#include "resourcecheck.h"

#include <vector>

namespace varko {

namespace {

// No picture or voice unpacks to more; a larger claim is damage (and a huge allocation).
constexpr quint64 kLargestEntry = quint64(64) << 20;

constexpr quint16 kZlibCompressed = 0x01;
constexpr quint16 kDirectory = 0x02;
constexpr quint16 kZstdCompressed = 0x04;

class Reader {
  public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}

    qint64 size() const { return m_bytes.size(); }
    // Written as length <= size() - offset so that adding a large length to an offset cannot
    // overflow; an empty range at the very end, has(size(), 0), is true.
    bool has(qint64 offset, qint64 length) const {
        return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
    }
    // Big-endian: bytes 01 02 with width 2 give 0x0102. byte() does no range check of its own, so
    // callers test the range with has() first.
    quint64 big(qint64 offset, int width) const {
        quint64 value = 0;
        for (int i = 0; i < width; ++i)
            value = value << 8 | byte(offset + i);
        return value;
    }
    quint64 little(qint64 offset, int width) const {
        quint64 value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | byte(offset + i);
        return value;
    }

  private:
    quint8 byte(qint64 offset) const { return static_cast<quint8>(m_bytes[offset]); }
    const QByteArray& m_bytes;
};

// A zstd frame header that states its content size, and that size within reason.
bool zstdEntryFits(const Reader& r, qint64 at, qint64 length) {
    if (length < 6 || r.little(at, 4) != 0xFD2FB528u)
        return false;
    const quint64 descriptor = r.little(at + 4, 1);
    const int sizeFlag = int(descriptor >> 6);
    const bool singleSegment = descriptor & 0x20;
    if (descriptor & 0x08) // reserved bit
        return false;
    static constexpr int kDictionaryBytes[] = {0, 1, 2, 4};
    // The content size follows the magic number, the descriptor byte, a window byte unless the
    // frame is single-segment, and a dictionary id of 0, 1, 2 or 4 bytes chosen by the
    // descriptor's low two bits.
    const qint64 sizeAt = at + 5 + (singleSegment ? 0 : 1) + kDictionaryBytes[descriptor & 3];
    // Flag 0 gives a one-byte size only for a single-segment frame; otherwise no size is stated
    // and the frame is rejected. Flags 1 to 3 give 2, 4 or 8 bytes.
    const int sizeBytes = sizeFlag == 0 ? (singleSegment ? 1 : 0) : 1 << sizeFlag;
    if (sizeBytes == 0 || sizeAt + sizeBytes > at + length)
        return false;
    // A two-byte size is stored less 256: bytes 00 01 read as 256 and mean 512.
    const quint64 content = r.little(sizeAt, sizeBytes) + (sizeBytes == 2 ? 256 : 0);
    return content <= kLargestEntry;
}

bool entryFits(const Reader& r, qint64 dataStart, quint64 dataOffset, quint16 flags) {
    const qint64 at = dataStart + qint64(dataOffset);
    if (!r.has(at, 4))
        return false;
    // Each entry begins with a four-byte big-endian length, and the data after it must fit
    // entirely within the bytes.
    const qint64 length = qint64(r.big(at, 4));
    if (!r.has(at + 4, length))
        return false;
    if (flags & kZlibCompressed)
        return length >= 4 && r.big(at + 4, 4) <= kLargestEntry;
    if (flags & kZstdCompressed)
        return zstdEntryFits(r, at + 4, length);
    // Uncompressed entries need no check beyond lying within the bytes.
    return true;
}

// Length, hash, then that many UTF-16 characters. Below the root a name is one step of a path:
// not empty, no "/", not "." or ".." (a folder so named would lead a walk round in circles).
bool nameFits(const Reader& r, qint64 namesStart, quint64 nameOffset, bool root) {
    const qint64 at = namesStart + qint64(nameOffset);
    if (!r.has(at, 6))
        return false;
    // The two-byte length counts UTF-16 units; the four bytes after it are the hash, which is not
    // checked.
    const qint64 length = qint64(r.big(at, 2));
    if (!r.has(at + 6, 2 * length))
        return false;
    if (root)
        return true;
    bool dotsOnly = true;
    for (qint64 i = 0; i < length; ++i) {
        const quint64 c = r.big(at + 6 + 2 * i, 2);
        if (c == '/')
            return false;
        dotsOnly = dotsOnly && c == '.';
    }
    // Rejects empty names, "." and ".."; "..." passes as an ordinary name.
    return length > 0 && !(dotsOnly && length <= 2);
}

} // namespace

bool IsWholeResourceLibrary(const QByteArray& bytes) {
    const Reader r(bytes);
    // Twenty bytes is the smallest header (versions 1 and 2); version 3 adds four bytes of format
    // flags, checked below.
    if (r.size() > kLibraryReadLimit || !bytes.startsWith("qres") || !r.has(0, 20))
        return false;
    const quint64 version = r.big(4, 4);
    if (version < 1 || version > 3)
        return false;
    const qint64 headerSize = version >= 3 ? 24 : 20;
    if (!r.has(0, headerSize))
        return false;
    const qint64 tree = qint64(r.big(8, 4));
    const qint64 data = qint64(r.big(12, 4));
    const qint64 names = qint64(r.big(16, 4));
    for (qint64 start : {tree, data, names})
        if (start < headerSize || start >= r.size())
            return false;
    // Version 3's flags may name only the two compression kinds this check understands.
    if (version >= 3 && (r.big(20, 4) & ~quint64(kZlibCompressed | kZstdCompressed)))
        return false;

    const qint64 nodeSize = version >= 2 ? 22 : 14;
    // The tree is taken to run to the end of the file, an upper bound on node indices: with 220
    // bytes from the tree's start and 22-byte nodes, nodes 0 to 9 may exist.
    const qint64 nodeCount = (r.size() - tree) / nodeSize;
    if (nodeCount < 1)
        return false;
    // Every node is reached once, from a directory that lies before it, so walks always end.
    std::vector<bool> reached(std::size_t(nodeCount), false);
    std::vector<qint64> pending{0};
    reached[0] = true;
    bool root = true;
    while (!pending.empty()) {
        const qint64 node = pending.back();
        pending.pop_back();
        const qint64 at = tree + node * nodeSize;
        if (!nameFits(r, names, r.big(at, 4), root))
            return false;
        const quint16 flags = quint16(r.big(at + 4, 2));
        // Only the first node taken is the root; it must be a directory, and its name may be
        // empty.
        if (root && !(flags & kDirectory))
            return false;
        root = false;
        if (!(flags & kDirectory)) {
            if (!entryFits(r, data, r.big(at + 10, 4), flags))
                return false;
            continue;
        }
        const qint64 count = qint64(r.big(at + 6, 4));
        // The four bytes at offset 10 hold a file node's data offset, but for a directory they
        // hold the index of its first child.
        const qint64 first = qint64(r.big(at + 10, 4));
        if (count == 0)
            continue;
        // Children must come after their parent and within the node count. Together with the
        // reached marks, this rules out cycles and shared nodes. Comparing count with nodeCount -
        // first avoids overflowing first + count.
        if (first <= node || first >= nodeCount || count > nodeCount - first)
            return false;
        for (qint64 child = first; child < first + count; ++child) {
            // A node listed by two directories fails.
            if (reached[std::size_t(child)])
                return false;
            reached[std::size_t(child)] = true;
            pending.push_back(child);
        }
    }
    return true;
}

} // namespace varko
