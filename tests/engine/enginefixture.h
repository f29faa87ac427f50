#pragma once
// A session on a recording table, with decks laid out card by card.

#include "recordingtable.h"
#include "startdeal.h"
#include "testcards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace varko::test {

// Hands out the pack numbers of a chosen deck order, so that StartDeal deals exactly that deck.
class DeckOrder : public RandomSource {
  public:
    std::vector<int> numbers;
    std::size_t next = 0;
    int uniform(int) override { return numbers[next++ % numbers.size()]; }
};

class EngineFixture : public ::testing::Test {
  protected:
    GameSession session;
    RecordingTable table;
    RecordingRecords records;
    EngineSettings settings;
    DeckOrder random;
    Engine engine{session, table, records, settings, random};

    // Seat 1 gets the first nine cards, seat 2 the next nine, `faceUp` lies under the talon and
    // the talon holds the rest in pack order. Returns the deck order for StartDeal.
    void layDeck(std::vector<std::string_view> seat1, std::vector<std::string_view> seat2,
                 std::string_view faceUp, std::vector<std::string_view> talonTop = {}) {
        std::vector<CardCode> order;
        for (auto n : seat1)
            order.push_back(C(n));
        for (auto n : seat2)
            order.push_back(C(n));
        for (auto n : talonTop)
            order.push_back(C(n));
        for (CardCode c : pack())
            if (std::find(order.begin(), order.end(), c) == order.end() && c != C(faceUp))
                order.push_back(c);
        order.push_back(C(faceUp));
        ASSERT_EQ(order.size(), 32u);
        random.numbers.clear();
        random.next = 0;
        for (CardCode c : order)
            random.numbers.push_back(
                static_cast<int>(std::find(pack().begin(), pack().end(), c) - pack().begin()) + 1);
    }

    // A local game for profile 1 whose stored game counter makes the given seat lead.
    void startLocalGame(Seat firstLeader) {
        session.Slot = profileSlot(1);
        records.record.name = "Ann";
        records.record.gameCounter = firstLeader == kSeatUser ? 0 : 1;
        StartDeal(engine, DealKind::NewGame);
    }

    std::vector<std::string> hand(Seat seat) const { return names(session.Hands[seat]); }
    int pos(Seat seat, std::string_view card) const {
        return HandPositionOf(session.Hands[seat], C(card));
    }
};

} // namespace varko::test
