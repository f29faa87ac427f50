#pragma once
// The bytes of the tournament connection: every message travels in a frame of 20 characters,
// padded with "#", whose last character is the sender's seat digit; the server's deal is the
// exception and comes whole, with no padding.

#include <QByteArray>

#include <vector>

namespace varko {

inline constexpr int kTournamentFrame = 20;
inline constexpr int kTournamentDealSize = 193;

QByteArray TournamentFrame(const QByteArray& message, int seat);

struct TournamentMessage {
    enum class Kind { Chat, Deal, Game, OpponentLeft, OpponentTimedOut };
    Kind kind = Kind::Game;
    QByteArray bytes; // the chat text up to its first "#", the deal, or the four-character move
    int seat = 0;     // a chat line's sender
    friend bool operator==(const TournamentMessage&, const TournamentMessage&) = default;
};

// The message a frame carries: its text before the padding.
QByteArray TournamentFrameMessage(const QByteArray& frame);

// The server's side: everything a player sends is whole frames of 20 characters.
class TournamentFrameReader {
  public:
    std::vector<QByteArray> feed(const QByteArray& bytes);
    bool hasIncomplete() const { return !m_pending.isEmpty(); }
    // Forgets a frame that stopped arriving, so that it cannot swallow the frames after it.
    void dropIncomplete() { m_pending.clear(); }

  private:
    QByteArray m_pending;
};

// Cuts what arrives into messages, holding a frame (or the deal) that is not yet whole.
class TournamentReceiver {
  public:
    std::vector<TournamentMessage> feed(const QByteArray& bytes);
    bool holdsPartialMessage() const { return !m_pending.isEmpty(); }
    // Forgets a frame or deal that stopped arriving, so that it cannot swallow what follows.
    void dropPartial() { m_pending.clear(); }

  private:
    QByteArray m_pending;
};

} // namespace varko
