// Random and mutated byte streams from a peer: the guest's game never breaks, whatever arrives.

#include "dealmessage.h"
#include "invariants.h"
#include "peermoves.h"
#include "recordingtable.h"
#include "scripteddriver.h"
#include "startdeal.h"

#include <gtest/gtest.h>

#include <random>

using namespace varko;

TEST(PeerMovesFuzz, HostileStreamsNeverBreakTheGame) {
    // A fixed seed makes every failing game and step reproducible from its trace message.
    std::mt19937 random(2024);
    const std::vector<std::string> vocabulary{"hh",   "hs",   "hm", "hc", "h7", "h0", "h-", "xs",
                                              "xslt", "xend", "b",  "00", "10", "90", "#"};
    int applied = 0;
    for (int game = 0; game < 60; ++game) {
        GameSession session;
        SilentTable table;
        RecordingRecords records;
        EngineSettings settings;
        // One SeededRandom drives both this game's engine and the host deck shuffle.
        SeededRandom deal(game + 1);
        Engine engine{session, table, records, settings, deal};
        session.LanGame = true;
        session.LanRole = 2;
        session.Slot = GameSlot::NewPlayer;
        StartDeal(engine, DealKind::NewGame);
        GameSession host;
        ShuffleDeck(host, deal);
        std::string valid = EncodeDealMessage(host);
        ScriptedDriver user(engine, game + 100);
        user.seat1Player = [] {};
        for (int i = 0; i < 400; ++i) {
            std::string message;
            switch (random() % 4) {
            case 0: { // a deal, sometimes damaged
                message = valid;
                // Half of the deals get one random byte at offsets 1 to 198, so the leading 'b' is
                // never hit. A damaged deal is applied only if it still decodes.
                if (random() % 2)
                    message[1 + random() % 198] = char(random());
                const auto decoded = DecodeDealMessage(message);
                if (decoded) {
                    ApplyDealMessage(session, *decoded, true);
                    StartDeal(engine, DealKind::NextDeal);
                }
                break;
            }
            case 1: // a plausible move
                // Takes one of the first seven prefixes, a number from 0 to 11 and '0', then cuts
                // or pads to four characters: "hh" + "11" + "0" becomes hh11.
                message = vocabulary[random() % 7] + std::to_string(random() % 12) + "0";
                message.resize(4, '0');
                break;
            default: // anything
                // Cases 2 and 3 both land here, so about half of all messages are 1 to 6 random
                // bytes.
                message.assign(1 + random() % 6, '\0');
                for (char& c : message)
                    c = char(random());
                break;
            }
            // Every message, deals included, also goes through ApplyPeerGameMessage, and only
            // accepted ones count toward applied.
            if (ApplyPeerGameMessage(engine, message))
                ++applied;
            // A guest still waiting for its first deal holds no cards yet.
            if (session.TableActive && !session.GameFinished && !session.ClientAwaitingFirstDeal) {
                ASSERT_EQ(invariantViolation(session), "") << "game " << game << " step " << i;
            }
            // The user acts on about one step in three, so peer messages arrive in many different
            // game states.
            if (random() % 3 == 0)
                user.step();
        }
    }
    EXPECT_GT(applied, 100) << "the stream must also reach the game, not only be refused";
}
