#pragma once
// The bytes of the LAN connection: the handshake, chat lines, and the receive loop that cuts a
// stream of reads into whole messages.

#include <QByteArray>

#include <vector>

namespace varko {

inline constexpr int kNameField = 20;
inline constexpr int kConnectRequestSize = 35; // "qel" + kind + version + "connect1" + name
inline constexpr int kConnectReplySize = 28;   // "connect2" + name
inline constexpr int kGameMessageSize = 4;
inline constexpr int kDealMessageSize = 199;
inline constexpr char kGameKind[] = "83";
inline constexpr char kProtocolVersion[] = "25";
// A fixed-length message still incomplete after this long with no new byte is dropped.
inline constexpr int kPartialMessageTimeoutMs = 250;

// Names travel as code-page-1251 bytes padded with blanks to 20.
QByteArray ConnectRequest(const QByteArray& name);
QByteArray ConnectReply(const QByteArray& name);
QByteArray ChatMessage(const QByteArray& text);

struct LanMessage {
    enum class Kind { Chat, ConnectRequest, ConnectReply, Deal, Game };
    Kind kind = Kind::Game;
    // The whole message; for a chat line the text without its "s", for the handshake the peer's
    // name (the name field less its last character).
    QByteArray bytes;
    friend bool operator==(const LanMessage&, const LanMessage&) = default;
};

// Cuts what arrives into messages. A message split over several reads is held until it is whole;
// several messages in one read come out in order. A read that begins with "s" is one chat line to
// its end; bytes that match nothing are dropped.
class LanReceiver {
  public:
    enum class Side { Host, Guest };
    explicit LanReceiver(Side side) : m_side(side) {}

    // Whether the handshake is still awaited (it is accepted only then).
    void setAwaitingPeer(bool awaiting) { m_awaitingPeer = awaiting; }
    std::vector<LanMessage> feed(const QByteArray& bytes);
    bool holdsPartialMessage() const { return !m_pending.isEmpty(); }
    // Forgets a message that never became whole, so that what comes next is read on its own.
    void dropPartial() { m_pending.clear(); }

  private:
    Side m_side;
    bool m_awaitingPeer = true;
    QByteArray m_pending;
};

} // namespace varko
