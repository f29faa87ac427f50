/*
 * Builds and takes apart the fixed 20-character frames of the tournament connection.
 * TournamentFrame and TournamentFrameMessage write and read a single frame. TournamentFrameReader
 * cuts a byte stream into whole frames. TournamentReceiver also splits off the unpadded deal and
 * sorts the frames by their first letter. Both readers keep an unfinished tail in m_pending
 * between calls, so bytes must be fed in the order they arrive.
 */
#include "tournamentmessages.h"

namespace varko {

QByteArray TournamentFrame(const QByteArray& message, int seat) {
    // The message is cut to 19 characters so the seat digit always has its place. For example,
    // "hello" with seat 2 becomes "hello", fourteen '#' and then '2'.
    QByteArray frame = message.left(kTournamentFrame - 1).leftJustified(kTournamentFrame, '#');
    frame[kTournamentFrame - 1] = char('0' + seat);
    return frame;
}

QByteArray TournamentFrameMessage(const QByteArray& frame) {
    const QByteArray text = frame.left(kTournamentFrame - 1);
    const qsizetype end = text.indexOf('#');
    return end < 0 ? text : text.left(end);
}

std::vector<QByteArray> TournamentFrameReader::feed(const QByteArray& bytes) {
    std::vector<QByteArray> frames;
    m_pending += bytes;
    qsizetype at = 0;
    // Only whole frames leave. With 45 bytes in hand, two frames are returned and the last 5 bytes
    // wait in m_pending for the next feed.
    for (; m_pending.size() - at >= kTournamentFrame; at += kTournamentFrame)
        frames.push_back(m_pending.mid(at, kTournamentFrame));
    m_pending.remove(0, at);
    return frames;
}

std::vector<TournamentMessage> TournamentReceiver::feed(const QByteArray& bytes) {
    std::vector<TournamentMessage> out;
    QByteArray buffer = m_pending + bytes;
    m_pending.clear();
    while (!buffer.isEmpty()) {
        // A deal is recognised by its leading 'b' alone and taken as 193 bytes, not as a frame.
        if (buffer[0] == 'b') {
            if (buffer.size() < kTournamentDealSize) {
                m_pending = buffer;
                break;
            }
            // What follows the deal in the same read is the next messages.
            out.push_back({TournamentMessage::Kind::Deal, buffer.left(kTournamentDealSize), 0});
            buffer.remove(0, kTournamentDealSize);
            continue;
        }
        if (buffer.size() < kTournamentFrame) {
            m_pending = buffer;
            break;
        }
        const QByteArray frame = buffer.left(kTournamentFrame);
        buffer.remove(0, kTournamentFrame);
        const int seat = frame[kTournamentFrame - 1] - '0';
        switch (frame[0]) {
        case 's': {
            // The text starts after the kind letter 's' and stops before the seat digit, so it is
            // at most 18 characters.
            const QByteArray text = frame.mid(1, kTournamentFrame - 2);
            const qsizetype end = text.indexOf('#');
            out.push_back({TournamentMessage::Kind::Chat, end < 0 ? text : text.left(end), seat});
            break;
        }
        case 'h':
        case 'x':
            // A move keeps its first four characters, including its 'h' or 'x' letter.
            out.push_back({TournamentMessage::Kind::Game, frame.left(4), seat});
            break;
        case 'a':
            out.push_back({TournamentMessage::Kind::OpponentLeft, {}, seat});
            break;
        case 'T':
            out.push_back({TournamentMessage::Kind::OpponentTimedOut, {}, seat});
            break;
        default:
            break; // matches nothing
        }
    }
    return out;
}

} // namespace varko
