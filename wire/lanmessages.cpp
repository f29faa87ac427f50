/*
 * Builds the outgoing handshake and chat messages and cuts incoming bytes into messages by their
 * first byte, with a fixed length for every kind except chat. LanReceiver::feed joins whatever it
 * held back from the previous call with the new bytes, emits each whole message in order and keeps
 * at most one incomplete tail in m_pending. setAwaitingPeer decides whether handshake messages are
 * recognised at all, and the side decides which handshake is expected and whether deals are read.
 */
#include "lanmessages.h"

namespace varko {

namespace {
// Cuts a name to 20 bytes and pads it with blanks, so both handshake messages have fixed lengths:
// 3 + 2 + 2 + 8 + 20 = 35 for a request and 8 + 20 = 28 for a reply.
QByteArray padded(const QByteArray& name) {
    return name.left(kNameField).leftJustified(kNameField, ' ');
}

// The name part of a handshake message: from `from` to the last character but one.
QByteArray handshakeName(const QByteArray& message, int from) {
    // For a request (35 bytes, from 15) this is 19 bytes, positions 15 to 33; for a reply (28
    // bytes, from 8) it is also 19.
    return message.mid(from, message.size() - from - 1);
}
} // namespace

QByteArray ConnectRequest(const QByteArray& name) {
    return QByteArray("qel") + kGameKind + kProtocolVersion + "connect1" + padded(name);
}

QByteArray ConnectReply(const QByteArray& name) {
    return QByteArray("connect2") + padded(name);
}

QByteArray ChatMessage(const QByteArray& text) {
    return QByteArray("s") + text;
}

std::vector<LanMessage> LanReceiver::feed(const QByteArray& bytes) {
    std::vector<LanMessage> out;
    QByteArray buffer = m_pending + bytes;
    m_pending.clear();
    while (!buffer.isEmpty()) {
        const char first = buffer[0];
        // Takes a message of fixed length, or keeps the rest for the next read.
        auto take = [&](int size) -> QByteArray {
            // Every size passed in is positive, so an empty result can only mean a short buffer,
            // and each caller stops on it.
            if (buffer.size() < size) {
                m_pending = buffer;
                buffer.clear();
                return {};
            }
            QByteArray message = buffer.left(size);
            buffer.remove(0, size);
            return message;
        };
        if (first == 's') {
            // A chat line takes everything after the 's' to the end of this read, including bytes
            // that follow it, so nothing else is cut from this buffer.
            out.push_back({LanMessage::Kind::Chat, buffer.mid(1)});
            break;
        }
        if (m_side == Side::Host && m_awaitingPeer && buffer.startsWith("qel")) {
            const QByteArray m = take(kConnectRequestSize);
            if (m.isEmpty())
                break;
            // A request whose kind, version or keyword does not match is consumed without output,
            // and the bytes after it are still read.
            if (m.mid(3, 2) == kGameKind && m.mid(5, 2) == kProtocolVersion &&
                m.mid(7, 8) == "connect1")
                out.push_back({LanMessage::Kind::ConnectRequest, handshakeName(m, 15)});
            continue;
        }
        if (m_side == Side::Guest && m_awaitingPeer && buffer.startsWith("connect2")) {
            const QByteArray m = take(kConnectReplySize);
            if (m.isEmpty())
                break;
            out.push_back({LanMessage::Kind::ConnectReply, handshakeName(m, 8)});
            continue;
        }
        if (m_side == Side::Guest && first == 'b') {
            const QByteArray m = take(kDealMessageSize);
            if (m.isEmpty())
                break;
            out.push_back({LanMessage::Kind::Deal, m});
            continue;
        }
        if (first == 'h' || first == 'x') {
            const QByteArray m = take(kGameMessageSize);
            if (m.isEmpty())
                break;
            out.push_back({LanMessage::Kind::Game, m});
            continue;
        }
        // A prefix of a handshake still being received is kept; anything else matches nothing.
        const QByteArray handshake =
            m_side == Side::Host ? QByteArray("qel") : QByteArray("connect2");
        // Example: a host that has so far received only "qe", a prefix of "qel", holds it; a host
        // receiving 'b' drops it together with the rest of this read.
        if (m_awaitingPeer && handshake.startsWith(buffer))
            m_pending = buffer;
        break;
    }
    return out;
}

} // namespace varko
