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

// Cuts what arrives into messages, holding a frame (or the deal) that is not yet whole.
class TournamentReceiver {
  public:
    std::vector<TournamentMessage> feed(const QByteArray& bytes);

  private:
    QByteArray m_pending;
};

} // namespace varko
