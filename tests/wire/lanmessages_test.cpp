/*
 * Tests the LAN and tournament wire formats. It checks the fixed-size handshake strings and chat
 * prefix, and LanReceiver cutting stream reads into game, deal, chat and connect messages
 * depending on its side and on whether it awaits a peer. It also runs random bytes to check
 * message sizes, and checks TournamentReceiver's padded frames and deals that can split across
 * reads.
 */
#include "lanmessages.h"
#include "tournamentmessages.h"

#include <gtest/gtest.h>

#include <random>

using namespace varko;
using Kind = LanMessage::Kind;

namespace {
// One receiver takes all reads in turn, so a message split over reads is joined by the receiver's
// own state.
std::vector<LanMessage> feedAll(LanReceiver& r, std::initializer_list<QByteArray> reads) {
    std::vector<LanMessage> out;
    for (const QByteArray& read : reads)
        for (const LanMessage& m : r.feed(read))
            out.push_back(m);
    return out;
}
} // namespace

TEST(LanMessages, HandshakeLayout) {
    // The name is padded with spaces so the request always has the same length; a longer name
    // still gives exactly kConnectRequestSize bytes.
    EXPECT_EQ(ConnectRequest("Ann"), QByteArray("qel8325connect1Ann                 "));
    EXPECT_EQ(ConnectRequest("Ann").size(), kConnectRequestSize);
    EXPECT_EQ(ConnectReply("Bob"), QByteArray("connect2Bob                 "));
    EXPECT_EQ(ConnectRequest("A name longer than twenty").size(), kConnectRequestSize);
    EXPECT_EQ(ChatMessage("hello"), QByteArray("shello"));
}

TEST(LanReceiver, CutsReadsIntoMessages) {
    // A deal is 'b' followed by zeros up to kDealMessageSize bytes.
    const QByteArray deal = "b" + QByteArray(kDealMessageSize - 1, '0');
    struct Row {
        const char* name;
        LanReceiver::Side side;
        bool awaiting;
        std::initializer_list<QByteArray> reads;
        std::vector<LanMessage> expected;
    };
    // Game messages are four bytes, so "hh40hh20" yields two. A chat takes the rest of its read
    // without the 's'. Connect requests need awaiting to be set and the exact prefix, and a host
    // ignores deals. After unknown bytes are dropped, the next read still parses.
    const Row rows[] = {
        {"two plays in one read",
         LanReceiver::Side::Host,
         false,
         {"hh40hh20"},
         {{Kind::Game, "hh40"}, {Kind::Game, "hh20"}}},
        {"a play split over two reads",
         LanReceiver::Side::Host,
         false,
         {"hh", "40"},
         {{Kind::Game, "hh40"}}},
        {"a deal in two pieces, then a move",
         LanReceiver::Side::Guest,
         false,
         {deal.left(120), deal.mid(120) + "h-00"},
         {{Kind::Deal, deal}, {Kind::Game, "h-00"}}},
        {"a chat line to its end",
         LanReceiver::Side::Host,
         false,
         {"shh40 and more"},
         {{Kind::Chat, "hh40 and more"}}},
        {"the connect request: name less its last character",
         LanReceiver::Side::Host,
         true,
         {ConnectRequest("Ann")},
         {{Kind::ConnectRequest, "Ann                "}}},
        {"a request of another game kind is not answered",
         LanReceiver::Side::Host,
         true,
         {"qel8225connect1Ann                 "},
         {}},
        {"a request once a guest is connected",
         LanReceiver::Side::Host,
         false,
         {ConnectRequest("Eve")},
         {}},
        {"the reply, split",
         LanReceiver::Side::Guest,
         true,
         {"conn", ConnectReply("Bob").mid(4)},
         {{Kind::ConnectReply, "Bob                "}}},
        {"a host never takes a deal", LanReceiver::Side::Host, false, {deal}, {}},
        {"garbage is dropped",
         LanReceiver::Side::Host,
         false,
         {"zzzz", "hh30"},
         {{Kind::Game, "hh30"}}},
    };
    for (const Row& r : rows) {
        LanReceiver receiver(r.side);
        // Awaiting a peer decides whether connect messages are taken; with it false the request
        // from "Eve" yields nothing.
        receiver.setAwaitingPeer(r.awaiting);
        EXPECT_EQ(feedAll(receiver, r.reads), r.expected) << r.name;
    }
}

TEST(LanReceiver, SurvivesArbitraryBytes) {
    std::mt19937 random(7);
    for (auto side : {LanReceiver::Side::Host, LanReceiver::Side::Guest}) {
        LanReceiver receiver(side);
        for (int i = 0; i < 20000; ++i) {
            // Reads of 0 to 299 characters drawn from message letters and digits are sometimes
            // replaced by 1 to 8 copies of one random byte, and awaiting flips at random between
            // reads.
            QByteArray read(int(random() % 300), '\0');
            for (char& c : read)
                c = "hxsbqc0123456789#"[random() % 17];
            if (random() % 5 == 0)
                read = QByteArray(1 + int(random() % 8), char(random()));
            receiver.setAwaitingPeer(random() % 2);
            // However the stream was cut, every game and deal message must come out at its exact
            // size.
            for (const LanMessage& m : receiver.feed(read)) {
                if (m.kind == Kind::Game) {
                    ASSERT_EQ(m.bytes.size(), kGameMessageSize);
                }
                if (m.kind == Kind::Deal) {
                    ASSERT_EQ(m.bytes.size(), kDealMessageSize);
                }
            }
        }
    }
}

TEST(TournamentMessages, FramesAndTheReceiveLoop) {
    // A frame is the payload, '#' padding and a trailing digit, 20 bytes in all ("shello" 6 + 13
    // '#' + "1"); the digit comes back as the message's third field.
    EXPECT_EQ(TournamentFrame("shello", 1), QByteArray("shello#############1"));
    EXPECT_EQ(TournamentFrame("hh30", 2), QByteArray("hh30###############2"));
    EXPECT_EQ(TournamentFrame("connect1", 1).size(), kTournamentFrame);

    using TKind = TournamentMessage::Kind;
    TournamentReceiver r;
    // Two whole frames and a partial "hh2": the chat loses its 's', and the partial bytes wait for
    // the next read.
    auto got = r.feed(TournamentFrame("shello", 1) + TournamentFrame("hh30", 2) + "hh2");
    EXPECT_EQ(
        got, (std::vector<TournamentMessage>{{TKind::Chat, "hello", 1}, {TKind::Game, "hh30", 2}}));
    // "0", 15 '#' and "2" complete the held "hh2" into a 20-byte frame, giving "hh20" from 2; a
    // frame holding "a" reports OpponentLeft.
    got = r.feed(QByteArray("0") + QByteArray(15, '#') + "2" + TournamentFrame("a", 2));
    EXPECT_EQ(got, (std::vector<TournamentMessage>{{TKind::Game, "hh20", 2},
                                                   {TKind::OpponentLeft, {}, 2}}));
    const QByteArray deal = "b" + QByteArray(kTournamentDealSize - 1, '0');
    // A deal is sent unframed and reported only once all kTournamentDealSize bytes have arrived.
    got = r.feed(deal.left(100));
    EXPECT_TRUE(got.empty());
    // A move in the same read as the deal is applied after it, and so is a split frame.
    got = r.feed(deal.mid(100) + TournamentFrame("h-00", 1) + "hh3");
    // The deal is reported with 0 as its third field; the held "hh3" waits for the next read.
    EXPECT_EQ(got,
              (std::vector<TournamentMessage>{{TKind::Deal, deal, 0}, {TKind::Game, "h-00", 1}}));
    got = r.feed(QByteArray("0") + QByteArray(15, '#') + "1");
    EXPECT_EQ(got, (std::vector<TournamentMessage>{{TKind::Game, "hh30", 1}}));
    // A frame holding "TOut" reports OpponentTimedOut for the digit it carries.
    EXPECT_EQ(r.feed(TournamentFrame("TOut", 1)),
              (std::vector<TournamentMessage>{{TKind::OpponentTimedOut, {}, 1}}));
}
